#pragma once
// While it lives, the process runs under a locale of a given decimal separator, as the program
// does when a user of that locale starts it: the windowing layer takes the C locale from the
// environment at start-up. The C locale and the C++ global locale in use before come back when
// it goes.
//
// Where no such locale can be had, Available() is false: the test skips, saying why.

#include <locale>
#include <string>
#include <vector>

class DecimalLocale {
  public:
    // The first of the locales named that the machine has and whose decimal separator is the
    // one given (in UTF-8).
    DecimalLocale(const std::vector<std::string>& names, const std::string& separator);
    ~DecimalLocale();
    DecimalLocale(const DecimalLocale&) = delete;
    DecimalLocale& operator=(const DecimalLocale&) = delete;

    bool Available() const { return !name_.empty(); }
    // The locale in use, for messages.
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
    std::string previousC_;
    std::locale previousCpp_;
};

// A decimal-comma locale (de_DE.UTF-8, or another one with a comma where the machine lacks it).
class DecimalCommaLocale : public DecimalLocale {
  public:
    DecimalCommaLocale();
};

// Skips the test when the machine has no decimal-comma locale.
#define SKIP_WITHOUT_DECIMAL_COMMA(locale)                                                \
    if (!(locale).Available())                                                            \
    GTEST_SKIP() << "No decimal-comma locale on this machine (generate de_DE.UTF-8 with " \
                    "scripts/deps as root)"

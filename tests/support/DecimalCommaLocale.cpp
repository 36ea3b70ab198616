/*
 * Switches the process's C locale, and also the C++ global locale, to the first named locale whose
 * decimal point is the separator given. The destructor restores both, but only when a locale was
 * found.
 */
#include "support/DecimalCommaLocale.h"

#include <clocale>
#include <stdexcept>

DecimalLocale::DecimalLocale(const std::vector<std::string>& names, const std::string& separator)
    : previousCpp_(std::locale()) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    previousC_ = current ? current : "C";
    for (const std::string& name : names) {
        if (!std::setlocale(LC_ALL, name.c_str())) continue;
        const std::lconv* conv = std::localeconv();
        // A locale that exists but has another separator is skipped; the loop goes on with the
        // next name.
        if (conv && conv->decimal_point && separator == conv->decimal_point) {
            name_ = name;
            break;
        }
    }
    // When no name fits, the C locale goes back at once, and the destructor does nothing.
    if (name_.empty()) {
        std::setlocale(LC_ALL, previousC_.c_str());
        return;
    }
    try {
        std::locale::global(std::locale(name_));
    } catch (const std::runtime_error&) {
        // The C library knows the locale but the C++ library does not: the C locale alone.
    }
}

DecimalLocale::~DecimalLocale() {
    if (name_.empty()) return;
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
}

DecimalCommaLocale::DecimalCommaLocale()
    : DecimalLocale({"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8",
                     "de_DE", "fr_FR"},
                    ",") {}

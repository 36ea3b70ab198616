#include "support/DecimalCommaLocale.h"

#include <clocale>
#include <cstring>

DecimalCommaLocale::DecimalCommaLocale() : previousCpp_(std::locale()) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    previousC_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8", "fr_FR.UTF-8",
                             "nl_NL.UTF-8", "de_DE", "fr_FR"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        const std::lconv* conv = std::localeconv();
        if (conv && std::strcmp(conv->decimal_point, ",") == 0) {
            name_ = name;
            break;
        }
    }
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

DecimalCommaLocale::~DecimalCommaLocale() {
    if (name_.empty()) return;
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
}

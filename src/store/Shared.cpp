/*
 * Keeps the single Shared instance behind Vars(), replaced whole by ResetVars(), and maps category
 * letters to indexes.
 */
#include "store/Shared.h"

#include <memory>

namespace {
std::unique_ptr<Shared> instance = std::make_unique<Shared>();
}

Shared& Vars() {
    return *instance;
}

void ResetVars() {
    instance = std::make_unique<Shared>();
}

int CategoryIndex(char letter) {
    for (int i = 0; i < kCategoryCount; ++i) {
        if (kCategoryLetters[i] == letter) return i;
    }
    return -1;
}

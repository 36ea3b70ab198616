/*
 * Owns the one entry state; ResetEntryVars replaces it with a newly built one.
 */
#include "entry/EntryShared.h"

#include <memory>

namespace {
std::unique_ptr<EntryShared> instance = std::make_unique<EntryShared>();
}

EntryShared& EntryVars() {
    return *instance;
}

void ResetEntryVars() {
    instance = std::make_unique<EntryShared>();
}

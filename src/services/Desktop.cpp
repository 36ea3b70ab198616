/*
 * Holds one installed Desktop pointer; desktop() aborts with a message while none is set.
 */
#include "services/Desktop.h"

#include <cstdio>
#include <cstdlib>

namespace {
Desktop* installed = nullptr;
}

Desktop& desktop() {
    if (!installed) {
        std::fputs("No desktop installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void SetDesktop(Desktop* d) {
    installed = d;
}

/*
 * Opens an address only after trimming it and checking its scheme; each refusal or failure ends in
 * a message through Ask with an empty title.
 */
#include "services/WebLinks.h"

#include "services/Desktop.h"
#include "services/SystemHelpers.h"
#include "store/Host.h"
#include "store/TextUtil.h"

bool IsOpenableAddress(const std::string& address) {
    const std::string lower = LowerAnsi(Trim(address));
    for (const char* prefix : {"http://", "https://", "mailto:"}) {
        const std::string p = prefix;
        if (lower.size() > p.size() && lower.compare(0, p.size(), p) == 0) return true;
    }
    return false;
}

void WebPage(const std::string& address) {
    const std::string trimmed = Trim(address);
    if (trimmed.empty()) {
        Ask("An empty URL was encountered in WebPage.  This page cannot be loaded.", "");
        return;
    }
    // Only web pages and mail: an address of any other kind could start any program.
    if (!IsOpenableAddress(trimmed)) {
        Ask("Unable to link to " + address + " from WebPage. \r\n" +
                "Only web (http, https) and mail (mailto) addresses can be opened.",
            "");
        return;
    }
    // The trimmed address is opened while the messages show it as the caller gave it; any nonzero
    // result is reported with its code.
    const int failure = desktop().OpenAddress(trimmed);
    if (failure != 0) {
        Ask("Unable to link to " + address + " from WebPage. \r\nError code: " +
                std::to_string(failure) + "\r\n\r\nYour browser may not be installed correctly.",
            "");
    }
}

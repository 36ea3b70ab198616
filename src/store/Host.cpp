/*
 * Holds the one installed Host and sends the core's message boxes and program end to it; host()
 * aborts with a note on stderr while none is installed, so SetHost must come first.
 */
#include "store/Host.h"

#include <cstdio>
#include <cstdlib>

#include "store/OpenFiles.h"

namespace {
Host* installed = nullptr;
}

Host& host() {
    if (!installed) {
        std::fputs("No host installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void SetHost(Host* h) {
    installed = h;
}

Answer Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon,
           int defaultButton) {
    return host().Ask(Message{text, title, buttons, icon, defaultButton});
}

void EndProgramNow(int status) {
    // Closed first: a host's EndProgram expects open files already closed.
    CloseAllFilesQuietly();
    host().EndProgram(status);
    std::abort();  // a host's EndProgram does not return
}

Answer AskAboutFile(const std::string& text, const std::string& title) {
    Message box{text, title};
    box.Utf8Text = true;
    return host().Ask(box);
}

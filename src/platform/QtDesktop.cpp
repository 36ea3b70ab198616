/*
 * Hands addresses to a replaceable opener, the system's desktop services by default, and help
 * pages to the help window.
 */
#include "platform/QtDesktop.h"

#include <QDesktopServices>

#include "platform/Ansi.h"
#include "platform/HelpViewer.h"
#include "platform/SystemPath.h"

QtDesktop::QtDesktop() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

int QtDesktop::OpenAddress(const std::string& address) {
    const QUrl url(FromAnsi(address), QUrl::StrictMode);
    // An invalid or relative address, like a failed open, yields kShellNoAssociation.
    if (!url.isValid() || url.isRelative()) return kShellNoAssociation;
    return opener_(url) ? 0 : kShellNoAssociation;
}

void QtDesktop::ShowHelpPage(const std::string& pagePath) {
    HelpWindow::ShowPage(FromSystemPath(pagePath));
}

/*
 * Keeps at most one help window at a time, held in a file-wide pointer that ShowPage fills on
 * first use and the destructor clears. ShowPage loads the page, places the window only while it is
 * hidden, then brings it forward. The browser follows no link itself: each click goes to
 * LinkClicked, which sends help files to Open and everything else to WebPage.
 */
#include "platform/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/Forms.h"
#include "platform/WindowFrame.h"
#include "services/Help.h"
#include "services/WebLinks.h"
#include "store/ProgramInfo.h"

namespace {
HelpWindow* helpWindow = nullptr;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QString(kProductName) + " Help");
    // Closing only hides the window, so the pointer stays valid and the next ShowPage reuses it
    // with its Back and Forward history.
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_ = new QTextBrowser(this);
    // With this off, every click reaches LinkClicked, so Open sets contents_ again and web links
    // never load inside the browser.
    browser_->setOpenLinks(false);
    cmdBack = new QPushButton("&Back", this);
    cmdForward = new QPushButton("&Forward", this);
    cmdContents = new QPushButton("&Contents", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(cmdBack, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(cmdContents, &QPushButton::clicked, this, [this] { Open(contents_); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::LinkClicked);
    // Esc closes the window, as its close box does.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(760, 560);
}

HelpWindow::~HelpWindow() {
    // Only the window the pointer holds clears it.
    if (helpWindow == this) helpWindow = nullptr;
}

HelpWindow* HelpWindow::Instance() {
    return helpWindow;
}

void HelpWindow::ShowPage(const QString& pagePath) {
    if (!helpWindow) {
        QMdiArea* area = ChildArea();
        helpWindow = new HelpWindow(area ? area->window() : nullptr);
    }
    helpWindow->Open(pagePath);
    // Placing only a hidden window leaves a shown one where the user moved it.
    if (!helpWindow->isVisible()) {
        // It opens over the main window, wholly on the screen that shows it.
        QWidget* main = helpWindow->parentWidget();
        PlaceWithinScreen(*helpWindow, helpWindow->size(), main);
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

QString HelpWindow::CurrentPage() const {
    const QUrl source = browser_->source();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

void HelpWindow::Open(const QString& pagePath) {
    const QFileInfo page(pagePath);
    // Contents is the help file in the folder of the last page asked for, even a missing one: for
    // /h/a/x.htm it is /h/a/ plus kHelpFileName.
    contents_ = page.dir().filePath(kHelpFileName);
    if (!page.isFile()) {
        // A cleared source makes CurrentPage empty while the message shows.
        browser_->setSource(QUrl());
        browser_->setHtml("<h3>Help</h3><p>This help page could not be found:</p><p>" +
                          pagePath.toHtmlEscaped() + "</p>");
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
}

void HelpWindow::LinkClicked(const QUrl& url) {
    // A relative link resolves against the page on show: b.htm#s from /h/a.htm gives /h/b.htm#s,
    // whose file Open loads before the fragment is scrolled to.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile()) {
        Open(target.toLocalFile());
        if (target.hasFragment()) browser_->scrollToAnchor(target.fragment());
        return;
    }
    WebPage(ToAnsi(url.toString()));
}

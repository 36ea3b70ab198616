#pragma once
// The desktop of the program: addresses go to the user's browser or mail program through the
// system, help pages to the program's help window.

#include <QUrl>
#include <functional>

#include "services/Desktop.h"

class QtDesktop : public Desktop {
  public:
    // What hands a URL to the system; tests replace it so that no browser starts.
    using UrlOpener = std::function<bool(const QUrl& url)>;

    QtDesktop();
    int OpenAddress(const std::string& address) override;
    void ShowHelpPage(const std::string& pagePath) override;

    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

  private:
    UrlOpener opener_;
};

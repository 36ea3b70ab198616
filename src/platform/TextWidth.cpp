#include "platform/TextWidth.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>

#include "platform/Ansi.h"

int WidestTextWidth(const QLabel& label, int length) {
    const QFontMetrics metrics = label.fontMetrics();
    int widest = 0;
    // Every character of the code page that shows (the blank to the last one); a text of one
    // character repeated, so that its width is the text's, not a sum of rounded widths.
    for (int code = 0x20; code <= 0xFF; ++code) {
        const QString character = FromAnsi(std::string(1, static_cast<char>(code)));
        if (character.size() != 1 || !character.front().isPrint()) continue;
        widest = std::max(widest, metrics.horizontalAdvance(character.repeated(length)));
    }
    const int margins = label.width() - label.contentsRect().width() + 2 * label.margin();
    return widest + margins;
}

namespace {

// How far a whole text may be wider than its characters reckon (rounding, a font that kerns a
// pair apart) and narrower (kerned pairs such as "AV").
double WiderBy(double reckoned) {
    return 2 + reckoned / 50;
}
double NarrowerBy(double reckoned) {
    return 2 + reckoned / 6;
}

}  // namespace

WidestTexts::WidestTexts(const QWidget& widget, std::vector<int> rooms)
    : metrics_(widget.fontMetrics()),
      characters_(widget.font(), &widget),
      rooms_(std::move(rooms)),
      over_(rooms_.size()) {
    advances_.fill(-1);
}

double WidestTexts::Reckoned(std::string_view text) {
    double width = 0;
    for (const char c : text) {
        double& advance = advances_[static_cast<unsigned char>(c)];
        if (advance < 0) advance = characters_.horizontalAdvance(FromAnsi(std::string_view(&c, 1)));
        width += advance;
    }
    return width;
}

void WidestTexts::Add(int col, std::string_view text) {
    if (col < 0 || static_cast<std::size_t>(col) >= rooms_.size()) return;
    const double reckoned = Reckoned(text);
    if (reckoned + WiderBy(reckoned) > rooms_[static_cast<std::size_t>(col)])
        over_[static_cast<std::size_t>(col)].emplace_back(reckoned, std::string(text));
}

int WidestTexts::Width(int col) const {
    if (col < 0 || static_cast<std::size_t>(col) >= rooms_.size()) return 0;
    const auto& over = over_[static_cast<std::size_t>(col)];
    double most = 0;
    for (const auto& [reckoned, text] : over)
        most = std::max(most, reckoned);
    // The widest is at least as wide as the text reckoned widest, whole: a text reckoned
    // narrower than that by more than both margins cannot be wider.
    const double least = most - NarrowerBy(most) - WiderBy(most);
    std::set<std::string_view> measured;
    int width = rooms_[static_cast<std::size_t>(col)];
    for (const auto& [reckoned, text] : over) {
        if (reckoned < least || !measured.insert(text).second) continue;
        width = std::max(width, metrics_.horizontalAdvance(FromAnsi(text)));
    }
    return width;
}

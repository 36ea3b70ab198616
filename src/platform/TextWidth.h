#pragma once
// Room for texts: a name of the data files shows whole in a label as wide as its longest text of
// the code page's widest character; a grid column as wide as the widest of its texts.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

// The width a label needs, in its font and with its margins, to show whole any text of `length`
// characters that Windows-1252 holds (as many of its widest character, blanks included).
int WidestTextWidth(const QLabel& label, int length);

// The widest text of each of several columns, of many Windows-1252 texts in a widget's font
// (thousands of cells of a report). Each text is reckoned from the widths of its characters,
// measured once; only the texts that may not fit their column's room, and of those the ones that
// may be the widest, are measured whole (a whole text can be a little narrower than its
// characters, which a font may kern).
class WidestTexts {
  public:
    // Texts that should fit rooms[col] pixels in column col.
    WidestTexts(const QWidget& widget, std::vector<int> rooms);

    void Add(int col, std::string_view text);
    // The width of the widest text of a column when it does not fit the column's room, else the
    // room.
    int Width(int col) const;

  private:
    double Reckoned(std::string_view text);

    QFontMetrics metrics_;
    QFontMetricsF characters_;
    // The width of each character of the code page, measured when first needed (below 0 until
    // then).
    std::array<double, 256> advances_{};
    std::vector<int> rooms_;
    // By column, the texts that may not fit, with their reckoned widths.
    std::vector<std::vector<std::pair<double, std::string>>> over_;
};

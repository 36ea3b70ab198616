#include "platform/TextWidth.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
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

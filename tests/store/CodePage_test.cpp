// Which characters the Windows-1252 code page of the data files holds.

#include "store/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(IsAnsiCharacter, TellsTheCharactersTheCodePageHolds) {
    // ASCII, the Latin-1 letters, and the letters and signs of bytes 0x80..0x9F.
    for (const char32_t c :
         {U'A', U'~', U'\u00a0', U'\u00e9', U'\u00fc', U'\u00df', U'\u00f1', U'\u00ff', U'\u20ac',
          U'\u0152', U'\u0160', U'\u017e', U'\u2122', U'\u201e'}) {
        EXPECT_TRUE(IsAnsiCharacter(c)) << static_cast<unsigned>(c);
    }
    // Turkish, Polish, Hebrew, Cyrillic, an emoji, and U+0080, whose byte holds the euro sign.
    for (const char32_t c : {U'\u0131', U'\u015f', U'\u0141', U'\u017a', U'\u05d0', U'\u0416',
                             U'\U0001f600', U'\ufffd', char32_t{0x80}}) {
        EXPECT_FALSE(IsAnsiCharacter(c)) << static_cast<unsigned>(c);
    }
}

}  // namespace

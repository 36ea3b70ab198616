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
    // Turkish, Polish, Hebrew, Cyrillic, an emoji, U+0080, whose byte holds the euro sign, and
    // the control characters that the five bytes the code page leaves undefined are read as.
    for (const char32_t c :
         {U'\u0131', U'\u015f', U'\u0141', U'\u017a', U'\u05d0', U'\u0416', U'\U0001f600',
          U'\ufffd', char32_t{0x80}, char32_t{0x81}, char32_t{0x8D}, char32_t{0x8F}, char32_t{0x90},
          char32_t{0x9D}, char32_t{0x9F}}) {
        EXPECT_FALSE(IsAnsiCharacter(c)) << static_cast<unsigned>(c);
    }
}

// The characters a file's text may hold: those of the code page, and the control characters that
// the five bytes it leaves undefined are read as.
TEST(HasAnsiByte, TellsTheCharactersAFilesTextMayHold) {
    for (const char32_t c : {U'A', U'\u00e9', U'\u20ac', U'\u0178', char32_t{0x81}, char32_t{0x8D},
                             char32_t{0x8F}, char32_t{0x90}, char32_t{0x9D}}) {
        EXPECT_TRUE(HasAnsiByte(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c :
         {U'\u0131', U'\U0001f600', char32_t{0x80}, char32_t{0x82}, char32_t{0x9F}}) {
        EXPECT_FALSE(HasAnsiByte(c)) << static_cast<unsigned>(c);
    }
}

// Every byte of a file's text is read as a character and written back as the same byte, the five
// that Windows-1252 leaves undefined too.
TEST(AnsiText, EveryByteIsWrittenBackAsItWasRead) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(byte)), byte) << b;
    }
    EXPECT_EQ(AnsiToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008d\u008f\u0090\u009d");
    EXPECT_EQ(AnsiToUtf8("\x80\x9F"), "\u20ac\u0178");
}

}  // namespace

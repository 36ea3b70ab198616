// Trimming blanks, as copies and as views into the text.

#include <gtest/gtest.h>

#include "store/TextUtil.h"

namespace {

TEST(TextUtil, TrimsBlanksOnlyAsCopiesAndAsViews) {
    struct Case {
        std::string_view Text, Left, Right, Both;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"a", "a", "a", "a"},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},  // only the blank is trimmed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimLeft(c.Text), c.Left) << c.Text;
        EXPECT_EQ(TrimRight(c.Text), c.Right) << c.Text;
        EXPECT_EQ(Trim(c.Text), c.Both) << c.Text;
        EXPECT_EQ(TrimRightView(c.Text), c.Right) << c.Text;
        EXPECT_EQ(TrimView(c.Text), c.Both) << c.Text;
        // A view lies in the text it was taken from.
        const std::string_view view = TrimView(c.Text);
        EXPECT_TRUE(view.empty() || view.data() >= c.Text.data()) << c.Text;
    }
}

}  // namespace

/*
 * Checks how marked-up text becomes runs of plain text, each with an optional colour and size. The
 * same rules for tags are then tested through strip, which leaves only the visible words, and
 * through prefix, which cuts after a number of visible characters. Colour names and hex forms are
 * also read directly with parseColor.
 */
#include "platform/RichText.h"

#include <gtest/gtest.h>

using eng::RichText;

namespace {

TEST(RichText, ColourTagsByNameAndHexSplitRuns) {
    const auto runs = RichText::parse("Earn <color=green>+50</color> coin, <color=#ff7464>hurry</color>!");
    // The runs are "Earn ", "+50", " coin, ", "hurry" and "!": each change of colour starts a new
    // one.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Earn ");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "+50");
    ASSERT_TRUE(runs[1].color.has_value());
    // The name green means half intensity, 128 of 255, not full green.
    EXPECT_NEAR(runs[1].color->g, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[1].color->r, 0.0f);
    EXPECT_EQ(runs[3].text, "hurry");
    EXPECT_NEAR(runs[3].color->r, 1.0f, 1e-6f);
    EXPECT_NEAR(runs[3].color->g, 0x74 / 255.0f, 1e-6f);
    EXPECT_NEAR(runs[3].color->b, 0x64 / 255.0f, 1e-6f);
    EXPECT_EQ(runs[4].text, "!");
    EXPECT_FALSE(runs[4].color.has_value());
}

TEST(RichText, LiteralAngleBracketsStayText) {
    // An unknown tag or colour stays as text, but a closing colour tag is dropped even when
    // nothing was opened, so "<color=nocolour>x</color>" keeps only its opening part.
    const char* cases[][2] = {
        {"a < b > c", "a < b > c"},
        {"<3 you", "<3 you"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<color=nocolour>x</color>", "<color=nocolour>x"},
        {"open <color=red", "open <color=red"},
        {"<b>bold</b> <size=40>big</size>", "bold big"},
        {"stray </color>end", "stray end"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::strip(c[0]), c[1]) << c[0];
}

TEST(RichText, NestedColoursAndSizes) {
    const auto runs = RichText::parse("<color=red>a<color=blue>b</color>c</color>d<size=30>e</size>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].color->r, 1.0f);
    EXPECT_EQ(runs[1].color->b, 1.0f);
    // Closing blue brings back the red around it, so colours nest instead of ending together.
    EXPECT_EQ(runs[2].color->r, 1.0f);
    EXPECT_FALSE(runs[3].color.has_value());
    EXPECT_EQ(runs[4].size.value_or(0.0f), 30.0f);
}

TEST(RichText, TypewriterPrefixKeepsTagsAndCountsCodePoints) {
    const std::string m = "Hi <color=green>Zoë</color>!";
    // "Hi Zoë!" counts as 7 although ë takes two bytes in UTF-8; counting bytes could cut it in
    // half.
    EXPECT_EQ(RichText::visibleLength(m), 7);
    EXPECT_EQ(RichText::prefix(m, 0), "");
    // Tags directly after the last visible character are kept, so the cut at 3 already holds the
    // opening tag and the cut at 6 the closing one.
    EXPECT_EQ(RichText::prefix(m, 3), "Hi <color=green>");
    EXPECT_EQ(RichText::prefix(m, 6), "Hi <color=green>Zoë</color>");
    EXPECT_EQ(RichText::prefix(m, 99), m);
    EXPECT_EQ(RichText::strip(RichText::prefix(m, 5)), "Hi Zo");
}

TEST(RichText, ParseColourForms) {
    EXPECT_EQ(RichText::parseColor("#f00"), (eng::Color{1, 0, 0, 1}));
    // The last two digits are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(RichText::parseColor("#ff000080")->a, 128.0f / 255.0f);
    EXPECT_EQ(RichText::parseColor("WHITE"), (eng::Color{1, 1, 1, 1}));
    EXPECT_FALSE(RichText::parseColor("#12345").has_value());
    EXPECT_FALSE(RichText::parseColor("#gg0000").has_value());
    EXPECT_FALSE(RichText::parseColor("").has_value());
}

} // namespace

/*
 * Sets short texts with the desktop PangoText port and checks the line spacing, fit and font
 * weights that come back.
 */
#include <gtest/gtest.h>

#include "backends/desktop/ports/PangoText.h"
#include "platform/display/TextLayout.h"

namespace platform {
namespace {

TEST(TextLayout, AGapPartsParagraphsButNotWrappedLinesAndTakesRoomInTheBox) {
    velmora::desktop::PangoText port;
    TextFormat format;
    format.font.size = 16;
    TextBox box{.width = 70, .height = 60, .lineHeight = 20};
    const char* text = "Titre\nbonjour bonjour";
    EXPECT_TRUE(TextLayout::of(text, format, box, port).fits);

    // The gap of 8 counts once, at the newline: 20 + 8 = 28 there, but still 20 at the wrap. Three
    // lines of 20 just filled the height of 60; with the gap they need 68.
    box.paragraphGap = 8;
    const TextLayout layout = TextLayout::of(text, format, box, port);
    ASSERT_EQ(layout.lines.size(), 3U);
    EXPECT_DOUBLE_EQ(layout.lines[1].origin.y - layout.lines[0].origin.y, 28);
    EXPECT_DOUBLE_EQ(layout.lines[2].origin.y - layout.lines[1].origin.y, 20);
    EXPECT_FALSE(layout.fits);
}

TEST(TextLayout, OnlyAFirstParagraphInCapitalsIsAHeading) {
    velmora::desktop::PangoText port;
    const auto weights = [&](const char* text) {
        std::vector<int> result;
        for (const auto& line : TextLayout::of(text, {}, {.boldHeading = true}, port).lines)
            result.push_back(line.font.weight);
        return result;
    };
    // KVZ is in capitals too, so its normal weight shows that place counts as well as case.
    EXPECT_EQ(weights("TES VŒUX\nKVZ"), (std::vector{Font::BOLD, Font::NORMAL}));
    EXPECT_EQ(weights("Tes vœux\nKVZ"), (std::vector{Font::NORMAL, Font::NORMAL}));
}

}  // namespace
}  // namespace platform

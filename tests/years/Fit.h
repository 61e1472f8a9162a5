#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace velmora::years {

/// Writes the text into a field of the drawing, and fails the test unless there is one and all of it shows.
inline void expectFits(const platform::Sprite& drawing, std::string_view fieldPath, std::string_view text) {
    auto& field = drawing.child<platform::TextField>(fieldPath);
    field.setText(text);
    EXPECT_FALSE(text.empty()) << fieldPath;
    EXPECT_EQ(text.find_first_of("{}[]"), std::string_view::npos) << "a placeholder is left in: " << text;
    EXPECT_TRUE(field.fits()) << fieldPath << " is too small for: " << text;
}

}  // namespace velmora::years

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Stage.h"

namespace velmora::headless {

/// What a player can see of one display object.
struct TreeObject {
    struct Frame {
        int number = 1;
        std::string label;
    };

    struct Text {
        std::string content;
        double fontSize = 0;  ///< As drawn on the stage.
        bool fits = true;
    };

    std::shared_ptr<platform::DisplayObject> object;
    std::string path;  ///< Instance names from the stage down; an unnamed object is '#' and its child index.
    platform::Rect bounds;
    std::optional<Frame> frame;            ///< Clips only.
    std::optional<Text> text;              ///< Text fields only.
    std::optional<platform::Point> press;  ///< When it listens to a press, and one at this point would reach it now.
    bool glowing = false;
};

/// Every visible object that has a name, a text, a labelled frame or a glow, bottom first.
std::vector<TreeObject> treeOf(platform::Stage& stage);

bool listensToPresses(const platform::DisplayObject& object);

/// A point at which a press reaches the object or something in it, whether or not it listens.
std::optional<platform::Point> pointOn(platform::DisplayObject& object);

}  // namespace velmora::headless

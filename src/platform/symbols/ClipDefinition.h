#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Box.h"
#include "platform/display/TextLayout.h"
#include "platform/symbols/Motion.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/symbols/Timeline.h"

namespace platform {

struct TextDefinition {
    std::string text;
    TextFormat format;
    TextBox box;
};

/// One child of a clip, as drawn: what it is, where it stands, and on which frames.
struct Placement {
    std::variant<DrawingPtr, BoxStyle, TextDefinition, Symbol> content;
    FrameSet frames;
    std::string name;
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    std::shared_ptr<const Path> clipPath;
    std::string maskName;
    std::shared_ptr<const Motion> motion;
};

/// What all instances of a symbol, or of a clip drawn inside one, have in common.
struct ClipDefinition {
    std::string className;
    bool isButton = false;
    Timeline timeline;
    std::vector<Placement> placements;
    std::uint64_t weight = 0;  ///< The objects and paths of all its frames, nested ones included.
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/display/Box.h"

/// What the ready-made controls are drawn with.
namespace platform::look {

constexpr Rgb INK = 0x14284B;
constexpr Rgb ACCENT = 0x2B6FC4;
constexpr Rgb FACE = 0xFFFFFF;
constexpr Rgb TRACK = 0xE3D9C4;
constexpr Rgb SELECTION = 0xC5DCF7;

/// A filled rectangle with slightly round corners.
std::shared_ptr<Box> plate(double width, double height, Rgb color);

/// A chevron in the middle of the area, pointing down when `direction` is 1 and up when it is -1.
Figure chevron(const Rect& area, double direction, Rgb color);

}  // namespace platform::look

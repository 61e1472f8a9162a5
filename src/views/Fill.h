#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

/// Writes into the named descendants of a drawing. One that the frame on show lacks is skipped, and a value that is
/// already there changes nothing, so systems may call these on every frame.
namespace velmora::fill {

void text(const platform::Sprite& root, std::string_view path, std::string_view text);
/// Stops a clip on a frame.
void frame(const platform::Sprite& root, std::string_view path, int frame);
/// Stops a clip on a labelled frame; false when there is no such clip or label.
bool label(const platform::Sprite& root, std::string_view path, std::string_view label);
void visible(const platform::Sprite& root, std::string_view path, bool visible);
void alpha(const platform::Sprite& root, std::string_view path, double alpha);

}  // namespace velmora::fill

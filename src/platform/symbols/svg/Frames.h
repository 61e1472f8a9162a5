#pragma once

#include <memory>

#include "platform/core/Xml.h"
#include "platform/symbols/Motion.h"
#include "platform/symbols/Timeline.h"

namespace platform::svg {

/// The timeline that a symbol or a group declares.
Timeline readTimeline(const XmlElement& clip, bool isButton);

/// The frames of `timeline` that the element's `data-frames` lists.
FrameSet readFrames(const XmlElement& element, const Timeline& timeline);

/// Its `data-keys` or `data-loop`; null without either. `origin` is the point of the element's coordinates that
/// becomes the origin of its display object.
std::shared_ptr<const Motion> readMotion(const XmlElement& element, const Timeline& timeline, Point origin);

}  // namespace platform::svg

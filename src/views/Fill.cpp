#include "views/Fill.h"

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace velmora::fill {

namespace {

void stopOn(platform::Clip& clip, int frame) {
    if (clip.currentFrame() != frame || clip.isPlaying()) clip.gotoAndStop(frame);
}

}  // namespace

void text(const platform::Sprite& root, std::string_view path, std::string_view text) {
    if (const auto field = root.find<platform::TextField>(path)) field->setText(text);
}

void frame(const platform::Sprite& root, std::string_view path, int frame) {
    if (const auto clip = root.find<platform::Clip>(path)) stopOn(*clip, frame);
}

bool label(const platform::Sprite& root, std::string_view path, std::string_view label) {
    const auto clip = root.find<platform::Clip>(path);
    const auto frame = clip ? clip->frameOf(label) : std::nullopt;
    if (frame) stopOn(*clip, *frame);
    return frame.has_value();
}

void visible(const platform::Sprite& root, std::string_view path, bool visible) {
    if (const auto object = root.find(path)) object->setVisible(visible);
}

void alpha(const platform::Sprite& root, std::string_view path, double alpha) {
    if (const auto object = root.find(path)) object->setAlpha(alpha);
}

}  // namespace velmora::fill

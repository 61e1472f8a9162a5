/*
 * Reads the `data-` attributes that animate an element: a clip's labels, length and actions become
 * a Timeline, an element's frame list a FrameSet, and its keys a Motion. The clip's timeline has
 * to be read first, because readFrames and readMotion look labels up in it and measure frame
 * numbers against its length. Inside readTimeline the same dependence fixes the order of labels,
 * length and actions. Frames count from 1, and malformed entries end in a FormatError.
 */
#include "platform/symbols/svg/Frames.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/symbols/svg/Values.h"

namespace platform::svg {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// Unreadable text counts as 0, which lies below the first frame and so fails the same comparison
// as a fraction or a number beyond `last`. With `last` at 10, "0", "2.5" and "11" are all refused.
int readFrameNumber(std::string_view text, int last) {
    const double number = parseNumber(text).value_or(0);
    const int frame = toIntBetween(number, 1, last);
    if (frame != number) throw FormatError("the timeline has no frame", text);
    return frame;
}

/// A label or a number.
int readFrame(std::string_view text, const Timeline& timeline) {
    // Labels go first, so a label spelled like a number hides the frame of that number.
    const auto labelled = timeline.frameOf(text);
    return labelled ? *labelled : readFrameNumber(text, timeline.length);
}

// Cuts at the first separator only; a later one stays in the second half.
std::pair<std::string_view, std::string_view> splitAt(char separator, std::string_view text) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) throw FormatError(std::string("expected '") + separator + "' in", text);
    return {trim(text.substr(0, at)), trim(text.substr(at + 1))};
}

std::map<int, std::string> readLabels(std::string_view text) {
    Timeline timeline;
    int frame = 0;
    for (std::string_view label : split(text, BLANKS)) {
        const std::size_t colon = label.find(':');
        // A label without a number takes the frame after the previous label's: "a b:5 c" gives the
        // frames 1, 5 and 6.
        frame =
            colon == std::string_view::npos ? frame + 1 : readFrameNumber(label.substr(colon + 1), FrameSet::MAX_FRAME);
        label = label.substr(0, colon);
        // frameOf catches a repeated name, emplace a frame that already has a label.
        if (timeline.frameOf(label) || !timeline.labels.emplace(frame, label).second) {
            throw FormatError("a label or its frame is given twice:", label);
        }
    }
    return timeline.labels;
}

// "5: play 1" jumps from frame 5 to frame 1 and plays on; "5: stop" has no target, so its action
// keeps frame 5 itself. Labels and length must already be in `timeline`. A later entry for the
// same frame replaces the earlier one.
void readActions(std::string_view text, Timeline& timeline) {
    for (const std::string_view entry : split(text, ";")) {
        const auto [when, what] = splitAt(':', entry);
        const auto words = split(what, BLANKS);
        if (words.empty() || words.size() > 2) throw FormatError("bad frame action", entry);
        const int frame = readFrame(when, timeline);
        timeline.actions[frame] = {words.size() == 2 ? readFrame(words[1], timeline) : frame,
                                   readKeyword<bool>(words[0], {{"play", true}, {"stop", false}})};
    }
    // Each jump builds children, so clips that jump again and again, one inside the other, would never be finished.
    for (const auto& [frame, action] : timeline.actions) {
        // This waits until all entries are in, since a target's own action may be listed later.
        // "5: play 1; 1: stop" passes, because the action at 1 stays on 1, while "5: play 1; 1:
        // play 3" is refused.
        const auto next = timeline.actions.find(action.frame);
        if (next != timeline.actions.end() && next->second.frame != action.frame) {
            throw FormatError("a jump leads to another jump in", text);
        }
    }
}

Motion::Property readProperty(std::string_view name, const XmlElement& element) {
    using Property = Motion::Property;
    if ((name == "width" || name == "height") && element.name != "rect") throw FormatError("only a rect can key", name);
    return readKeyword<Property>(name, {{"x", Property::X},
                                        {"y", Property::Y},
                                        {"scale", Property::SCALE},
                                        {"scaleX", Property::SCALE_X},
                                        {"scaleY", Property::SCALE_Y},
                                        {"rotate", Property::ROTATE},
                                        {"opacity", Property::OPACITY},
                                        {"width", Property::WIDTH},
                                        {"height", Property::HEIGHT}});
}

Easing readEasing(std::string_view name) {
    const Easing step = [](double) { return 0.0; };
    return readKeyword<Easing>(
        name, {{"", easing::linear}, {"linear", easing::linear}, {"smooth", easing::smooth}, {"step", step}});
}

}  // namespace

Timeline readTimeline(const XmlElement& clip, bool isButton) {
    Timeline timeline{.plays = clip.findAttribute("data-play") != nullptr,
                      .labels = readLabels(isButton ? "up over down" : clip.attribute("data-labels"))};
    // The map is sorted by frame, so its last entry is the highest labelled frame, whatever the
    // order of writing. A button's three fixed labels make it 3 frames long.
    if (!timeline.labels.empty()) timeline.length = timeline.labels.rbegin()->first;
    if (const std::string* length = clip.findAttribute("data-length")) {
        const int declared = readFrameNumber(*length, FrameSet::MAX_FRAME);
        // A declared length may add frames after the last label but not cut labels off: with "in
        // out:10", 20 is accepted and 8 is not.
        if (declared < timeline.length) throw FormatError("a label lies beyond the length", *length);
        timeline.length = declared;
    }
    readActions(clip.attribute("data-actions"), timeline);
    return timeline;
}

FrameSet readFrames(const XmlElement& element, const Timeline& timeline) {
    const std::string* text = element.findAttribute("data-frames");
    if (!text) return {};
    std::vector<FrameSet::Range> ranges;
    for (const std::string_view word : split(*text, BLANKS)) {
        // The whole word is tried as a label before it is cut at a dash, so a label such as
        // "fade-in" is not mistaken for a range. The ends of a range are numbers only.
        if (const auto labelled = timeline.frameOf(word)) {
            ranges.push_back({*labelled, timeline.endOfLabelAt(*labelled)});
            continue;
        }
        const std::size_t dash = word.find('-');
        const int first = readFrameNumber(word.substr(0, dash), timeline.length);
        ranges.push_back(
            {first, dash == std::string_view::npos ? first : readFrameNumber(word.substr(dash + 1), timeline.length)});
    }
    return FrameSet(std::move(ranges));
}

std::shared_ptr<const Motion> readMotion(const XmlElement& element, const Timeline& timeline, Point origin) {
    const std::string* keys = element.findAttribute("data-keys");
    const std::string* loop = element.findAttribute("data-loop");
    if (!keys && !loop) return nullptr;
    if (keys && loop) throw FormatError("data-keys cannot go with", "data-loop");

    // The pivot is kept relative to `origin`. With an origin of (10, 20), a `data-pivot` of "15
    // 20" becomes (5, 0), and without one the zero point of the element's coordinates becomes
    // (-10, -20).
    Motion motion{.pivot = Point{} - origin, .ease = readEasing(element.attribute("data-ease")), .loops = !keys};
    if (const std::string* pivot = element.findAttribute("data-pivot")) {
        const auto numbers = readNumbers(*pivot, 2);
        motion.pivot = Point{numbers[0], numbers[1]} - origin;
    }
    for (const std::string_view key : split(keys ? *keys : *loop, ";")) {
        const auto [when, settings] = splitAt(':', key);
        // Keys sit on the clip's timeline and may name its labels. A loop counts frames of its
        // own, so it takes plain numbers and is not held to the clip's length.
        const int frame = keys ? readFrame(when, timeline) : readFrameNumber(when, FrameSet::MAX_FRAME);
        for (const std::string_view setting : split(settings, " \t\r\n,")) {
            const auto [name, value] = splitAt('=', setting);
            const double number = readNumber(value);
            motion.keys[readProperty(name, element)][frame] = number;
        }
    }
    return std::make_shared<const Motion>(std::move(motion));
}

}  // namespace platform::svg

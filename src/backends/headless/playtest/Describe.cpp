/*
 * Turns a look at the game's model, or a list of display objects, into members of a JSON object
 * that the caller owns. Both forms of describe only append to that object, so one answer can take
 * the two of them after other members. Beneath them, listOf converts a vector element by element,
 * and the element's type picks the toJson that is used.
 */
#include "backends/headless/playtest/Describe.h"

#include <cmath>

namespace velmora::headless {
namespace {

Json toJson(const GameState::Activity& activity) {
    return Json::object()
        .with("name", activity.name)
        .with("type", activity.type)
        .with("category", activity.category)
        .with("available", activity.available)
        .with("hidden", activity.hidden)
        .with("completion", activity.completion);
}

Json toJson(const GameState::Note& note) {
    return Json::object().with("type", note.type).with("note", note.note);
}

Json toJson(const GameState::Wish& wish) {
    return Json::object()
        .with("school", wish.school)
        .with("formationType", wish.formationType)
        .with("sector", wish.sector)
        .with("status", wish.status)
        .with("order", wish.order);
}

// Frame, press, text and glowing are written only when the object has them, so whoever reads the
// answer must take a missing member as "no".
Json toJson(const TreeObject& seen) {
    // Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const platform::Rect& area = seen.bounds;
    Json object = Json::object().with("path", seen.path);
    object.with("bounds", std::vector{rounded(area.x), rounded(area.y), rounded(area.width), rounded(area.height)});
    if (const auto& frame = seen.frame) {
        // A frame without a label still gets the member, as null.
        object.with("frame", frame->number).with("label", frame->label.empty() ? Json() : Json(frame->label));
    }
    // Unlike the bounds, the point is passed on unrounded.
    if (seen.press) object.with("press", std::vector{seen.press->x, seen.press->y});
    if (const auto& text = seen.text) {
        object.with("text", text->content).with("fontSize", rounded(text->fontSize)).with("fits", text->fits);
    }
    if (seen.glowing) object.with("glowing", true);
    return object;
}

template <class Value>
Json listOf(const std::vector<Value>& values) {
    // The lambda is needed because toJson is overloaded and its bare name could not be deduced as
    // Convert.
    return Json::array(values, [](const Value& value) { return toJson(value); });
}

}  // namespace

void describe(const GameState& state, Json& answer) {
    // Optional values such as the day or the mood become null when empty, so these members are
    // present in any state.
    answer.with("states", state.states)
        .with("day", state.day)
        .with("energy", state.energy)
        .with("mood", state.mood)
        .with("activity", state.activity)
        .with("activities", listOf(state.activities))
        .with("notes", listOf(state.notes))
        .with("wishes", listOf(state.wishes))
        .with("phase", state.phase)
        .with("entities", state.entities)
        .with("sounds", state.sounds);
}

void describe(const std::vector<TreeObject>& tree, Json& answer) {
    answer.with("objects", listOf(tree));
}

}  // namespace velmora::headless

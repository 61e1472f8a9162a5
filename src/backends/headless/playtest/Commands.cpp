#include "backends/headless/playtest/Commands.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "backends/headless/playtest/Driver.h"
#include "backends/headless/playtest/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace velmora::headless {
namespace {

using Arguments = std::span<const std::string_view>;

constexpr double LARGE = 1e9;

double numberIn(std::string_view word, double lowest, double highest) {
    const auto number = platform::parseNumber(word);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument("bad number: " + std::string(word));
    return *number;
}

platform::Point pointIn(Arguments words) {
    return {numberIn(words[0], -LARGE, LARGE), numberIn(words[1], -LARGE, LARGE)};
}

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

Json toJson(const TreeObject& seen) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const platform::Rect& area = seen.bounds;
    Json object = Json::object().with("path", seen.path);
    object.with("bounds", std::vector{rounded(area.x), rounded(area.y), rounded(area.width), rounded(area.height)});
    if (const auto& frame = seen.frame) {
        object.with("frame", frame->number).with("label", frame->label.empty() ? Json() : Json(frame->label));
    }
    if (seen.press) object.with("press", std::vector{seen.press->x, seen.press->y});
    if (const auto& text = seen.text) {
        object.with("text", text->content).with("fontSize", rounded(text->fontSize)).with("fits", text->fits);
    }
    if (seen.glowing) object.with("glowing", true);
    return object;
}

template <class Value>
Json listOf(const std::vector<Value>& values) {
    return Json::array(values, [](const Value& value) { return toJson(value); });
}

void tellState(Driver& driver, Arguments, Json& answer) {
    const GameState state = driver.state();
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
        .with("sounds", state.sounds)
        .with("links", driver.window().links)
        .with("pageCalls", driver.page().calls);
}

void runFrames(Driver& driver, Arguments words, Json&) {
    driver.run(platform::toInt32(numberIn(words[0], 0, LARGE)),
               words.size() > 1 ? numberIn(words[1], 0, LARGE) : Host::FRAME_MS);
}

void takeShot(Driver& driver, Arguments words, Json&) {
    driver.shot(words[0], words.size() > 1 ? numberIn(words[1], 0.1, 8) : 1);
}

void pressNamed(Driver& driver, Arguments words, Json&) {
    if (!driver.press(words[0])) throw std::runtime_error("no press reaches " + std::string(words[0]));
}

struct Command {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (*run)(Driver&, Arguments, Json& answer);
};

constexpr Command COMMANDS[] = {
    {"run", 1, 2, runFrames},
    {"down", 2, 2, [](Driver& driver, Arguments words, Json&) { driver.down(pointIn(words)); }},
    {"move", 2, 2, [](Driver& driver, Arguments words, Json&) { driver.move(pointIn(words)); }},
    {"up", 2, 2, [](Driver& driver, Arguments words, Json&) { driver.up(pointIn(words)); }},
    {"tap", 2, 2, [](Driver& driver, Arguments words, Json&) { driver.tap(pointIn(words)); }},
    {"press", 1, 1, pressNamed},
    {"deactivate", 0, 0, [](Driver& driver, Arguments, Json&) { driver.runtime().setActive(false); }},
    {"activate", 0, 0, [](Driver& driver, Arguments, Json&) { driver.runtime().setActive(true); }},
    {"shot", 1, 2, takeShot},
    {"state", 0, 0, tellState},
    {"tree", 0, 0, [](Driver& driver, Arguments, Json& answer) { answer.with("objects", listOf(driver.tree())); }},
};

const Command& commandFor(Arguments words) {
    for (const Command& command : COMMANDS) {
        if (words.empty() || command.name != words[0]) continue;
        if (words.size() <= command.fewestArguments || words.size() > command.mostArguments + 1) {
            throw std::invalid_argument("wrong number of arguments for " + std::string(command.name));
        }
        return command;
    }
    throw std::invalid_argument("unknown command");
}

}  // namespace

std::string answerCommand(Driver& driver, std::string_view line) {
    try {
        const std::vector<std::string_view> words = platform::split(line, " \t");
        Json answer = Json::object().with("ok", true);
        const Command& command = commandFor(words);
        command.run(driver, Arguments(words).subspan(1), answer);
        if (const auto failure = driver.failure()) throw std::runtime_error("the game has stopped: " + *failure);
        return answer.text();
    } catch (const std::exception& error) {
        return Json::object().with("ok", false).with("error", error.what()).text();
    }
}

}  // namespace velmora::headless

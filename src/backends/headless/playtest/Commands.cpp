/*
 * Runs one line of text as a command on the driver and answers with one JSON object. The line is
 * split into words, the first of which picks an entry of COMMANDS, and commandFor checks the
 * number of arguments before the entry's function sees them. Functions add their results to the
 * answer and report trouble by throwing, which answerCommand turns into an answer with "ok" false
 * and the error's text.
 */
#include "backends/headless/playtest/Commands.h"

#include <span>
#include <stdexcept>

#include "backends/headless/playtest/Describe.h"
#include "backends/headless/playtest/Driver.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace velmora::headless {
namespace {

using Arguments = std::span<const std::string_view>;

// Bounds positions, frame counts and frame times. It lies below the largest 32-bit integer,
// 2147483647, so a frame count fits into an int.
constexpr double LARGE = 1e9;

// Both limits are allowed values. A word that is no number, or lies outside them, throws.
double numberIn(std::string_view word, double lowest, double highest) {
    const auto number = platform::parseNumber(word);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument("bad number: " + std::string(word));
    return *number;
}

platform::Point pointIn(Arguments words) {
    return {numberIn(words[0], -LARGE, LARGE), numberIn(words[1], -LARGE, LARGE)};
}

void tellState(Driver& driver, Arguments, Json& answer) {
    describe(driver.state(), answer);
    answer.with("links", driver.window().links).with("pageCalls", driver.page().calls);
}

void runFrames(Driver& driver, Arguments words, Json&) {
    driver.run(platform::toInt32(numberIn(words[0], 0, LARGE)),
               words.size() > 1 ? numberIn(words[1], 0, LARGE) : Host::FRAME_MS);
}

void takeShot(Driver& driver, Arguments words, Json&) {
    driver.shot(words[0], words.size() > 1 ? numberIn(words[1], 0.1, 8) : 1);
}

void pressNamed(Driver& driver, Arguments words, Json&) {
    // A press that reaches nothing is an error, so that a script does not go on as if it had
    // worked.
    if (!driver.press(words[0])) throw std::runtime_error("no press reaches " + std::string(words[0]));
}

// The argument counts leave out the command's own name, and so do the words that run receives. The
// functions index those words unchecked, so fewestArguments must cover each one that they read
// without looking at the size.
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
    {"tree", 0, 0, [](Driver& driver, Arguments, Json& answer) { describe(driver.tree(), answer); }},
};

const Command& commandFor(Arguments words) {
    for (const Command& command : COMMANDS) {
        if (words.empty() || command.name != words[0]) continue;
        // The words include the name, hence the shift by one: "run" takes one or two arguments, so
        // two or three words pass, while one or four are refused.
        if (words.size() <= command.fewestArguments || words.size() > command.mostArguments + 1) {
            throw std::invalid_argument("wrong number of arguments for " + std::string(command.name));
        }
        return command;
    }
    // A line without any words ends here too.
    throw std::invalid_argument("unknown command");
}

}  // namespace

std::string answerCommand(Driver& driver, std::string_view line) {
    try {
        const std::vector<std::string_view> words = platform::split(line, " \t");
        // The command fills this answer as it goes. If it throws, the answer is dropped and a new
        // one is built, so a failure never carries half a result.
        Json answer = Json::object().with("ok", true);
        const Command& command = commandFor(words);
        command.run(driver, Arguments(words).subspan(1), answer);
        // Checked after the command, which has had its effect by then. Once the driver reports a
        // failure, even "state" is answered with the error.
        if (const auto failure = driver.failure()) throw std::runtime_error("the game has stopped: " + *failure);
        return answer.text();
    } catch (const std::exception& error) {
        return Json::object().with("ok", false).with("error", error.what()).text();
    }
}

}  // namespace velmora::headless

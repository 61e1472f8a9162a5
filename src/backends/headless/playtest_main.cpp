// Plays the game without a window, one command per line. See docs/playtest.md.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Velmora.h"
#include "backends/headless/playtest/Commands.h"
#include "backends/headless/playtest/Driver.h"
#include "platform/core/Numbers.h"
#include "util/Log.h"

namespace {

// Gives nothing as soon as a word is unknown, lacks its value, or is a seed that is no number;
// main then prints the usage.
std::optional<velmora::headless::HostOptions> readOptions(const std::vector<std::string>& words) {
    velmora::headless::HostOptions options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // False for the last word, so a closing "--seed" falls through to the refusal instead of
        // reading past the end.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--log") {
            // Takes effect at once, so the start-up is logged too.
            velmora::Log::setSink(velmora::Log::toStandardError);
        } else if (words[i] == "--assets" && hasValue) {
            options.assets = words[++i];
        } else if (const auto seed =
                       words[i] == "--seed" && hasValue ? platform::parseNumber(words[++i]) : std::nullopt) {
            options.seed = platform::toUint32(*seed);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program's own name.
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: playtest [--assets DIR] [--seed N] [--log]\n";
        // 2 stands for a wrong command line, 1 for a game that did not start.
        return 2;
    }
    velmora::headless::Driver driver(*options);
    if (const auto failure = driver.failure()) {
        // The game itself tells the failures that it knows of.
        if (!driver.app().hasFailed()) std::cerr << *failure << '\n';
        return 1;
    }
    // Goes on until the input ends.
    for (std::string line; std::getline(std::cin, line);) {
        // The flush matters when another program holds the other end of a pipe: it waits for this
        // answer before it sends its next command.
        std::cout << velmora::headless::answerCommand(driver, line) << '\n' << std::flush;
    }
}

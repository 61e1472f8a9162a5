#pragma once

#include <string>
#include <string_view>

namespace velmora::headless {

class Driver;

/// Carries out one line of the play-test protocol (docs/playtest.md) and answers with one line of JSON.
std::string answerCommand(Driver& driver, std::string_view line);

}  // namespace velmora::headless

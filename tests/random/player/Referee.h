#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "backends/headless/playtest/Driver.h"
#include "util/Log.h"

namespace velmora::test {

/// Watches a game frame by frame, from its main menu on, and throws std::runtime_error when it breaks a rule that
/// holds whatever the player does.
class Referee {
public:
    /// How often each screen came up, and how many levels had a "wish STATUS", "phase N", "N wishes", "year given up".
    using Sights = std::map<std::string, long>;

    explicit Referee(headless::Driver& game);
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    ~Referee();

    void afterFrame();

    /// Nothing outside a level.
    std::optional<int> day() const { return day_; }
    const Sights& sights() const { return sights_; }

private:
    void checkScreens();
    void checkYear();
    void checkLevelLeft();
    void checkMenu();
    std::size_t resultsSent() const;

    headless::Driver& game_;
    const int entitiesAtStart_;
    const std::size_t viewsAtStart_;
    Log::Sink previousSink_;
    std::string failedAction_;
    Sights sights_;
    std::set<std::string> sightsOfLevel_;
    std::string screen_;
    std::optional<int> day_;
    std::size_t resultsOfEarlierYears_ = 0;
    bool yearEnded_ = false;
    bool menuFoundClean_ = false;
    int framesOnScreen_ = 0;
    int framesWithoutProgress_ = 0;
};

}  // namespace velmora::test

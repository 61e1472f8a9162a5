#include "random/player/Referee.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "app/Simulation.h"
#include "app/Velmora.h"
#include "constants/Names.h"
#include "simulation/components/Calendar.h"
#include "simulation/components/Wish.h"

namespace velmora::test {
namespace {

/// What a screen leaves behind is deleted in the frames that follow.
constexpr int FRAMES_TO_CLEAN_UP = 3;
/// Random presses find the way out of the form, the deepest maze, in a few hundred frames.
constexpr int MAX_FRAMES_WITHOUT_PROGRESS = 5000;
/// Three reports and the exam.
constexpr std::size_t GRADES_IN_A_YEAR = 4;

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

bool isEnd(std::string_view screen) {
    return screen == Game::VICTORY || screen == Game::DEFEAT;
}

int entitiesOf(headless::Driver& game) {
    return game.app().simulation().world.getEntityManager().count();
}

std::size_t viewsOf(headless::Driver& game) {
    std::size_t views = 0;
    for (const auto& layer : game.app().services().layers.bottomToTop()) views += layer->children().size();
    return views;
}

void checkWishLimits(const std::vector<headless::GameState::Wish>& wishes) {
    std::map<std::string, int> perSector;
    std::set<std::tuple<std::string, std::string, std::string>> places;
    int rank = 0;
    int confirmed = 0;
    for (const auto& wish : wishes) {
        require(wish.order == rank++, "the ranks of the wishes are not 0, 1, 2...");
        require(++perSector[wish.sector] <= WishSystem::MAX_WISH_PER_SECTOR, "too many wishes in one domain");
        require(places.emplace(wish.school, wish.formationType, wish.sector).second, "one wish is there twice");
        require(wish.status != "CONFIRMED" || ++confirmed == 1, "two places are taken for good");
    }
    require(rank <= Wish::MAX_WISHES, "too many wishes");
    require(std::ssize(perSector) <= WishSystem::MAX_SECTORS, "wishes in too many domains");
}

}  // namespace

Referee::Referee(headless::Driver& game)
    : game_(game),
      entitiesAtStart_(entitiesOf(game)),
      viewsAtStart_(viewsOf(game)),
      // The game goes on after an action has thrown, and only its log tells.
      previousSink_(Log::setSink([this](const Log::Entry& entry) {
          if (entry.size() == 4 && entry[1] == "game action failed") failedAction_ = entry[2] + ": " + entry[3];
      })) {}

Referee::~Referee() {
    Log::setSink(std::move(previousSink_));
}

void Referee::afterFrame() {
    if (const auto failure = game_.failure()) throw std::runtime_error("the game has stopped: " + *failure);
    require(failedAction_.empty(), failedAction_);
    // Without the focus the game's own frames stand still, and what a press has begun stays half done.
    if (!game_.stage().hasEventListener(platform::Event::ENTER_FRAME)) return;
    checkScreens();

    const auto* calendar = game_.app().simulation().world.findComponent<Calendar>(Names::CALENDAR);
    std::optional<int> day;
    if (game_.app().game().containsState(Game::INGAME)) {
        require(calendar, "a year is played without a level");
        day = calendar->currentDay;
        require(day <= calendar->nbDays + 1, "the year goes on past its last day");
        checkYear();
    } else if (day_) {
        checkLevelLeft();
    } else if (screen_ == Game::MAIN_MENU) {
        checkMenu();
    }

    framesWithoutProgress_ = std::exchange(day_, day) == day ? framesWithoutProgress_ + 1 : 0;
    require(framesWithoutProgress_ < MAX_FRAMES_WITHOUT_PROGRESS, "stuck: no press leads on");
}

void Referee::checkScreens() {
    const auto& stack = game_.app().game().getStateStack();
    for (const std::string& screen : stack) {
        // A message may come up over the pause, and has a pause button of its own.
        if (screen == Game::OPTIONS) continue;
        if (std::count(stack.begin(), stack.end(), screen) > 1) throw std::runtime_error(screen + " is stacked twice");
    }
    require(std::count_if(stack.begin(), stack.end(), isEnd) <= 1, "the year is both won and lost");

    if (screen_ != stack.back()) {
        screen_ = stack.back();
        framesOnScreen_ = 0;
        menuFoundClean_ = false;
        ++sights_[screen_];
    }
    ++framesOnScreen_;
}

void Referee::checkYear() {
    // A window may come up over the end screen, and lead to the pause and the menu before it was ever shown.
    const auto& stack = game_.app().game().getStateStack();
    yearEnded_ = std::any_of(stack.begin(), stack.end(), isEnd);
    const std::size_t results = resultsSent() - resultsOfEarlierYears_;
    require(results <= (yearEnded_ ? 1 : 0), "a result too many is sent");
    require(results == 1 || !isEnd(screen_) || framesOnScreen_ == 1, "the year has ended without a result");

    // The wishes and the grades change under the windows, so while the year runs one look a day is enough.
    if (screen_ == Game::INGAME && framesWithoutProgress_ > 0) return;
    const headless::GameState state = game_.state();
    checkWishLimits(state.wishes);
    require(state.notes.size() <= GRADES_IN_A_YEAR, "one report has given two grades");
    require(state.phase <= ValidationSystem::LAST_PHASE, "there is a phase too many");
    sightsOfLevel_.insert("phase " + std::to_string(state.phase.value()));
    sightsOfLevel_.insert(std::to_string(state.wishes.size()) + " wishes");
    for (const auto& wish : state.wishes) sightsOfLevel_.insert("wish " + wish.status);
}

void Referee::checkLevelLeft() {
    resultsOfEarlierYears_ = resultsSent();
    if (!yearEnded_) sightsOfLevel_.insert("year given up");
    for (const std::string& sight : std::exchange(sightsOfLevel_, {})) ++sights_[sight];
}

void Referee::checkMenu() {
    // Once is enough: a press on the menu may make a message.
    menuFoundClean_ = menuFoundClean_ || (entitiesOf(game_) == entitiesAtStart_ && viewsOf(game_) == viewsAtStart_);
    require(menuFoundClean_ || framesOnScreen_ <= FRAMES_TO_CLEAN_UP, "the menu has not the entities and views it had");
}

std::size_t Referee::resultsSent() const {
    const auto& calls = game_.page().calls;
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.front() == "sendResult"; }));
}

}  // namespace velmora::test

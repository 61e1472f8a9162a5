/*
 * Plays gesture after gesture until enough presses are made, while the referee looks at every
 * frame and now and then the picture is checked. Before a level has a day, the player draws
 * whether and when it may give the year up. An exception from any of these leaves with the press,
 * the day and the latest moves added.
 */
#include "random/player/RandomPlayer.h"

#include <limits>
#include <stdexcept>

#include "support/PixelGaps.h"

namespace velmora::test {
namespace {

constexpr double SHARE_OF_YEARS_GIVEN_UP = 0.3;
constexpr int DAYS_IN_A_YEAR = 317;
constexpr double PAINTINGS_PER_GESTURE = 0.01;

}  // namespace

RandomPlayer::RandomPlayer(headless::Driver& game, std::uint32_t seed)
    : game_(game), dice_(seed), referee_(game), hands_(game, dice_, [this] { referee_.afterFrame(); }) {}

void RandomPlayer::play(long presses) {
    try {
        // One gesture may press several times or not at all, so the count can end slightly above
        // the target.
        for (const long last = hands_.presses() + presses; hands_.presses() < last;) {
            if (!referee_.day()) planLevel();
            // Leaving at any time would end most years early, and hide a dead end behind the pause button.
            hands_.allowQuitting(referee_.day() >= dayToGiveUp_);
            hands_.play();
            if (dice_.chance(PAINTINGS_PER_GESTURE)) paint();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()) + "\nat press " + std::to_string(hands_.presses()) +
                                 ", day " + std::to_string(referee_.day().value_or(-1)) + ", after:\n" +
                                 hands_.lastMoves());
    }
}

void RandomPlayer::planLevel() {
    dayToGiveUp_ =
        dice_.chance(SHARE_OF_YEARS_GIVEN_UP) ? dice_.below(DAYS_IN_A_YEAR) : std::numeric_limits<int>::max();
}

// The picture must be read before the full repaint is asked for, or there would be nothing to
// compare.
void RandomPlayer::paint() {
    const platform::Pixels updated = game_.paint().readPixels();
    game_.runtime().repaintAll();
    if (!platform::PixelGaps(updated, game_.paint().readPixels()).areNegligible()) {
        throw std::runtime_error("painting what has changed does not give the picture that painting it all gives");
    }
}

}  // namespace velmora::test

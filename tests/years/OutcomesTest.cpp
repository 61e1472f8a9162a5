// What each way of playing must lead to. Every year here is played by presses, from the main menu to the end screen.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/CapturedLog.h"
#include "years/Levels.h"
#include "years/players/Habits.h"
#include "years/players/Player.h"
#include "years/players/Seat.h"

namespace velmora::years {
namespace {

using namespace habits;
using testing::HasSubstr;

/// Plays, and also prints how the year went, which is what whoever tunes the content wants to read.
Outcome playAs(const Player& player, const std::string& persona, Difficulty difficulty) {
    const CapturedLog warnings(Log::setWarningSink);
    Outcome outcome = play(player, persona, difficulty);
    EXPECT_EQ(warnings.text(), "") << "the year went by without a fault of the content";
    std::vector<int> wishedNotes;
    for (const Place& place : outcome.memory.wished) wishedNotes.push_back(place.requiredNote);
    std::cout << persona << ": grade " << player.grade << ", reports " << testing::PrintToString(outcome.memory.reports)
              << ", wished " << testing::PrintToString(wishedNotes) << ", proposed "
              << testing::PrintToString(outcome.memory.proposedLines) << ", exam " << outcome.examGrade
              << (outcome.won ? ", won " : ", lost ") << outcome.domainStars << "+" << outcome.typeStars << " on day "
              << outcome.day << "\n";
    return outcome;
}

class Year : public LevelTest {
protected:
    static Outcome playAs(const Player& player) { return years::playAs(player, persona(), difficulty()); }

    static void expectDefeat(const Player& player, std::string_view cause) {
        const Outcome outcome = playAs(player);
        EXPECT_FALSE(outcome.won);
        EXPECT_THAT(outcome.text, HasSubstr(std::string(cause)));
    }
};

auto always(Answer answer) {
    return [answer](const Memory&) { return answer; };
}

auto onlyEasiest(bool (*suits)(const Place&)) {
    return [suits](const Memory& memory) { return std::vector{easiest(memory, suits)}; };
}

class EveryYear : public Year {};
INSTANTIATE_TEST_SUITE_P(Play, EveryYear, everyPersonaAt(EASY, MEDIUM, HARD), LevelTest::nameOf);

/// Whether some report rose by less than the most that full gauges give: a sign that not everything could be done.
bool gaveSomethingUp(const Memory& memory) {
    double previous = memory.grade;
    for (const double report : memory.reports) {
        if (report < std::min(20.0, previous + 2) - 0.05) return true;
        previous = report;
    }
    return false;
}

TEST_P(EveryYear, CarefulPlanningWinsButNotEverythingAndWorkWithoutRestLosesHard) {
    const Outcome planner = playAs({.spendDay = planWell, .wishes = dreamToSafe});
    EXPECT_TRUE(planner.won) << planner.text;
    EXPECT_EQ(planner.domainStars, 3);
    EXPECT_TRUE(gaveSomethingUp(planner.memory));

    const Outcome restless = playAs({.spendDay = neverRest, .wishes = dreamToSafe});
    EXPECT_LT(restless.examGrade, planner.examGrade - 2);
    if (difficulty() == HARD) {
        EXPECT_FALSE(restless.won) << restless.text;
    }
}

TEST_P(EveryYear, AYearWithoutWorkFailsTheExam) {
    expectDefeat({.spendDay = planWithout({"Cours", "Réviser"}), .wishes = dreamToSafe}, "pas obtenu son bac");
}

// The later phases read the note again: the last report comes after the first phase, and finding out counts once
// complete. A student who holds a place and keeps at it is offered the better-ranked wish that was refused.
TEST_P(EveryYear, WorkingAfterTheFirstPhaseBringsABetterRankedWish) {
    // Holds the first proposal, then takes a better-ranked one or the same again, and keeps it against a worse one.
    const auto holdTheFirst = [](const Memory& memory) {
        if (memory.proposals == 0) return Answer::YES_BUT;
        return memory.proposedLines.back() <= memory.proposedLines.front() ? Answer::YES : Answer::NO_BUT;
    };
    const Outcome working =
        playAs({.spendDay = wishLate(true), .wishes = justBeyondTheReports, .answer = holdTheFirst});
    EXPECT_GT(working.memory.proposals, 1);
    EXPECT_EQ(working.memory.proposedLines.back(), 0) << "the first wish came after the first phase";
    // The aim is in a liked domain, which wins Hard only in the favourite one.
    EXPECT_EQ(working.won, difficulty() != HARD || working.memory.wished.front().winsHard()) << working.text;

    const Outcome resting =
        playAs({.spendDay = wishLate(false), .wishes = justBeyondTheReports, .answer = holdTheFirst});
    EXPECT_THAT(resting.memory.proposedLines, testing::Not(testing::Contains(0)));
    EXPECT_LT(resting.memory.reports.back(), working.memory.reports.back());
}

TEST_P(EveryYear, DoingNothingLosesForWantOfAWish) {
    expectDefeat({.takesTutorial = false}, "Aucun vœu n’a été validé");
}

TEST_P(EveryYear, DriftingStillComesToOneEnd) {
    const auto seed = static_cast<unsigned>(persona().front() + persona().back()) * 3 + difficulty();
    const auto answer = [seed](const Memory& memory) { return static_cast<Answer>((seed + memory.proposals) % 4); };
    EXPECT_THAT(playAs({.spendDay = drift(seed), .wishes = dreamToSafe, .answer = answer}).text, HasSubstr(persona()));
}

constexpr std::string_view WINTER_HOLIDAYS = "Vacances d’hiver";
/// The file is left until this day, and then the student does nothing else: begun this late, it takes longer than
/// the eight days before the winter holidays, which break it off.
constexpr int FILE_BEGUN_ON = 160;
/// The student cannot be back at work before the second day after a holiday, and the glow comes once it has idled two
/// more: four days, and up to two more as a calendar that turns a page each second shows them at 900 ms a day. The
/// bubble comes once those before it in the queue have been said, which on the faster calendars can take a week.
constexpr int GLOWS_WITHIN_DAYS = 6;
constexpr int SAID_WITHIN_DAYS = 12;

/// What a year showed once the winter holidays were over.
struct AfterTheHolidays {
    int lastHolidayDay = -1;
    std::optional<double> fileWhenBack;  ///< From the game's model, to check that the file was indeed broken off.
    std::optional<int> glowedOn;         ///< The first day on which the file's box glowed.
    std::optional<Said> recall;          ///< The first bubble after the holidays that speaks of the file left off.
};

double completionOf(const headless::GameState& model, std::string_view activity) {
    for (const auto& shown : model.activities) {
        if (shown.name == activity) return shown.completion.value_or(0);
    }
    return 0;
}

bool recallsTheFile(const Said& said) {
    return said.text.find("dossier") != std::string::npos && said.text.find("attend") != std::string::npos;
}

// A holiday stops the file with everything else, and a player who does not see it may leave it there: a bubble and
// a glow call them back to it within days, and say nothing to one who went back to work at once.
TEST_P(EveryYear, AFileBrokenOffByTheHolidaysIsRecalledOnlyToAStudentLeftIdle) {
    for (const bool idles : {true, false}) {
        AfterTheHolidays seen;
        const auto beforeTheFile = planWithout({"Dossier"});
        const auto onlyTheFile = keepAt("Dossier");
        const auto fileFirst = planFirst("Dossier");
        const auto spendDay = [&](Seat& seat, const Memory& memory) {
            const Hud hud = seat.hud();
            if (hud.running == WINTER_HOLIDAYS) seen.lastHolidayDay = hud.day;
            if (seen.lastHolidayDay < 0)
                return hud.day < FILE_BEGUN_ON ? beforeTheFile(seat, memory) : onlyTheFile(seat, memory);
            // Looking at the calendar, a player sees the holidays end a little late: one who idles does nothing from
            // their start on, and one who works goes on trying.
            if (idles && !seen.glowedOn && seat.glows("Dossier")) seen.glowedOn = hud.day;
            if (hud.running != WINTER_HOLIDAYS && !seen.fileWhenBack)
                seen.fileWhenBack = completionOf(seat.model(), "Dossier");
            const auto recall = std::ranges::find_if(memory.said, [&seen](const Said& said) {
                return said.day > seen.lastHolidayDay && recallsTheFile(said);
            });
            if (!seen.recall && recall != memory.said.end()) seen.recall = *recall;
            if (!idles || (seen.recall && seen.glowedOn)) fileFirst(seat, memory);
        };
        playAs({.spendDay = spendDay, .wishes = dreamToSafe});
        ASSERT_TRUE(seen.fileWhenBack);
        ASSERT_GT(*seen.fileWhenBack, 0) << "the file was not begun before the holidays";
        ASSERT_LT(*seen.fileWhenBack, 1) << "the file was done before the holidays";
        if (idles) {
            ASSERT_TRUE(seen.glowedOn && seen.recall) << "left idle after the holidays, and not recalled";
            EXPECT_LE(*seen.glowedOn - seen.lastHolidayDay, GLOWS_WITHIN_DAYS);
            EXPECT_LE(seen.recall->day - seen.lastHolidayDay, SAID_WITHIN_DAYS);
        } else {
            EXPECT_FALSE(seen.recall) << "back at work, and recalled on day " << seen.recall->day;
        }
    }
}

class EasyYear : public Year {};
INSTANTIATE_TEST_SUITE_P(Play, EasyYear, everyPersonaAt(EASY), LevelTest::nameOf);

// From a lower grade, even a careful year cannot lift the mean enough for the exam.
TEST_P(EasyYear, PlanningWinsFromALowAndTheHighestGrade) {
    for (const int grade : {9, 17}) {
        const Outcome outcome = playAs({.spendDay = planWell, .wishes = dreamToSafe, .grade = grade});
        EXPECT_TRUE(outcome.won) << grade << ": " << outcome.text;
    }
}

TEST_P(EasyYear, FollowingTheHintsLateWins) {
    const Outcome outcome = playAs({.spendDay = followHints, .wishes = asAdvised});
    EXPECT_TRUE(outcome.won) << outcome.text;
}

TEST_P(EasyYear, WishingOnlyBeyondOnesNoteLoses) {
    const auto tooHigh = [](const Memory& memory) { return std::vector{easiest(memory, &Place::isDream)}; };
    expectDefeat({.spendDay = planWell, .wishes = tooHigh, .grade = 10}, "trop sélectifs");
}

/// The line of the best-ranked wish that was ever proposed, from 0 at the top; past the list when none was.
int bestProposed(const Memory& memory) {
    return memory.proposedLines.empty() ? static_cast<int>(memory.wished.size())
                                        : std::ranges::min(memory.proposedLines);
}

/// Registering, and so making wishes and the file, from these days on: a fortnight apart, the last close to the list's
/// closing. 175 is the last day of the winter holidays, so that start registers on the first day back.
constexpr std::array LATE_STARTS = {145, 160, 175, 190};
/// How far a careful year's bac moves between starts that cost the same: from days 140, 141 and 142, all registered
/// before any cost of lateness, the bacs of one persona differ by up to 0.3. A hundredth more for the shown rounding.
constexpr double SCRIPTED_NOISE = 0.3 + 0.01;

std::string_view nameOf(Difficulty difficulty) {
    constexpr std::array<std::string_view, 4> NAMES = {"", "Easy", "Medium", "Hard"};
    return NAMES[difficulty];
}

std::string difficultyName(const testing::TestParamInfo<Difficulty>& level) {
    return std::string(nameOf(level.param));
}

/// Every persona in one test, for the mean over them.
class LateRegistration : public testing::TestWithParam<Difficulty> {};
INSTANTIATE_TEST_SUITE_P(Play, LateRegistration, testing::Values(EASY, MEDIUM, HARD), difficultyName);

// Registration, and the wishes and the file that wait for it, may be begun late and cost in proportion: over the
// personas the bac falls at each later start, no persona gains more than the player's noise by waiting, none is
// offered a better-ranked wish, and even the latest start makes its wishes and wins Easy.
TEST_P(LateRegistration, CostsInProportionAndIsNoCliff) {
    std::array<double, LATE_STARTS.size()> bacSums{};
    for (const std::string& persona : PERSONAS) {
        std::vector<Outcome> outcomes;
        for (const int day : LATE_STARTS) {
            outcomes.push_back(playAs({.spendDay = registerFrom(day), .wishes = dreamToSafe}, persona, GetParam()));
            EXPECT_TRUE(outcomes.back().memory.wishesMade) << persona << " from day " << day;
        }
        for (std::size_t later = 0; later < LATE_STARTS.size(); ++later) {
            bacSums[later] += outcomes[later].examGrade;
            if (later == 0) continue;
            const Outcome& before = outcomes[later - 1];
            EXPECT_GE(bestProposed(outcomes[later].memory), bestProposed(before.memory))
                << persona << " from day " << LATE_STARTS[later];
            EXPECT_LE(outcomes[later].examGrade, before.examGrade + SCRIPTED_NOISE)
                << persona << " from day " << LATE_STARTS[later];
        }
        if (GetParam() == EASY) {
            EXPECT_TRUE(outcomes.back().won) << persona << ": " << outcomes.back().text;
        }
    }
    for (std::size_t later = 1; later < LATE_STARTS.size(); ++later) {
        EXPECT_LT(bacSums[later], bacSums[later - 1]) << "mean bac from day " << LATE_STARTS[later];
    }
}

/// Whether a wish ranked above the first proposal was proposed afterwards, which only a later phase can do.
bool aBetterRankedWishCame(const Memory& memory) {
    return std::ranges::any_of(memory.proposedLines,
                               [&memory](int line) { return line < memory.proposedLines.front(); });
}

/// Follows the Journal to the letter, holds its first proposal with « Oui, mais », and then works on or rests.
Player holdingOn(bool worksOn) {
    return {
        .spendDay = holdOn(worksOn), .wishes = asTheJournalAdvises, .answer = holdForBetter, .readsTheJournal = true};
}

// The game tells the student that a wish refused now may come later if the grades rise. For one who wishes as the
// Journal advises, up a ladder of four, and holds the first proposal, that must come true in a third to a half of the
// years when working on, and clearly less often when resting; work never makes it less likely.
TEST(EveryPersonaAndLevel, HoldingAPlaceAndWorkingOnBringsABetterRankedWishInAThirdToAHalfOfTheYears) {
    int working = 0, resting = 0;
    for (const Difficulty difficulty : {EASY, MEDIUM, HARD}) {
        for (const std::string& persona : PERSONAS) {
            const std::string year = persona + " " + std::string(nameOf(difficulty));
            const Outcome worker = playAs(holdingOn(true), persona, difficulty);
            const Outcome rester = playAs(holdingOn(false), persona, difficulty);
            ASSERT_FALSE(worker.memory.proposedLines.empty()) << year << ": " << worker.text;
            ASSERT_FALSE(rester.memory.proposedLines.empty()) << year << ": " << rester.text;
            // Up to the first proposal the two play alike, and the ladder goes down from the dream to the safe wish.
            EXPECT_EQ(worker.memory.wished, rester.memory.wished) << year;
            std::vector<int> ladder;
            for (const Place& place : worker.memory.wished) ladder.push_back(place.requiredNote);
            EXPECT_EQ(ladder.size(), 4U) << year;
            EXPECT_TRUE(std::ranges::is_sorted(ladder, std::greater<>())) << year;
            EXPECT_EQ(worker.memory.proposedLines.front(), rester.memory.proposedLines.front()) << year;
            const bool workPaid = aBetterRankedWishCame(worker.memory);
            const bool restPaid = aBetterRankedWishCame(rester.memory);
            EXPECT_TRUE(workPaid || !restPaid) << year << ": resting paid and working did not";
            working += workPaid ? 1 : 0;
            resting += restPaid ? 1 : 0;
            std::cout << year << ": first proposal on line " << worker.memory.proposedLines.front() << ", working "
                      << (workPaid ? "better" : "same") << ", resting " << (restPaid ? "better" : "same") << "\n";
        }
    }
    std::cout << "a better-ranked wish came in " << working << " of 24 years working on, " << resting << " resting\n";
    EXPECT_GE(working, 8);
    EXPECT_LE(working, 12);
    EXPECT_LE(resting, working / 2);
}

class HardYear : public Year {};
INSTANTIATE_TEST_SUITE_P(Play, HardYear, everyPersonaAt(HARD), LevelTest::nameOf);

TEST_P(HardYear, FollowingTheHintsLateLosesEvenWithTheBestWishes) {
    const Outcome outcome = playAs({.spendDay = followHints, .wishes = dreamToSafe});
    EXPECT_FALSE(outcome.won) << outcome.text;
    EXPECT_TRUE(outcome.memory.wishesMade);
}

// The other endings are worded alike for everyone, so one girl and one boy play them.
class Ending : public Year {};
INSTANTIATE_TEST_SUITE_P(Play, Ending, testing::Combine(testing::Values("Telisse", "Kolan"), testing::Values(HARD)),
                         LevelTest::nameOf);

TEST_P(Ending, Renouncing) {
    expectDefeat({.spendDay = planWell, .wishes = dreamToSafe, .answer = always(Answer::RENOUNCE)}, "a renoncé");
}

TEST_P(Ending, RefusingEverything) {
    expectDefeat({.spendDay = planWell, .wishes = dreamToSafe, .answer = always(Answer::NO_BUT)}, "a refusé");
}

TEST_P(Ending, FailingTheExamWithAPlace) {
    expectDefeat({.spendDay = planWithout({"Cours", "Réviser"}), .wishes = dreamToSafe, .grade = 9},
                 "pas obtenu son bac");
}

TEST_P(Ending, SendingNoFile) {
    const auto selective = onlyEasiest([](const Place& place) { return place.winsHard(); });
    expectDefeat({.spendDay = planWithout({"Dossier"}), .wishes = selective}, "presque vide");
}

TEST_P(Ending, SettlingForAnotherDomain) {
    const auto elsewhere = onlyEasiest([](const Place& place) { return place.domainStars == 2; });
    expectDefeat({.spendDay = planWell, .wishes = elsewhere}, "ce domaine ne suffit pas");
}

TEST_P(Ending, SettlingForAnotherFormationType) {
    const auto otherType =
        onlyEasiest([](const Place& place) { return place.domainStars == 3 && place.typeStars == 1; });
    expectDefeat({.spendDay = planWell, .wishes = otherType}, "ce type de formation");
}

TEST_P(Ending, HoldingAPlaceAndFinishingOnesResearchLateBringsTheDream) {
    const auto spendDay = [](Seat& seat, const Memory& memory) {
        memory.proposals == 0 ? planWithout({"Recherches", "Réviser"})(seat, memory) : planWell(seat, memory);
    };
    // Holds every place until the dream, on the top line, is proposed, and takes that one.
    const auto holdUntilTheDream = [](const Memory& memory) {
        return memory.proposedLines.back() == 0 ? Answer::YES : Answer::YES_BUT;
    };
    const Outcome outcome =
        playAs({.spendDay = spendDay, .wishes = dreamToSafe, .answer = holdUntilTheDream, .grade = 17});
    EXPECT_GT(outcome.memory.proposals, 1);
    EXPECT_EQ(outcome.school, dreamToSafe(outcome.memory).front().school);
}

// A student who never works but finds out about everything goes from a grade of 15 to a note of 15 - 4.5 + 2, rounded
// down to 12, at the first phase, and to 15 - 6 + 2 = 11 once the last report is in: the place held at 12 is never
// offered again, and it is the held place that wins.
TEST_P(Ending, HoldingAPlaceToTheEnd) {
    const auto justInReach = [](const Memory& memory) {
        return std::vector{easiest(memory, &Place::isDream),
                           easiest(memory, [](const Place& place) { return place.requiredNote == 12; })};
    };
    const Outcome outcome = playAs({.spendDay = planWithout({"Cours", "Réviser"}),
                                    .wishes = justInReach,
                                    .answer = always(Answer::YES_BUT),
                                    .grade = 15});
    EXPECT_TRUE(outcome.won);
    EXPECT_THAT(outcome.text, HasSubstr("la place gardée"));
}

}  // namespace
}  // namespace velmora::years

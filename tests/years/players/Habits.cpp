/*
 * Builds the decisions of scripted players: how to spend a day, which places to wish for and how
 * to answer a proposal. The daily habits read the Hud and the Memory and mostly end in plan, which
 * puts rest before duties, or directly in takeUp, which makes the choice on screen. Habits with a
 * setting are returned as functions that carry it. The choosers of wishes only read the Memory and
 * return places with the most wanted first.
 */
#include "years/players/Habits.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

#include "years/Advice.h"
#include "years/players/Seat.h"

namespace velmora::years::habits {

namespace {

using Names = std::vector<std::string_view>;

/// A sixth of the gauge: fifty of its three hundred.
constexpr double LOW_ENERGY = 1.0 / 6;
constexpr double LOW_MOOD = 0.15;
constexpr int DAYS_BETWEEN_LOOKS = 4;

/// Errands first: they have seasons, and work has not.
constexpr std::array<std::string_view, 9> DUTIES = {
    "Inscription", "Vœux", "Conseillère", "Salon", "Portes ouvertes", "Dossier", "Recherches", "Cours", "Réviser"};

/// What a student who holds a place leaves off when resting.
const Names WORK = {"Cours", "Réviser", "Recherches"};

/// A word of each task's title, and the activity that it calls for.
constexpr std::pair<std::string_view, std::string_view> TASK_WORDS[] = {
    {"Cours", "Cours"},    {"Réviser", "Réviser"}, {"conseillère", "Conseillère"}, {"recherches", "Recherches"},
    {"salon", "Salon"},    {"vœux", "Vœux"},       {"inscription", "Inscription"}, {"portes", "Portes ouvertes"},
    {"dossier", "Dossier"}};

/// Sleeping or having fun by choice, which a holiday is not.
bool isResting(const Hud& hud, const Timetable& timetable) {
    return timetable.isChoice(hud.running) && timetable.categoryOf(hud.running) == "MORAL";
}

/// Turns to the first of the activities that is open, and closes what it opened to look. False when none is open.
bool takeUp(Seat& seat, const Hud& hud, const Names& activities) {
    // Looking may leave a category open, so it is closed whether or not something was chosen. An
    // activity that is already running is not chosen again but still counts as taken up.
    const std::optional<std::string> open = seat.firstOffered(activities);
    if (open && *open != hud.running) seat.choose(*open);
    seat.closeCategory();
    return open.has_value();
}

// Activities are erased after the reordering, so leaving one out wins over putting it first. The
// partition is stable, which keeps the other duties in their order; a name that is not among the
// duties changes nothing.
Names dutiesLeft(const Memory& memory, const Names& leftOut, std::string_view first = "") {
    Names duties(DUTIES.begin(), DUTIES.end());
    if (!first.empty())
        std::stable_partition(duties.begin(), duties.end(), [first](auto duty) { return duty == first; });
    if (memory.wishesMade) std::erase(duties, "Vœux");
    for (const std::string_view activity : leftOut) std::erase(duties, activity);
    return duties;
}

void plan(Seat& seat, const Memory& memory, const Names& leftOut, std::string_view first = "") {
    const Hud hud = seat.hud();
    // Chosen rest is left to run. Without this, the next call would find the gauge just above its
    // limit and send the student back to work.
    if (isResting(hud, memory.timetable)) return;
    // Energy comes before mood. When no resting activity is open, takeUp returns false and the
    // student goes on to the next need, and at last to the duties.
    if (hud.energy < LOW_ENERGY && takeUp(seat, hud, {"Dormir"})) return;
    if (hud.mood < LOW_MOOD && takeUp(seat, hud, {"Sortir", "Sport"})) return;
    takeUp(seat, hud, dutiesLeft(memory, leftOut, first));
}

/// The admission note that the reports shown so far give, before S'INFORMER is complete.
int noteOfTheReports(const Memory& memory) {
    if (memory.reports.empty()) throw std::runtime_error("no report yet");
    double sum = 0;
    for (const double report : memory.reports) sum += report;
    const double mean = sum / static_cast<double>(memory.reports.size());
    // Stretches the distance between the mean and the grade by half, then drops the fraction. A
    // grade of 10 with reports of 11 and 12 has a mean of 11.5 and gives 12.25, so 12.
    return static_cast<int>(memory.grade + 1.5 * (mean - memory.grade));
}

}  // namespace

void planWell(Seat& seat, const Memory& memory) {
    plan(seat, memory, {});
}

std::function<void(Seat&, const Memory&)> wishLate(bool worksOnceProposed) {
    return [worksOnceProposed](Seat& seat, const Memory& memory) {
        // The list closes a few days after the second report: the wishes come before anything else.
        if (memory.reports.size() >= 2 && !memory.wishesMade && takeUp(seat, seat.hud(), {"Vœux"})) return;
        // Reached also when the wishes are due but Vœux is not open; the day is then planned as
        // usual. Before the second report and any proposal, both Vœux and Recherches are left out.
        Names leftOut;
        if (memory.reports.size() < 2) leftOut.emplace_back("Vœux");
        if (memory.proposals == 0) leftOut.emplace_back("Recherches");
        if (!worksOnceProposed && memory.proposals > 0) leftOut.insert(leftOut.end(), WORK.begin(), WORK.end());
        plan(seat, memory, leftOut);
    };
}

void neverRest(Seat& seat, const Memory& memory) {
    // Goes past plan, and with it past the checks on energy and mood.
    takeUp(seat, seat.hud(), dutiesLeft(memory, {}));
}

std::function<void(Seat&, const Memory&)> planWithout(Names activities) {
    // The list is moved into the function, but its entries are only views, so the text behind them
    // must outlive that function.
    return [leftOut = std::move(activities)](Seat& seat, const Memory& memory) { plan(seat, memory, leftOut); };
}

std::function<void(Seat&, const Memory&)> planFirst(std::string_view activity) {
    return [activity](Seat& seat, const Memory& memory) { plan(seat, memory, {}, activity); };
}

std::function<void(Seat&, const Memory&)> keepAt(std::string_view activity) {
    return [activity](Seat& seat, const Memory& /*memory*/) { takeUp(seat, seat.hud(), {activity}); };
}

std::function<void(Seat&, const Memory&)> registerFrom(int day) {
    return [day](Seat& seat, const Memory& memory) {
        // The day itself is included: with 10, Inscription is left out on day 9 and allowed on day
        // 10.
        plan(seat, memory, seat.hud().day < day ? Names{"Inscription"} : Names{});
    };
}

std::function<void(Seat&, const Memory&)> holdOn(bool keepsWorking) {
    return [keepsWorking](Seat& seat, const Memory& memory) {
        plan(seat, memory, keepsWorking || memory.proposals == 0 ? Names{} : WORK);
    };
}

void followHints(Seat& seat, const Memory& /*memory*/) {
    const Hud hud = seat.hud();
    // Acts on days that are multiples of four and lets the others pass.
    if (hud.day % DAYS_BETWEEN_LOOKS != 0) return;
    if (const auto glowing = seat.followHighlight()) return seat.choose(*glowing);
    // A highlight is followed even when something is running; the checklist is read only for an
    // idle student.
    if (!hud.running.empty()) return;
    Names wanted;
    for (const std::string& title : seat.readChecklist()) {
        // The search respects case, and the first entry of the table found in the title wins.
        // Tasks keep the order of the checklist, so takeUp gets the first one that is open.
        const auto* task = std::find_if(std::begin(TASK_WORDS), std::end(TASK_WORDS), [&title](const auto& candidate) {
            return title.find(candidate.first) != std::string::npos;
        });
        if (task == std::end(TASK_WORDS)) throw std::runtime_error("no activity answers the task " + title);
        wanted.push_back(task->second);
    }
    takeUp(seat, hud, wanted);
}

std::function<void(Seat&, const Memory&)> drift(unsigned seed) {
    // The generator lives inside the function and moves on with each call, hence mutable. The same
    // seed replays the same choices, as long as the game offers the same ones. About half the
    // calls do nothing.
    return [random = std::mt19937(seed)](Seat& seat, const Memory& memory) mutable {
        const Hud hud = seat.hud();
        const std::vector<std::string>& choices = memory.timetable.choices();
        if (random() % 2 == 0) takeUp(seat, hud, {choices[random() % choices.size()]});
    };
}

Place easiest(const Memory& memory, const std::function<bool(const Place&)>& suits) {
    const Place* best = nullptr;
    for (const Place& place : memory.places) {
        // The strict comparison leaves a tie to the place listed first.
        if (suits(place) && (!best || place.requiredNote < best->requiredNote)) best = &place;
    }
    if (!best) throw std::runtime_error("no place suits");
    return *best;
}

std::vector<Place> dreamToSafe(const Memory& memory) {
    return {easiest(memory, &Place::isDream), easiest(memory, &Place::winsHard),
            easiest(memory, [](const Place& place) { return place.domainStars >= 2; })};
}

std::vector<Place> justBeyondTheReports(const Memory& memory) {
    const int note = noteOfTheReports(memory);
    const Place hardWin = easiest(memory, &Place::winsHard);
    const Place safe = easiest(memory, [](const Place& place) { return place.domainStars >= 2; });
    using Suits = std::function<bool(const Place&)>;
    // The two fallback wishes are excluded so that the aim cannot repeat one of them.
    const auto beyondBy = [&](int points, const Suits& suits) {
        return Suits([=, &hardWin, &safe](const Place& place) {
            return suits(place) && place.requiredNote == note + points && place != hardWin && place != safe;
        });
    };
    const auto liked = [](const Place& place) { return place.domainStars >= 2; };
    // Finding out adds two points, and the last report a little more or less.
    for (const Suits& aim :
         {beyondBy(1, &Place::winsHard), beyondBy(1, liked), beyondBy(2, &Place::winsHard), beyondBy(2, liked)}) {
        // easiest throws when nothing suits, so each aim is tested before it is used.
        if (std::any_of(memory.places.begin(), memory.places.end(), aim)) return {easiest(memory, aim), hardWin, safe};
    }
    throw std::runtime_error("no place lies just beyond a note of " + std::to_string(note));
}

std::vector<Place> asAdvised(const Memory& memory) {
    std::vector<Place> named = memory.places;
    std::erase_if(named, [&memory](const Place& place) {
        // Drops places in domains of one star and those whose school's name stands in no message.
        return place.domainStars == 1 || memory.messages.find(place.school) == std::string::npos;
    });
    const auto appeal = [](const Place& place) {
        return std::tuple(place.domainStars, place.typeStars, place.requiredNote);
    };
    // Sorts from most to least appealing: domain stars, then type stars, then the higher required
    // note. As the best place of a school comes first, the loop below keeps that one and skips the
    // rest.
    std::stable_sort(named.begin(), named.end(), [&](const Place& a, const Place& b) { return appeal(a) > appeal(b); });
    std::vector<Place> onePerSchool;
    for (const Place& place : named) {
        const auto sameSchool = [&place](const Place& other) { return other.school == place.school; };
        if (std::none_of(onePerSchool.begin(), onePerSchool.end(), sameSchool)) onePerSchool.push_back(place);
    }
    return onePerSchool;
}

std::vector<Place> asTheJournalAdvises(const Memory& memory) {
    std::vector<Place> wishes;
    for (const std::string_view advice : ADVICE) {
        const auto line = std::ranges::find_if(memory.journal,
                                               [advice](const std::string& said) { return said.starts_with(advice); });
        if (line == memory.journal.end()) throw std::runtime_error("the Journal never said " + std::string(advice));
        const std::vector<Place> named = placesNamedBy(memory.places, *line);
        // A line of advice must point to exactly one place; none or several would leave the wish
        // open to chance.
        if (named.size() != 1) throw std::runtime_error(std::to_string(named.size()) + " places answer " + *line);
        wishes.push_back(named.front());
    }
    return wishes;
}

Answer holdForBetter(const Memory& memory) {
    // The first proposed line is taken as the held one and the last as the new offer, so the list
    // must not be empty.
    const int held = memory.proposedLines.front();
    const int offered = memory.proposedLines.back();
    if (memory.proposals == 0 || offered == held) return Answer::YES_BUT;
    return offered < held ? Answer::YES : Answer::NO_BUT;
}

}  // namespace velmora::years::habits

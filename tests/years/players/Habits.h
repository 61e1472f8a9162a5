#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "years/players/Player.h"

/// The habits that scripted players are made of.
namespace velmora::years::habits {

// Ways of spending the days. All of them open the form once it is there.

/// Does each errand when its season opens, works the rest of the time, and rests just before a gauge runs out.
void planWell(Seat& seat, const Memory& memory);
void neverRest(Seat& seat, const Memory& memory);
/// Plans well, but leaves these activities out.
std::function<void(Seat&, const Memory&)> planWithout(std::vector<std::string_view> activities);
/// Plans well, but takes up this activity before every other errand whenever it is open.
std::function<void(Seat&, const Memory&)> planFirst(std::string_view activity);
/// Keeps the student at this activity whenever it is open, and does nothing else, not even rest.
std::function<void(Seat&, const Memory&)> keepAt(std::string_view activity);
/// Plans well, but leaves Inscription, and so the wishes and the Dossier that wait for it, until this day.
std::function<void(Seat&, const Memory&)> registerFrom(int day);
/// Plans well, but makes its wishes only once the second report is out, so as to aim just beyond it, and leaves
/// Recherches until the first proposal. From then on, works on and finds out, or without `worksOnceProposed` does
/// neither.
std::function<void(Seat&, const Memory&)> wishLate(bool worksOnceProposed);
/// Plans well until a place is held. From then on, works on and finishes finding out, or without `keepsWorking`
/// rests instead.
std::function<void(Seat&, const Memory&)> holdOn(bool keepsWorking);
/// Looks up every few days, and then does what glows or, failing that, the first task of the checklist.
void followHints(Seat& seat, const Memory& memory);
/// Picks any open activity every few days.
std::function<void(Seat&, const Memory&)> drift(unsigned seed);

// Ways of choosing wishes.

/// The easiest place that suits.
Place easiest(const Memory& memory, const std::function<bool(const Place&)>& suits);

/// The dream, a place that wins Hard, and one that is open to all.
std::vector<Place> dreamToSafe(const Memory& memory);
/// A place that wins Hard (failing that, in a liked domain) and needs a point or two more than the note that the
/// reports shown so far give, then a place that wins Hard and one that is open to all.
std::vector<Place> justBeyondTheReports(const Memory& memory);
/// The same, among the schools that the messages have named so far.
std::vector<Place> asAdvised(const Memory& memory);
/// The places that the Journal's lines of advice name, in the order that they advise: the dream, the ambitious rung,
/// the solid wish, the safe one. Needs a player who reads the Journal.
std::vector<Place> asTheJournalAdvises(const Memory& memory);

// Ways of answering a proposal.

/// « Oui, mais » to the first proposal and to the held place again, « Oui » to a better-ranked one, « Non, mais » to a
/// worse-ranked one.
Answer holdForBetter(const Memory& memory);

}  // namespace velmora::years::habits

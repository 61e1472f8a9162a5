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
/// Looks up every few days, and then does what glows or, failing that, the first task of the checklist.
void followHints(Seat& seat, const Memory& memory);
/// Picks any open activity every few days.
std::function<void(Seat&, const Memory&)> drift(unsigned seed);

// Ways of choosing wishes.

/// The easiest place that suits.
Place easiest(const Memory& memory, const std::function<bool(const Place&)>& suits);

/// The dream, a place that wins Hard, and one that is open to all.
std::vector<Place> dreamToSafe(const Memory& memory);
/// The same, among the schools that the messages have named so far.
std::vector<Place> asAdvised(const Memory& memory);

}  // namespace velmora::years::habits

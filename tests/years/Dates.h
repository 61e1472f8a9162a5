#pragma once

#include <string>
#include <vector>

#include "years/ScriptCalls.h"

namespace velmora::years {

/// Every date that a text of the script gives and that is not, as the dashboard writes it, the day that it stands for;
/// and every task of the dashboard that ends on another day than the close of the errand or list that a text dates.
/// What a date stands for is found by what its sentence and its title name, or failing that its text: the file, the
/// registration, the list of wishes, their order, a report, a phase, the exam... and when each of them falls is read
/// from the script's own events. A day with a month must name something; a month alone is checked when it does.
std::vector<std::string> misdated(const std::vector<ScriptCall>& calls);

}  // namespace velmora::years

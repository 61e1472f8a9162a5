#pragma once

#include "ruxa/Component.h"

namespace velmora {

/// The date and the pace of the running level.
struct Calendar final : ruxa::Component {
    Calendar(int days, int dayLength) : millisecondsPerDay(dayLength), nbDays(days) {}

    int currentDay = 0;  ///< The day about to be played.
    int millisecondsPerDay;
    int nbDays;  ///< For information: only LEVEL_END ends the year.
};

}  // namespace velmora

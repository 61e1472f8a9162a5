#include "util/GAStatistics.h"

#include <array>

#include "platform/ports/PagePort.h"

namespace velmora {

void GAStatistics::setData(std::string_view profile, std::uint32_t difficulty) {
    profile_ = profile;
    difficulty_ = difficulty;
}

void GAStatistics::sendStatistics(bool victory) const {
    constexpr std::array DIFFICULTIES{"ERROR", "Niveau Débutant", "Niveau Moyen", "Niveau Expert"};

    if (!page_.isAvailable()) return;
    const char* difficulty = DIFFICULTIES[difficulty_ < DIFFICULTIES.size() ? difficulty_ : 0];
    page_.call("sendResult", {profile_, difficulty, victory ? "Victoire" : "Défaite"});
}

}  // namespace velmora

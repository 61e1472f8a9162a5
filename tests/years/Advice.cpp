/*
 * Weighs a place's stars against a difficulty, and picks out the places that a line of text
 * mentions; neither keeps any state.
 */
#include "years/Advice.h"

#include <array>

namespace velmora::years {

namespace {

// Without " (" the find gives npos and the whole text is kept; "BTS (2 ans)" gives "BTS".
std::string_view shortName(std::string_view formationType) {
    return formationType.substr(0, formationType.find(" ("));
}

}  // namespace

bool winsAt(Difficulty difficulty, const Place& place) {
    struct Least {
        int domainStars, typeStars;
    };
    // Indexed by Difficulty, which starts at 1, so the first entry is filler; HARD asks for 3
    // domain stars and 2 type stars.
    constexpr std::array<Least, 4> LEAST = {{{}, {1, 1}, {2, 1}, {3, 2}}};
    return place.domainStars >= LEAST[difficulty].domainStars && place.typeStars >= LEAST[difficulty].typeStars;
}

std::vector<Place> placesNamedBy(const std::vector<Place>& places, std::string_view line) {
    std::vector<Place> named;
    for (const Place& place : places) {
        const bool names = line.find(place.school) != std::string_view::npos &&
                           line.find(place.domain) != std::string_view::npos &&
                           line.find(shortName(place.formationType)) != std::string_view::npos;
        if (names) named.push_back(place);
    }
    return named;
}

}  // namespace velmora::years

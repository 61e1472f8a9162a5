/*
 * Maps names in the code to the ids under which sound effects are known. The values follow several
 * styles, such as sound_clic, bacOk and TUTO_THEME, so an id can't be derived from its constant's
 * name and has to be taken from here.
 */
#pragma once

#include <string_view>

namespace velmora {

/// The ids of the sound effects. A screen's music has the name of its game state instead.
struct Sounds {
    static constexpr std::string_view SOUND_CLICK = "sound_clic";
    static constexpr std::string_view SOUND_BULLE = "sound_bulle";
    static constexpr std::string_view SOUND_ANIMATE_IN = "sound_animate_in";
    static constexpr std::string_view SOUND_ANIMATE_OUT = "sound_animate_out";
    static constexpr std::string_view SOUND_JAUGE_100 = "sound_jauge_100";
    // The energy sounds come in pairs ending in _f and _m, so the caller has to pick one of the
    // two; the mood sound below has a single form.
    static constexpr std::string_view SOUND_JAUGE_ENERGY_100_F = "sound_jauge_energy_100_f";
    static constexpr std::string_view SOUND_JAUGE_ENERGY_100_M = "sound_jauge_energy_100_m";
    static constexpr std::string_view SOUND_JAUGE_ENERGY_0_F = "sound_jauge_energy_0_f";
    static constexpr std::string_view SOUND_JAUGE_ENERGY_0_M = "sound_jauge_energy_0_m";
    static constexpr std::string_view SOUND_JAUGE_MORAL_0 = "sound_jauge_moral_0";
    static constexpr std::string_view SOUND_BAC_OK = "bacOk";
    // The text is bacNoOk although the constant ends in KO.
    static constexpr std::string_view SOUND_BAC_KO = "bacNoOk";
    // Equal to the text of GameActions::CHECKLIST_WARNING; changing one does not change the other.
    static constexpr std::string_view SOUND_CHECKLIST_WARNING = "CHECKLIST_WARNING";
    static constexpr std::string_view SOUND_CHECKLIST_ADDEVENT = "CHECKLIST_ADDEVENT";
    static constexpr std::string_view SOUND_TUTO_THEME = "TUTO_THEME";

    // Reserved: nothing plays them.
    static constexpr std::string_view SOUND_JAUGE_ENERGY_0 = "sound_jauge_energy_0";
    // Unlike the energy sounds above, these values drop the SOUND_ prefix and keep capitals.
    static constexpr std::string_view SOUND_FULL_HP_F = "FULL_HP_F";
    static constexpr std::string_view SOUND_FULL_HP_M = "FULL_HP_M";
    static constexpr std::string_view SOUND_TUTO_ARROW = "TUTO_ARROW";
};

}  // namespace velmora

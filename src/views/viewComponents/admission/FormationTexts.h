#pragma once

#include <array>
#include <string_view>

namespace platform {
class Sprite;
}

namespace velmora {

struct FormationChoice;

/// The names of the three text fields that show a formation: its school, its type and its sector.
using FormationFields = std::array<std::string_view, 3>;

/// Those of a result row and of a wish line.
inline constexpr FormationFields LINE_FIELDS{"txt_university", "txt_formation", "txt_sector"};
/// Those of the windows.
inline constexpr FormationFields WINDOW_FIELDS{"etablissementLabel", "formationLabel", "domaineLabel"};

/// Writes the three labels of `choice` into `view`. One that the school does not know is left blank.
void showFormation(const platform::Sprite& view, const FormationChoice& choice,
                   const FormationFields& fields = LINE_FIELDS);

}  // namespace velmora

/*
 * Copies a student's details into named text fields of a sheet.
 */
#include "presentation/StudentProfile.h"

#include <array>

#include "simulation/components/Student.h"
#include "views/Fill.h"

namespace velmora {

void displayStudentProfile(const platform::Sprite& sheet, const Student& student) {
    constexpr std::array<std::string_view, 3> WISH_FIELDS = {"wishLabel1", "wishLabel2", "wishLabel3"};

    fill::text(sheet, "localisationLabel", student.currentLocalization);
    fill::text(sheet, "formationLabel", student.currentFormation);
    // Stops at the shorter of the two lists: with two domains, the third field keeps its old text,
    // and a fourth domain is not shown.
    for (std::size_t i = 0; i < WISH_FIELDS.size() && i < student.preferredDomains.size(); ++i) {
        fill::text(sheet, WISH_FIELDS[i], student.preferredDomains[i].label);
    }
}

}  // namespace velmora

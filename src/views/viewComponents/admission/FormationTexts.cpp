/*
 * Looks up the labels of a choice in its school's UniversityProxy and writes them to the named
 * fields, in the order school, type, sector. `choice.university` must not be null.
 */
#include "views/viewComponents/admission/FormationTexts.h"

#include "content/models/proxy/UniversityProxy.h"
#include "simulation/components/FormationChoice.h"
#include "views/Fill.h"

namespace velmora {

namespace {

// A null item gives an empty label, so the field is blanked and does not keep the text of an
// earlier choice.
std::string_view labelOf(const vo::Item* item) {
    return item ? item->label : std::string_view();
}

}  // namespace

void showFormation(const platform::Sprite& view, const FormationChoice& choice, const FormationFields& fields) {
    const UniversityProxy& school = *choice.university;
    fill::text(view, fields[0], school.getUniversity().label);
    fill::text(view, fields[1], labelOf(school.getFormationTypeById(choice.formationTypeId)));
    fill::text(view, fields[2], labelOf(school.getSectorById(choice.sectorId)));
}

}  // namespace velmora

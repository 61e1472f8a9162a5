/*
 * Reads which formation types each baccalaureate type gives access to, as a flat list of pairs,
 * and answers queries from it. idsIn puts the ids in lower case, so comparisons rely on lower case
 * throughout.
 */
#include "content/models/proxy/FormationFilterProxy.h"

#include <algorithm>

#include "constants/Assets.h"
#include "content/models/TableReading.h"
#include "platform/ports/TextPort.h"

namespace velmora {
namespace {

// Stands for every formation type in a row. It must stay in lower case to match what idsIn
// returns.
constexpr char ALL_FORMATION_TYPES[] = "all_formation_types";

bool isOffered(const std::vector<UniversityProxy>& schools, std::string_view formationTypeId) {
    return std::any_of(schools.begin(), schools.end(),
                       [&](const UniversityProxy& school) { return school.getFormationTypeById(formationTypeId); });
}

}  // namespace

FormationFilterProxy::FormationFilterProxy(const std::vector<UniversityProxy>& schools,
                                           const platform::XmlElement& table, const platform::TextPort& text)
    : text_(text) {
    for (const platform::XmlElement* row : table.childrenNamed("formationBacType")) {
        const std::vector<std::string> bacIds = tables::idsIn(text, *row, "bacTypeId");
        if (bacIds.empty()) tables::refuse(Assets::FORMATION_BAC, "error", "formation_bac without bacTypeId");

        for (const std::string& typeId : tables::idsIn(text, *row, "formationTypeId")) {
            const vo::FormationBac pair{bacIds.front(), typeId};
            // A repeated pair is kept once, so duplicate rows do no harm.
            if (holds(pair)) continue;
            // The wildcard is no real type and skips this check; any other type must be offered by
            // at least one school, or the build stops.
            if (typeId != ALL_FORMATION_TYPES && !isOffered(schools, typeId)) {
                tables::refuse(Assets::FORMATION_BAC, "formationTypeId not available", typeId, "for bacTypeId",
                               pair.bacId);
            }
            formationBacs_.push_back(pair);
        }
    }
}

bool FormationFilterProxy::checkFormationPerBacType(std::string_view bacType, std::string_view formationTypeId) const {
    const std::string bacId = text_.toLower(bacType);
    // Only the baccalaureate type is lower-cased here; the formation type must come in lower case.
    // With the pair {"s", "all_formation_types"}, "S" passes for any formation type, even one that
    // no school offers.
    return holds({bacId, ALL_FORMATION_TYPES}) || holds({bacId, std::string(formationTypeId)});
}

bool FormationFilterProxy::holds(const vo::FormationBac& pair) const {
    return std::find(formationBacs_.begin(), formationBacs_.end(), pair) != formationBacs_.end();
}

}  // namespace velmora

/*
 * Answers questions about several schools as if they were one offer. Questions about sectors and
 * formation types go through collect(), which puts them to each school and merges the answers by
 * id, while search() filters the schools themselves. Schools and records are handed out as
 * pointers that the catalogue does not own, so they are good only while the schools behind them
 * last.
 */
#include "presentation/admission/SchoolCatalogue.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "util/StringsUtils.h"

namespace velmora {

namespace {

// Together with the overload for pointers, lets collect() read lists of records and lists of
// pointers alike. Record is named at the call, so the kind of element alone picks the overload.
template <class Record>
const Record* addressOf(const Record& record) {
    return &record;
}

template <class Record>
const Record* addressOf(const Record* record) {
    return record;
}

/// The records that `recordsOf` gives for each school, without repeating an id.
template <class Record, class RecordsOf>
std::vector<const Record*> collect(const SchoolCatalogue::Schools& schools, RecordsOf recordsOf) {
    std::vector<const Record*> found;
    for (const UniversityProxy* school : schools) {
        for (const auto& each : recordsOf(*school)) {
            const Record* record = addressOf<Record>(each);
            const auto same = [record](const Record* other) { return other->id == record->id; };
            // The first school to offer an id supplies its record: from a, b in one school and b,
            // c in the next comes a, b, c, with b taken from the first.
            if (std::none_of(found.begin(), found.end(), same)) found.push_back(record);
        }
    }
    return found;
}

}  // namespace

SchoolCatalogue::FormationTypes SchoolCatalogue::getFormationTypes() const {
    return collect<vo::FormationType>(schools_, std::mem_fn(&UniversityProxy::getFormationTypes));
}

SchoolCatalogue::FormationTypes SchoolCatalogue::getFormationTypesPerSector(std::string_view sectorId) const {
    return collect<vo::FormationType>(
        schools_, [=](const auto& school) { return school.getFormationTypesPerSectorId(sectorId); });
}

const vo::FormationType* SchoolCatalogue::getFormationTypeById(std::string_view id) const {
    for (const UniversityProxy* school : schools_) {
        if (const auto* type = school->getFormationTypeById(id)) return type;
    }
    return nullptr;
}

SchoolCatalogue::Sectors SchoolCatalogue::getSectors() const {
    return collect<vo::Sector>(schools_, std::mem_fn(&UniversityProxy::getSectors));
}

SchoolCatalogue::Sectors SchoolCatalogue::getSectorsPerFormationType(std::string_view formationTypeId) const {
    return collect<vo::Sector>(
        schools_, [=](const auto& school) { return school.getSectorsPerFormationTypeId(formationTypeId); });
}

// Compares exactly, so two spellings count as two values, and an empty text is a value too.
// search() compares through StringsUtils instead.
std::vector<std::string> SchoolCatalogue::distinct(std::string vo::University::*field) const {
    std::vector<std::string> values;
    for (const UniversityProxy* school : schools_) {
        const std::string& value = school->getUniversity().*field;
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    return values;
}

SchoolCatalogue::Schools SchoolCatalogue::search(const SearchCriteria& criteria) const {
    const auto matches = [this](const std::string& wanted, const std::string& value) {
        return wanted.empty() || StringsUtils::isEqual(text_, wanted, value);
    };
    Schools found;
    std::copy_if(schools_.begin(), schools_.end(), std::back_inserter(found), [&](const UniversityProxy* school) {
        // The lookups by id serve as yes-or-no tests, null meaning that the school does not offer
        // it. With only a region given, the other three conditions hold for any school.
        return matches(criteria.universityType, school->getUniversity().type) &&
               matches(criteria.region, school->getUniversity().region) &&
               (criteria.sectorId.empty() || school->getSectorById(criteria.sectorId)) &&
               (criteria.formationTypeId.empty() || school->getFormationTypeById(criteria.formationTypeId));
    });
    return found;
}

}  // namespace velmora

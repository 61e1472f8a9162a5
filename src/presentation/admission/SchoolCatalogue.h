#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/models/proxy/UniversityProxy.h"

namespace velmora {

/// What a search asks for. An empty criterion lets everything through.
struct SearchCriteria {
    std::string universityType;
    std::string region;
    std::string formationTypeId;
    std::string sectorId;
};

/// What a list of schools offers, taken together. Each answer holds an id once, in the order of first appearance.
class SchoolCatalogue final {
public:
    using Schools = std::vector<const UniversityProxy*>;
    using FormationTypes = std::vector<const vo::FormationType*>;
    using Sectors = std::vector<const vo::Sector*>;

    explicit SchoolCatalogue(const platform::TextPort& text) : text_(text) {}

    void add(const UniversityProxy& school) { schools_.push_back(&school); }
    void remove(const UniversityProxy& school) { std::erase(schools_, &school); }

    FormationTypes getFormationTypes() const;
    FormationTypes getFormationTypesPerSector(std::string_view sectorId) const;
    /// Null when no school offers it.
    const vo::FormationType* getFormationTypeById(std::string_view id) const;
    Sectors getSectors() const;
    Sectors getSectorsPerFormationType(std::string_view formationTypeId) const;
    std::vector<std::string> getRegions() const { return distinct(&vo::University::region); }
    std::vector<std::string> getUniversityTypes() const { return distinct(&vo::University::type); }

    /// A school passes when it offers the sector and the formation type, even if not together.
    Schools search(const SearchCriteria& criteria) const;

private:
    std::vector<std::string> distinct(std::string vo::University::*field) const;

    const platform::TextPort& text_;
    Schools schools_;
};

}  // namespace velmora

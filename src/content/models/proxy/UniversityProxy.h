#pragma once

#include <string_view>
#include <vector>

#include "content/models/ContentTables.h"
#include "content/models/vo/University.h"

namespace velmora {

/// One school, with the formation types that it offers and the sectors that it offers them in. It never changes.
class UniversityProxy {
public:
    /// `name` is written as in the school table. Throws a ContentError when the tables disagree.
    UniversityProxy(std::string_view name, const ContentTables& tables, const platform::TextPort& text);

    const vo::University& getUniversity() const { return university_; }

    /// In the order in which the link table first names them.
    const std::vector<vo::FormationType>& getFormationTypes() const { return formationTypes_; }
    const std::vector<vo::Sector>& getSectors() const { return sectors_; }

    /// The id may be in any case. Null when the school has none such.
    const vo::FormationType* getFormationTypeById(std::string_view id) const;
    const vo::Sector* getSectorById(std::string_view id) const;

    /// The id must be exact, that is in lower case.
    std::vector<const vo::FormationType*> getFormationTypesPerSectorId(std::string_view sectorId) const;
    std::vector<const vo::Sector*> getSectorsPerFormationTypeId(std::string_view formationTypeId) const;

private:
    void readUniversity(std::string_view name, const platform::XmlElement& table);
    void readLinks(const platform::XmlElement& table);
    void addLink(vo::UniversityFormation link);
    void addFormationType(const std::string& id, const platform::XmlElement& table);
    void addSector(const std::string& id);

    const platform::TextPort& text_;
    vo::University university_;
    std::vector<vo::UniversityFormation> links_;
    std::vector<vo::FormationType> formationTypes_;
    std::vector<vo::Sector> sectors_;
};

}  // namespace velmora

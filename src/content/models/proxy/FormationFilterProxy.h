#pragma once

#include <string_view>
#include <vector>

#include "content/models/proxy/UniversityProxy.h"

namespace velmora {

/// Knows which formation types each baccalaureate admits.
class FormationFilterProxy {
public:
    /// Throws a ContentError when the table names a formation type that no school offers.
    FormationFilterProxy(const std::vector<UniversityProxy>& schools, const platform::XmlElement& table,
                         const platform::TextPort& text);

    /// The baccalaureate may be in any case; the formation type's id must be exact, that is in lower case.
    bool checkFormationPerBacType(std::string_view bacType, std::string_view formationTypeId) const;

private:
    bool holds(const vo::FormationBac& pair) const;

    const platform::TextPort& text_;
    std::vector<vo::FormationBac> formationBacs_;
};

}  // namespace velmora

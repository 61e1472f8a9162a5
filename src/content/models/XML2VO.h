#pragma once

#include <string_view>
#include <vector>

#include "content/models/ContentTables.h"
#include "content/models/proxy/FormationFilterProxy.h"
#include "content/models/proxy/StudentProxy.h"
#include "content/models/proxy/UniversityProxy.h"

namespace velmora {

class AssetsLoader;

/// The content model: schools, personas and the baccalaureate filter. It never changes once it is built, so pointers
/// into it last as long as it does.
class XML2VO {
public:
    /// Both throw a ContentError when a table is absent or malformed. The tables are not kept.
    XML2VO(const ContentTables& tables, const platform::TextPort& text);
    XML2VO(const AssetsLoader& assets, const platform::TextPort& text);
    XML2VO(const XML2VO&) = delete;
    XML2VO& operator=(const XML2VO&) = delete;

    /// In the order of the school table.
    const std::vector<UniversityProxy>& getUniversityProxies() const { return universities_; }
    /// The id must be exact, that is in lower case. Null when no school has it.
    const UniversityProxy* getUniversityProxyById(std::string_view id) const;

    const std::vector<StudentProxy>& getStudentProxies() const { return students_; }
    /// Throws a ContentError when no persona has exactly that name.
    const StudentProxy& getStudentProxyById(std::string_view name) const;

    const FormationFilterProxy& getFormationFilter() const { return filter_; }

private:
    std::vector<UniversityProxy> universities_;
    std::vector<StudentProxy> students_;
    FormationFilterProxy filter_;
};

}  // namespace velmora

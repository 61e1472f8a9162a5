/*
 * Builds the whole content model in the constructor, by turning table rows into proxies, and then
 * answers lookups by linear search. The second constructor fetches the tables from the loader and
 * hands them to the first.
 */
#include "content/models/XML2VO.h"

#include "constants/Assets.h"
#include "content/AssetsLoader.h"
#include "content/models/TableReading.h"

namespace velmora {
namespace {

std::vector<UniversityProxy> readUniversities(const ContentTables& content, const platform::TextPort& text) {
    std::vector<UniversityProxy> schools;
    // Rows become proxies in table order, and each proxy gets all the tables, not just its row. A
    // row without an id stops the build with a ContentError.
    for (const platform::XmlElement* row : content.universities.childrenNamed("university")) {
        schools.emplace_back(tables::keyOf(*row, "id", Assets::UNIVERSITIES), content, text);
    }
    return schools;
}

std::vector<StudentProxy> readStudents(const platform::XmlElement& table, const platform::TextPort& text) {
    std::vector<StudentProxy> students;
    for (const platform::XmlElement* row : table.childrenNamed("student")) {
        students.emplace_back(row->childText("name"), table, text);
    }
    return students;
}

}  // namespace

XML2VO::XML2VO(const ContentTables& tables, const platform::TextPort& text)
    : universities_(readUniversities(tables, text)),
      students_(readStudents(tables.students, text)),
      filter_(universities_, tables.formationBacs, text) {}

XML2VO::XML2VO(const AssetsLoader& assets, const platform::TextPort& text)
    : XML2VO({assets.requireXml(Assets::UNIVERSITIES), assets.requireXml(Assets::FORMATION_TYPES),
              assets.requireXml(Assets::UNIVERSITY_FORMATION), assets.requireXml(Assets::STUDENT),
              assets.requireXml(Assets::FORMATION_BAC)},
             text) {}

const UniversityProxy* XML2VO::getUniversityProxyById(std::string_view id) const {
    for (const UniversityProxy& school : universities_) {
        // The comparison is exact, and the first match wins should an id occur twice.
        if (school.getUniversity().id == id) return &school;
    }
    return nullptr;
}

const StudentProxy& XML2VO::getStudentProxyById(std::string_view name) const {
    for (const StudentProxy& student : students_) {
        if (student.getStudent().id == name) return student;
    }
    // refuse always throws, which is why no return follows.
    tables::refuse(Assets::STUDENT, "error", "no persona is called", name);
}

}  // namespace velmora

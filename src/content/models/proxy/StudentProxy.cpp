/*
 * Turns one row of the student table into a vo::Student, filled entirely by the constructor and
 * then only read through getStudent. Single fields are copied or parsed first, then the repeated
 * preference elements in table order. Preference ids go to lower case, the form in which a
 * school's formation types are looked up exactly.
 */
#include "content/models/proxy/StudentProxy.h"

#include "constants/Assets.h"
#include "content/models/TableReading.h"
#include "platform/ports/TextPort.h"
#include "util/utils.h"

namespace velmora {
namespace {

using platform::XmlElement;

// The comparison minds case, and the first match wins. The result refers into the table, which
// must outlive its use; tables::refuse has to throw, as nothing is returned after it.
const XmlElement& rowOf(std::string_view name, const XmlElement& table) {
    for (const XmlElement* row : table.childrenNamed("student")) {
        if (row->childText("name") == name) return *row;
    }
    tables::refuse(Assets::STUDENT, "error", "cannot find the student", name);
}

}  // namespace

StudentProxy::StudentProxy(std::string_view name, const XmlElement& table, const platform::TextPort& text) {
    const XmlElement& row = rowOf(name, table);
    student_.id = name;
    student_.name = name;
    student_.civil = row.childText("civil");
    student_.email = row.childText("email");
    student_.description = row.childText("description");
    student_.note = utils::stringToUint(row.childText("note"));
    student_.currentLocalization = row.childText("localization");
    student_.currentFormation = row.childText("student_type");
    student_.preferredLocalization = row.childText("wish_localization");
    student_.preferredAccessibility = utils::stringToInt(row.childText("university_lvl"));

    for (const XmlElement* type : row.childrenNamed("preferredFormationType")) {
        student_.preferredFormationTypes.push_back(
            {text.toLower(type->text), type->text, utils::stringToInt(type->attribute("stars"))});
    }
    for (const XmlElement* element : row.childrenNamed("preferredDomain")) {
        vo::PreferredDomain& domain = student_.preferredDomains.emplace_back();
        domain.id = text.toLower(element->text);
        domain.setLabel(text, element->text);
        domain.nbStars = utils::stringToUint(element->attribute("stars"));
    }
}

}  // namespace velmora

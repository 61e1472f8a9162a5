/*
 * Builds the XML of a small catalogue by nesting strings, one function for each root element. The
 * parts refer to each other by plain text: a formation row names a school, a type and its sectors,
 * and the baccalaureate names types, so an id must be spelled alike wherever it appears.
 */
#pragma once

#include <initializer_list>
#include <string>

/// Four schools for the tests of the admission form. Three of them admit everyone and teach the BTS in four sectors,
/// which makes twelve results; École Haute admits nobody unless told otherwise, and lies in no region of the map.
namespace velmora::small_schools {

// Stays above TYPES, which copies it during initialization.
inline const std::string LONGEST_TYPE = "CPGE économique et commerciale (option générale et technologique)";
/// In French alphabetical order. The baccalaureate admits the first and the fourth only.
inline const std::string TYPES[] = {"BTS", LONGEST_TYPE, "CPGE littéraire", "DUT", "École d'art", "Licence", "Master"};

// Inserts the content as it is, which is what lets one element be passed as the content of
// another; nothing is escaped on the way.
inline std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

inline constexpr int NOBODY = 30;

// The argument reaches École Haute only; the three other schools carry no requiredNote whatever
// its value.
inline std::string universities(int highRequiredNote = NOBODY) {
    // more is appended behind the common elements, for what only some schools have: coordinates
    // for Lycée Ouvert, the required note for École Haute.
    const auto school = [](const char* id, const char* category, const char* type, const char* region,
                           const std::string& more) {
        return element("university", element("id", id) + element("category", category) + element("type", type) +
                                         element("region", region) + element("campus", "Internat") + more);
    };
    return element("universities", school("Lycée Ouvert", "Lycée", "Public", "A - Nord-Ouest", "<x>10</x><y>-5</y>") +
                                       school("Institut Libre", "Institut", "Privé", "B - Nord-Est", "") +
                                       school("Campus Sud", "Lycée", "Public", "C - Sud-Est", "") +
                                       school("École Haute", "Lycée", "Public", "Z - Ailleurs",
                                              element("requiredNote", std::to_string(highRequiredNote))));
}

inline std::string formationTypes() {
    std::string types;
    for (const std::string& id : TYPES) {
        types += element("type", element("id", id) + element("places", "30") + element("selection", "Entrer en " + id) +
                                     element("description", "Étudier en " + id));
    }
    return element("types", types);
}

// Makes one row per school and type, with a sectorId for each sector: one DUT row, three BTS rows
// and six for École Haute, ten in all. The BTS rows give 3 schools x 4 sectors = 12 results.
inline std::string universityFormations() {
    std::string rows;
    const auto teach = [&](const char* school, const std::string& type, std::initializer_list<const char*> sectors) {
        std::string row = element("universityId", school) + element("formationTypeId", type);
        for (const char* sector : sectors) row += element("sectorId", sector);
        rows += element("universityFormation", row);
    };
    teach("Lycée Ouvert", "DUT", {"Art"});
    for (const char* school : {"Lycée Ouvert", "Institut Libre", "Campus Sud"}) {
        teach(school, "BTS", {"Droit", "Chimie", "Bois", "Art"});
    }
    for (const std::string& type : TYPES) {
        // BTS is left out so that École Haute adds nothing to those twelve.
        if (type != "BTS") teach("École Haute", type, {"Bois"});
    }
    return element("universityFormations", rows);
}

// Names BTS and DUT only, so of the six types École Haute teaches, DUT is the one that BAC leads
// to.
inline std::string formationBacs() {
    return element("formationBacTypes",
                   element("formationBacType", element("bacTypeId", "BAC") + element("formationTypeId", "BTS") +
                                                   element("formationTypeId", "DUT")));
}

}  // namespace velmora::small_schools

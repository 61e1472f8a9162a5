/*
 * Fills a catalogue with the schools of a small test game and checks the lists it derives from
 * them, then runs a table of searches. Each search is compared as one string, the labels of the
 * schools found with a semicolon after each, so a wrong choice and a wrong order both show.
 */
#include <gmock/gmock.h>

#include "app/Simulation.h"
#include "presentation/admission/AdmissionGame.h"
#include "presentation/admission/SchoolCatalogue.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

template <class Records>
std::vector<std::string> idsOf(const Records& records) {
    std::vector<std::string> ids;
    for (const auto* record : records) ids.push_back(record->id);
    return ids;
}

TEST(SchoolCatalogue, GathersAndFiltersWhatTheSchoolsOffer) {
    PlayedGame game({}, withSmallSchools());
    SchoolCatalogue catalogue(game.runtime().ports().text);
    for (const auto& school : game.app().simulation().content.getUniversityProxies()) catalogue.add(school);

    EXPECT_EQ(catalogue.getFormationTypes().size(), 7U);
    EXPECT_THAT(idsOf(catalogue.getFormationTypesPerSector("art")), ElementsAre("dut", "bts"));
    EXPECT_THAT(idsOf(catalogue.getSectors()), ElementsAre("art", "droit", "chimie", "bois"));
    EXPECT_THAT(idsOf(catalogue.getSectorsPerFormationType("dut")), ElementsAre("art", "bois"));
    EXPECT_THAT(catalogue.getUniversityTypes(), ElementsAre("Public", "Privé"));

    // Criteria left unset do not narrow the search. The type is matched whatever its case. A
    // formation type and a sector are matched apart: dut is taught in art and bois only, yet dut
    // with droit finds Lycée Ouvert.
    const struct {
        SearchCriteria criteria;
        std::string schools;
    } cases[] = {
        {{}, "Lycée Ouvert;Institut Libre;Campus Sud;École Haute;"},
        {{.universityType = "PRIVÉ"}, "Institut Libre;"},
        {{.region = "c - sud-est"}, "Campus Sud;"},
        {{.formationTypeId = "dut", .sectorId = "droit"}, "Lycée Ouvert;"},
        {{.formationTypeId = "master", .sectorId = "art"}, ""},
    };
    for (const auto& c : cases) {
        std::string schools;
        for (const auto* school : catalogue.search(c.criteria)) schools += school->getUniversity().label + ';';
        EXPECT_EQ(schools, c.schools);
    }
}

}  // namespace
}  // namespace velmora::test

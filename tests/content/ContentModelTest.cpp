/*
 * Builds a content model from five small XML tables held as strings, then asks it about schools,
 * students and baccalaureates. The fixture wraps each string in a root element, parses it and
 * hands the five to XML2VO in a fixed order. Since the model is a member of the fixture, each test
 * gets one built afresh. The tables lean on one another: the links name schools and types by id,
 * and the baccalaureate rows name types. The last test swaps one table at a time and expects the
 * build to throw an error that names a table and to log the same message.
 */
#include <gmock/gmock.h>

#include "backends/desktop/ports/PangoText.h"
#include "backends/desktop/ports/PugiXml.h"
#include "content/ContentError.h"
#include "content/models/XML2VO.h"
#include "support/CapturedLog.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;

/// The rows of each table.
struct Rows {
    // The first id has spaces around it and mixed case: it is read as the id "école d’ys" with the
    // label "École d’Ys". The third id differs from it only in case, so the two rows are
    // namesakes. The second row has almost nothing, to bring out the defaults.
    std::string universities = R"(
        <university><requiredNote>12.9</requiredNote><id> école d’Ys </id><type>Public</type><campus>Internat</campus>
            <category>Lycée</category><region>A-Nord-Ouest</region><x>-7</x><facebook>à Ys</facebook></university>
        <university><id>Vide</id><requiredNote>haute</requiredNote></university>
        <university><id>ÉCOLE D’YS</id><type>Privé</type></university>)";
    // In a raw string the \n of the description stays a backslash and an "n", and the model is
    // expected to keep it that way. The first type lacks search and facebook and the second lacks
    // places, so each shows the default for what it leaves out.
    std::string types = R"(
        <type><id>BTS</id><places>30</places><selection>Dossier</selection><description>a\nb</description></type>
        <type><id>licence</id><search>Fac</search><facebook>une licence</facebook></type>)";
    // Three rows speak of the same school, and repeat its types and sectors in other cases and
    // with either form of apostrophe, to prove that they are merged. The empty elements must be
    // passed over. The last row names a type that no table holds, yet the build accepts it, as the
    // row has no sector.
    std::string links = R"(
        <universityFormation><universityId>ÉCOLE d’ys</universityId><formationTypeId/>
            <formationTypeId>bts</formationTypeId><formationTypeId>licence</formationTypeId>
            <sectorId>Énergie</sectorId><sectorId/><sectorId>Métiers d’art</sectorId></universityFormation>
        <universityFormation><universityId>école d’Ys</universityId><formationTypeId>Licence</formationTypeId>
            <sectorId>ÉNERGIE</sectorId></universityFormation>
        <universityFormation><universityId>école d’Ys</universityId><formationTypeId>BTS</formationTypeId>
            <sectorId>métiers d'art</sectorId></universityFormation>
        <universityFormation><universityId>Vide</universityId><formationTypeId>Inconnu</formationTypeId>
            </universityFormation>)";
    // The second domain has no stars, which reads as 0. The labels differ in treatment: "énergie
    // Verte" gains a capital, while "bTS" is kept as it is.
    std::string students = R"(
        <student><name>Zoé</name><civil>Mlle</civil><note>12</note><student_type>Bac S</student_type>
            <localization>Sud-Est</localization>
            <preferredDomain stars="3">énergie Verte</preferredDomain><preferredDomain>Droit</preferredDomain>
            <preferredFormationType stars="2">bTS</preferredFormationType></student>)";
    // All_Formation_Types stands for every type, even one that no school offers. The second row
    // starts with an empty bacTypeId, which must not hide the one after it.
    std::string bacs = R"(
        <formationBacType><bacTypeId>BAC</bacTypeId><formationTypeId>All_Formation_Types</formationTypeId>
            </formationBacType>
        <formationBacType><bacTypeId/><bacTypeId>BAC PRO</bacTypeId><formationTypeId>BTS</formationTypeId>
            </formationBacType>)";
};

struct ContentModelTest : testing::Test {
    XML2VO build(const Rows& rows = {}) {
        // XML allows a single root, so the rows need an element around them. It also makes an
        // empty string a table without rows instead of a document that fails to parse.
        const auto table = [](const std::string& content) {
            return desktop::PugiXml().parse("<t>" + content + "</t>");
        };
        return {
            {table(rows.universities), table(rows.types), table(rows.links), table(rows.students), table(rows.bacs)},
            text};
    }

    // The order of these four members matters, as they are initialised from top to bottom: build()
    // uses the text port, the log has to be listening before the model is built to hold its
    // messages, and the school is a reference into the model.
    desktop::PangoText text;
    CapturedLog log;
    const XML2VO model = build();
    const UniversityProxy& school = model.getUniversityProxies().at(0);
};

// Matches on the label alone, for any type derived from vo::Item. Wrap it in Pointee where the
// model answers with pointers.
auto labelled(const char* label) {
    return Field(&vo::Item::label, label);
}

TEST_F(ContentModelTest, ReadsSchoolsAndFillsInWhatIsMissing) {
    const vo::University& record = school.getUniversity();
    EXPECT_EQ(record.id, "école d’ys");
    EXPECT_EQ(record.label, "École d’Ys");
    EXPECT_EQ(std::tie(record.type, record.campus, record.category, record.region, record.facebook),
              std::tuple("Public", "Internat", "Lycée", "A-Nord-Ouest", "à Ys"));
    // The note 12.9 is cut to 12, not rounded to 13, and the missing y reads as 0.
    EXPECT_EQ(std::tie(record.requiredNote, record.x, record.y), std::tuple(12, -7.0, 0.0));

    // This look-up wants the id already in lower case: "vide" finds the school and "Vide", further
    // down, finds none.
    const UniversityProxy* empty = model.getUniversityProxyById("vide");
    ASSERT_NE(empty, nullptr);
    // "haute" is no number, which gives 0 and does not refuse the table.
    EXPECT_EQ(empty->getUniversity().requiredNote, 0);
    EXPECT_EQ(empty->getUniversity().facebook, "Vide");
    EXPECT_THAT(log.text(), HasSubstr("please complete the facebook information for Vide"));
    EXPECT_THAT(empty->getFormationTypes(), IsEmpty()) << "a row without a sector offers nothing";
    EXPECT_EQ(model.getUniversityProxyById("Vide"), nullptr);

    // The row says "Privé", but its lowered id equals that of the first row, whose data wins. It
    // still keeps its own place in the list, at index 2.
    EXPECT_EQ(model.getUniversityProxies().at(2).getUniversity().type, "Public") << "a namesake takes the first's data";
}

TEST_F(ContentModelTest, ASchoolHoldsEachTypeAndSectorOnce) {
    // An assertion and not an expectation, because the indexes 0 and 1 below need both types to be
    // there.
    ASSERT_THAT(school.getFormationTypes(), ElementsAre(labelled("BTS"), labelled("Licence")));
    EXPECT_THAT(school.getSectors(), ElementsAre(labelled("Énergie"), labelled("Métiers d’art")));

    const vo::FormationType& bts = school.getFormationTypes()[0];
    // Without search or facebook of its own, a type takes its label for both.
    EXPECT_EQ(std::tie(bts.id, bts.places, bts.selection, bts.description, bts.search, bts.facebook),
              std::tuple("bts", 30, "Dossier", R"(a\nb)", "BTS", "BTS"));
    const vo::FormationType& licence = school.getFormationTypes()[1];
    EXPECT_EQ(std::tie(licence.places, licence.search, licence.facebook), std::tuple(0, "Fac", "une licence"));
}

TEST_F(ContentModelTest, LookUpsIgnoreCaseButLinkQueriesDoNot) {
    EXPECT_THAT(school.getFormationTypeById("bTs"), Pointee(labelled("BTS")));
    // Both the case and the straight apostrophe differ from the text of the first row, "Métiers
    // d’art", and the sector is found all the same.
    EXPECT_THAT(school.getSectorById("MÉTIERS D'ART"), Pointee(labelled("Métiers d’art")));
    EXPECT_EQ(school.getSectorById("droit"), nullptr);

    // The link queries compare with the stored lower-case ids as they are. "énergie" therefore
    // finds both types, while "Énergie" gives an empty list and no error.
    EXPECT_THAT(school.getFormationTypesPerSectorId("énergie"),
                ElementsAre(Pointee(labelled("BTS")), Pointee(labelled("Licence"))));
    EXPECT_THAT(school.getSectorsPerFormationTypeId("licence"), ElementsAre(Pointee(labelled("Énergie"))));
    EXPECT_THAT(school.getFormationTypesPerSectorId("Énergie"), IsEmpty());
    EXPECT_THAT(school.getSectorsPerFormationTypeId("BTS"), IsEmpty());
}

TEST_F(ContentModelTest, ReadsPersonasAndTheirPreferences) {
    const vo::Student& zoe = model.getStudentProxyById("Zoé").getStudent();
    EXPECT_EQ(std::tie(zoe.name, zoe.civil, zoe.note, zoe.currentFormation, zoe.currentLocalization),
              std::tuple("Zoé", "Mlle", 12U, "Bac S", "Sud-Est"));

    ASSERT_THAT(zoe.preferredDomains, ElementsAre(labelled("Énergie Verte"), labelled("Droit")));
    EXPECT_EQ(zoe.preferredDomains[0].domainId(), "énergie verte");
    EXPECT_EQ(zoe.preferredDomains[0].nbStars, 3U);
    EXPECT_EQ(zoe.preferredDomains[1].nbStars, 0U);
    const vo::PreferredFormationType& type = zoe.preferredFormationTypes.at(0);
    EXPECT_EQ(std::tie(type.formationTypeId, type.label, type.nbStars), std::tuple("bts", "bTS", 2));

    // Students are found by their name exactly as written, and a miss throws where the look-ups of
    // schools, types and sectors return null.
    EXPECT_THROW(model.getStudentProxyById("zoé"), ContentError);
}

// The baccalaureate matches in any case, but the type must be given in lower case: "bts" is
// admitted for BAC PRO and "BTS" is not. A baccalaureate without a row, such as BAC STMG, admits
// nothing.
TEST_F(ContentModelTest, ABaccalaureateAdmitsWhatItsRowLists) {
    const struct {
        const char *bac, *type;
        bool admitted;
    } cases[] = {{"Bac", "offered nowhere", true},
                 {"bac PRO", "bts", true},
                 {"BAC PRO", "licence", false},
                 {"BAC PRO", "BTS", false},
                 {"BAC STMG", "bts", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(model.getFormationFilter().checkFormationPerBacType(c.bac, c.type), c.admitted) << c.bac << c.type;
    }
}

TEST_F(ContentModelTest, MalformedTablesAreLoggedAndRefusedByName) {
    // Each case replaces one table and keeps the default rows of the others. The table named is
    // the one where the broken reference is found, not the one that was emptied: without types it
    // is the links that fail, and without links it is the baccalaureate rows, since "bts" is then
    // offered by no school.
    const struct {
        Rows rows;
        const char *table, *message;
    } cases[] = {
        {{.universities = "<university/>"}, "universities", "university without id"},
        {{.links = "<universityFormation/>"}, "university_formation", "without universityId"},
        {{.links = "<universityFormation><universityId>Vide</universityId></universityFormation>"},
         "university_formation",
         "university_formation without formationTypeId vide"},
        {{.types = ""}, "university_formation", "cannot find the formationType bts within école d’ys"},
        {{.bacs = "<formationBacType><bacTypeId/></formationBacType>"},
         "formation_bac",
         "formation_bac without bacTypeId"},
        {{.links = ""}, "formation_bac", "formationTypeId not available bts for bacTypeId bac pro"},
    };
    for (const auto& c : cases) {
        try {
            build(c.rows);
            // Reached only when the build has not thrown. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.assetId(), c.table);
            EXPECT_THAT(error.what(), HasSubstr(c.message));
            EXPECT_THAT(log.text(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace velmora

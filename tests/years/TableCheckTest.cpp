/*
 * Loads the game's real tables, texts and drawings and checks them against one another, with no
 * game running. Some tests compare ids and counts between tables; the others put labels and texts
 * into the drawings that show them and let expectFits judge the result. Each test builds its own
 * Content, so none depends on another or on their order. Most loop over the levels or the
 * university proxies, so a new persona or school is covered as soon as the tables hold it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "constants/Assets.h"
#include "constants/Sounds.h"
#include "constants/Texts.h"
#include "simulation/components/Game.h"
#include "support/CapturedLog.h"
#include "util/Log.h"
#include "util/StringsUtils.h"
#include "years/Content.h"
#include "years/Fit.h"
#include "years/Levels.h"

namespace velmora::years {
namespace {

using testing::Contains;
using testing::Field;

constexpr std::string_view ROOT_CLIP = "viewComponents.implementation.Gui";

TEST(Tables, LoadWithoutAWarning) {
    Content content;
    {
        // Content is already built when the capture starts, so only what this one XML2VO pass logs
        // is judged. The inner scope ends the capture before the personas are compared.
        const CapturedLog log;
        EXPECT_NO_THROW(XML2VO(content.assets(), content.textPort()));
        EXPECT_THAT(log.entries, testing::IsEmpty());
    }

    std::vector<std::string> personas;
    for (const LevelEntry& level : content.levels()) personas.push_back(level.name);
    // Order and number count too: a level that is added, missing or moved fails here. Other tests
    // look students up by the names in PERSONAS, so the two lists have to agree.
    EXPECT_THAT(personas, testing::ElementsAreArray(PERSONAS));
}

// A sound without an item is silence, and nothing else would tell.
TEST(Tables, EverySoundThatPlaysHasAnItemAndTheFullGaugesHaveNone) {
    const Content content;
    std::set<std::string, std::less<>> sounds;
    for (const auto* item : content.assets().requireXml(Assets::MANIFEST).childrenNamed("item")) {
        // Only items whose source is an mp3 are kept, so an id that exists but points at another
        // kind of file counts as having no sound.
        if (item->attribute("source").ends_with(".mp3")) sounds.emplace(item->attribute("id"));
    }
    // This list is kept by hand. A new sound is checked only once its constant is added here.
    const std::string_view playing[] = {Sounds::SOUND_CLICK,
                                        Sounds::SOUND_BULLE,
                                        Sounds::SOUND_ANIMATE_IN,
                                        Sounds::SOUND_ANIMATE_OUT,
                                        Sounds::SOUND_JAUGE_ENERGY_0_F,
                                        Sounds::SOUND_JAUGE_ENERGY_0_M,
                                        Sounds::SOUND_JAUGE_MORAL_0,
                                        Sounds::SOUND_BAC_OK,
                                        Sounds::SOUND_BAC_KO,
                                        Sounds::SOUND_CHECKLIST_WARNING,
                                        Sounds::SOUND_CHECKLIST_ADDEVENT,
                                        Sounds::SOUND_TUTO_THEME,
                                        Game::MAIN_MENU,
                                        Game::OPTIONS,
                                        Game::KVZ,
                                        Game::DASHBOARD,
                                        Game::VICTORY,
                                        Game::DEFEAT,
                                        Game::NOTES,
                                        Game::MESSAGE};
    for (const std::string_view id : playing) EXPECT_THAT(sounds, Contains(id));
    // The opposite rule holds for these three: giving one of them an item in the manifest makes
    // the test fail.
    for (const std::string_view id :
         {Sounds::SOUND_JAUGE_100, Sounds::SOUND_JAUGE_ENERGY_100_F, Sounds::SOUND_JAUGE_ENERGY_100_M}) {
        EXPECT_THAT(sounds, testing::Not(Contains(id)));
    }
}

TEST(Tables, EverySearchGivesAListOfAReadableLength) {
    const Content content;
    std::map<std::string, int> results;
    for (const Place& place : content.placesOpenTo("Telisse")) ++results[place.formationType];
    // A type without a single place never gets an entry in the map, so the loop below could not
    // notice it. Comparing the sizes does.
    EXPECT_EQ(results.size(), content.assets().requireXml("formationTypes").children.size());
    // Both ends are allowed: 3 and 15 pass, 2 and 16 fail.
    for (const auto& [type, count] : results) EXPECT_TRUE(count >= 3 && count <= 15) << type << ": " << count;
}

TEST(Tables, EveryPreferenceCanBeWishedForAndOnlyAVeryGoodYearReachesTheDream) {
    const Content content;
    for (const std::string& persona : PERSONAS) {
        SCOPED_TRACE(persona);
        const vo::Student& student = content.tables().getStudentProxyById(persona).getStudent();
        const std::vector<Place> places = content.placesOpenTo(persona);
        for (const auto& domain : student.preferredDomains) {
            EXPECT_THAT(places, Contains(Field(&Place::domain, domain.label)));
            // The first preference is recognised by its address, which works only because the loop
            // variable is a reference. With a copy the addresses would never match, and the first
            // domain would be expected to have 2 stars instead of 3.
            EXPECT_EQ(domain.nbStars, &domain == &student.preferredDomains.front() ? 3U : 2U);
        }
        for (const auto& type : student.preferredFormationTypes) {
            EXPECT_THAT(places, Contains(Field(&Place::formationType, type.label)));
            EXPECT_EQ(type.nbStars, &type == &student.preferredFormationTypes.front() ? 3 : 2);
        }
        // 99 stands for "none found". A persona without a dream or a hard win keeps it, and so
        // fails the exact comparisons below instead of slipping through.
        int easiestDream = 99, easiestHardWin = 99;
        for (const Place& place : places) {
            if (place.isDream()) easiestDream = std::min(easiestDream, place.requiredNote);
            if (place.winsHard()) easiestHardWin = std::min(easiestHardWin, place.requiredNote);
        }
        // Both minima are exact, so a place that becomes easier fails as surely as one that
        // becomes harder. If dreams ask for 17, 16 and 18, the minimum is 16 and the check passes;
        // a fourth at 15 would break it.
        EXPECT_EQ(easiestDream, 16);
        EXPECT_EQ(easiestHardWin, 11);
    }
}

TEST(Tables, SchoolsAndFormationTypesFitEveryFieldThatShowsThem) {
    Content content;
    const auto form = content.drawing("KVZForm");
    const auto menuRow = content.drawing("IphoneComboBoxItem");
    // The drawings in each of these arrays share their field names, which lets one path serve for
    // all of them.
    const std::array rows = {content.drawing("IphoneResult"), content.drawing("WishLine")};
    // The order matters: KVZDetailWindow has to stay at index 1, because the status and lodging
    // labels below are measured in windows[1] alone.
    const std::array windows = {content.drawing("KVZNewWishWindow"), content.drawing("KVZDetailWindow"),
                                content.drawing("end_window")};
    for (const UniversityProxy& proxy : content.tables().getUniversityProxies()) {
        // Takes anything that has a label, so schools, sectors and formation types all go through
        // it. Each call measures the label five times: in two rows and three windows.
        const auto expectFitsRowsAndWindows = [&](std::string_view inRow, std::string_view inWindow, const auto& item) {
            for (const auto& row : rows) expectFits(*row, inRow, item.label);
            for (const auto& window : windows) expectFits(*window, inWindow, item.label);
        };
        const vo::University& school = proxy.getUniversity();
        expectFitsRowsAndWindows("txt_university", "etablissementLabel", school);
        for (const auto& window : windows) expectFits(*window, "regionLabel", school.region);
        expectFits(*windows[1], "statutLabel", school.type);
        expectFits(*windows[1], "hebergementLabel", school.campus);
        for (const vo::Sector& domain : proxy.getSectors())
            expectFitsRowsAndWindows("txt_sector", "domaineLabel", domain);
        for (const vo::FormationType& type : proxy.getFormationTypes()) {
            expectFitsRowsAndWindows("txt_formation", "formationLabel", type);
            // A type's label is also shown in the search menu, as a row of the list and as the
            // selected text. With the five fields above, one label that is too long can fail in
            // seven places.
            expectFits(*menuRow, "itemText", type.label);
            expectFits(*form, "searchViewComponent/_iphoneFormationsCB/combobox/selectedText/itemText", type.label);
            expectFits(*form, "searchViewComponent/txt_message", StringsUtils::lineFeed(type.selection));
            expectFits(*form, "searchViewComponent/txt_message2", StringsUtils::lineFeed(type.description));
        }
    }
}

// The form refuses a formation that the student's baccalaureate does not lead to, so that refusal must be foreseeable:
// each type's selection text opens with the baccalaureates that may apply, all of them and no other.
TEST(Tables, EveryFormationTypeOpensWithTheBaccalaureatesThatMayApply) {
    // How the text names each baccalaureate, and how many it counts for: the general one comes in three series.
    struct Named {
        std::string word;
        int count = 1;
    };
    // The map is walked in key order, and that is the order in which the words must stand in the
    // text: general, pro, ST2S, STI2D, STMG. Renaming a key can therefore change the sentence that
    // is expected.
    const std::map<std::string, Named, std::less<>> wordFor = {{"BAC", {"généraux (S, ES, L)", 3}},
                                                               {"BAC PRO", {"pro"}},
                                                               {"BAC ST2S", {"ST2S"}},
                                                               {"BAC STI", {"STI2D"}},
                                                               {"BAC STMG", {"STMG"}}};
    const Content content;
    // A level whose baccalaureate has no word here would never be tried against the filter below,
    // so the test stops at once.
    for (const LevelEntry& level : content.levels()) ASSERT_TRUE(wordFor.contains(level.bacType)) << level.bacType;

    const FormationFilterProxy& filter = content.tables().getFormationFilter();
    std::set<std::string> checked;
    for (const UniversityProxy& proxy : content.tables().getUniversityProxies()) {
        for (const vo::FormationType& type : proxy.getFormationTypes()) {
            // Several universities can offer the same type. insert reports false for an id already
            // seen, and the type is then skipped.
            if (!checked.insert(type.id).second) continue;
            std::vector<std::string> admitted;
            int count = 0;
            for (const auto& [bac, named] : wordFor) {
                if (!filter.checkFormationPerBacType(bac, type.id)) continue;
                admitted.push_back(named.word);
                // The words and the count differ on purpose: the general baccalaureate adds one
                // word but three series. General and STMG together give two words and a count of
                // 4.
                count += named.count;
            }
            ASSERT_FALSE(admitted.empty()) << type.label;
            // The singular is right only for a single non-general baccalaureate. The general one
            // alone already counts 3 and takes the plural. The space before the colon is a
            // no-break one, as the punctuation test below demands.
            std::string opening = count == 1 ? "Bac admis\u00a0: " : "Bacs admis\u00a0: ";
            if (admitted.size() == wordFor.size()) {
                opening += "tous, pro compris";
            } else {
                for (std::size_t i = 0; i < admitted.size(); ++i) {
                    // Nothing goes before the first word, " et " before the last and a comma
                    // before those between. Three words give "généraux (S, ES, L), pro et STMG"; a
                    // single word stands alone, since i == 0 is tested first.
                    opening += (i == 0 ? "" : i + 1 == admitted.size() ? " et " : ", ") + admitted[i];
                }
            }
            // The full stop and the space belong to the comparison. Without them, a text that goes
            // on to name one more baccalaureate would still pass.
            EXPECT_TRUE(type.selection.starts_with(opening + ". ")) << type.label << ": " << type.selection;
        }
    }
    // The loops reach only types that some university offers. Equal counts show that the table
    // holds no further type that went unchecked.
    EXPECT_EQ(checked.size(), content.assets().requireXml("formationTypes").children.size());
}

TEST(Tables, PersonasFitTheLevelScreensAndTheDashboard) {
    Content content;
    const auto root = content.drawing(ROOT_CLIP);
    const auto dashboard = content.drawing("Dashboard");
    // The dashboard stays on this frame for the whole test, while the root clip moves through
    // three frames for each level.
    ASSERT_TRUE(dashboard->gotoAndStop("mission"));
    for (const LevelEntry& level : content.levels()) {
        ASSERT_TRUE(root->gotoAndStop("LEVEL_MENU"));
        expectFits(*root, "level0/nameLabel", level.name);
        expectFits(*root, "level0/bacLabel", level.bacLabel);
        expectFits(*root, "level0/regionLabel", level.regionLabel);

        ASSERT_TRUE(root->gotoAndStop("LEVEL_DESC"));
        expectFits(*root, "window/title",
                   content.texts().localize(Texts::LEVEL_TITLE, {{Texts::TAG_NAME, level.name}}));
        expectFits(*root, "window/description", level.description);
        // The portrait clip needs a frame labelled with the level's name, so renaming a level
        // means renaming that frame too.
        EXPECT_TRUE(root->child<platform::Clip>("window/perso").frameOf(level.name)) << level.name;

        ASSERT_TRUE(root->gotoAndStop("LEVEL_DETAIL"));
        const vo::Student& student = content.tables().getStudentProxyById(level.name).getStudent();
        // The window is looked up only after the move to LEVEL_DETAIL, since LEVEL_DESC has a
        // child of the same name. Both profiles use the same field names, so one loop measures
        // them.
        for (const platform::Sprite* profile : {&root->child<platform::Clip>("window"), dashboard.get()}) {
            expectFits(*profile, "localisationLabel", student.currentLocalization);
            expectFits(*profile, "formationLabel", student.currentFormation);
            for (std::size_t rank = 0; rank < 3; ++rank) {
                // Fields are numbered from 1 and ranks from 0. at() throws for a student with
                // fewer than three preferred domains, which fails the test.
                expectFits(*profile, "wishLabel" + std::to_string(rank + 1), student.preferredDomains.at(rank).label);
            }
        }
    }
}

TEST(Tables, TextsFitTheirWindowsWithEveryName) {
    // Each entry names a drawing, the path of a field in it and the texts that the field may show.
    // A drawing with several fields has several entries.
    const struct {
        std::string_view symbol, field;
        std::vector<std::string_view> ids;
    } windows[] = {
        {"NotesWindow",
         "message",
         {Texts::COMMENT_UP, Texts::COMMENT_UP2, Texts::COMMENT_SAME, Texts::COMMENT_DOWN, Texts::COMMENT_DOWN2}},
        {"ResultsWindow",
         "result",
         {Texts::COMMENT_BAC_0_10, Texts::COMMENT_BAC_10_12, Texts::COMMENT_BAC_12_14, Texts::COMMENT_BAC_14_16,
          Texts::COMMENT_BAC_16_18, Texts::COMMENT_BAC_18_20}},
        {"ValidationWindow", "label", {Texts::VALIDATION_1, Texts::VALIDATION_2, Texts::VALIDATION_3}},
        {"WarningPopUp",
         "text",
         {Texts::WISH_EXIST, Texts::MAX_PERMITTED_DOMAIN, Texts::MAX_PERMITTED_PER_DOMAIN, Texts::MAX_TOTAL,
          Texts::FORMATION_NOT_AVAILABLE_FOR_THIS_PROFILE, Texts::FACEBOOK_WARNING, Texts::FACEBOOK_POSTED,
          Texts::LEVEL_LOAD_ERROR}},
        {"KVZForm", "searchViewComponent/txt_message2", {Texts::NO_RESULT}},
        {"IphoneResults", "emptyNote/txt_empty", {Texts::NO_RESULT, Texts::NO_RESULT_LEFT}},
        {"KVZForm", "attention/txt_attention", {Texts::WISH_ATTENTION}},
        {"KVZNewWishWindow", "description", {Texts::NEW_WISH}},
        {"KVZConfirmWindow", "title", {Texts::WARNING_TITLE}},
        {"KVZConfirmWindow", "message", {Texts::KVZ_CONFIRM_PANIC}},
    };
    Content content;
    for (const auto& window : windows) {
        const auto drawing = content.drawing(window.symbol);
        for (const std::string_view id : window.ids) {
            for (const LevelEntry& level : content.levels()) {
                const TagValue name(Texts::TAG_NAME, level.name);
                // Difficulties are numbered one higher than their index in this list, hence the
                // subtraction.
                const TagValue file(Texts::TAG_FILE, level.levelUrlsByDifficulty.at(MEDIUM - 1));
                // Both tags are passed with every text, so the table above need not say which of
                // them a text contains. The name changes with each level, so the longest one is
                // measured as well.
                expectFits(*drawing, window.field, content.texts().localize(id, {name, file}));
            }
        }
    }
}

// A phase that brings no proposal shows its own text under the heading of that phase's notice.
TEST(Tables, APhaseWithoutAProposalFitsUnderItsHeading) {
    const std::pair<std::string_view, std::string_view> phases[] = {{Texts::VALIDATION_1, Texts::VALIDATION_NONE_1},
                                                                    {Texts::VALIDATION_2, Texts::VALIDATION_NONE_2},
                                                                    {Texts::VALIDATION_3, Texts::VALIDATION_NONE_3}};
    Content content;
    const auto window = content.drawing("ValidationWindow");
    for (const auto& [proposal, none] : phases) {
        for (const LevelEntry& level : content.levels()) {
            const TagValue name(Texts::TAG_NAME, level.name);
            const std::string notice = content.texts().localize(proposal, {name});
            // Keeps the notice up to and including its first line break and puts the other text
            // after it: "Heading\nBody" becomes "Heading\n" and then the text for no proposal. In
            // a notice without a line break, find gives npos, adding 1 wraps to 0, and no heading
            // is kept.
            expectFits(*window, "label",
                       notice.substr(0, notice.find('\n') + 1) + content.texts().localize(none, {name}));
        }
    }
}

/// What the text elements of a composed drawing library say, as written between their tags.
std::vector<std::string> drawnTexts(const std::filesystem::path& library) {
    std::ostringstream file;
    // A file that cannot be opened leaves the string empty, so the result is an empty list and not
    // an error.
    file << std::ifstream(library).rdbuf();
    const std::string markup = file.str();
    // The closing tag must repeat the name of the opening one, and the content may hold no further
    // tag. A text element that only wraps spans is thus passed over, and its spans are matched one
    // by one.
    static const std::regex TEXT("<(text|tspan)\\b[^>]*>([^<]+)</\\1>");
    std::vector<std::string> texts;
    // The iterators point into the markup, so it has to be a named string that outlives the loop.
    // A default-constructed iterator marks the end.
    for (std::sregex_iterator match(markup.begin(), markup.end(), TEXT), end; match != end; ++match) {
        texts.push_back((*match)[2]);
    }
    return texts;
}

// French sets a no-break space before ; : ! ? % and », and after «. A plain one lets a line end there and the sign
// open the next. The level scripts are checked with their generator, which sets these spaces itself.
TEST(Tables, TextsKeepANoBreakSpaceAtFrenchPunctuation) {
    const Content content;
    std::vector<std::string> texts;
    // These are given word for word, plain spaces included, and stay so.
    const std::set<std::string_view> verbatim = {Texts::COMMENT_DOWN, Texts::WISH_ATTENTION, Texts::FACEBOOK_WARNING,
                                                 Texts::FACEBOOK_POSTED};
    for (const auto* item : content.assets().requireXml("texts").child("locale")->childrenNamed("item")) {
        // Only the ids listed above are exempt; every other text of the locale is checked.
        if (!verbatim.contains(item->attribute("id"))) texts.push_back(item->text);
    }
    for (const auto* type : content.assets().requireXml("formationTypes").childrenNamed("type")) {
        for (const char* field : {"selection", "description"}) texts.emplace_back(type->childText(field));
    }
    for (const LevelEntry& level : content.levels()) texts.push_back(level.description);
    for (const auto& file : std::filesystem::directory_iterator(VELMORA_SOURCE_DIR "/assets/gfx")) {
        if (file.path().extension() != ".svg") continue;
        for (std::string& text : drawnTexts(file.path()))
            texts.push_back(std::move(text) + "  (" + file.path().filename().string() + ")");
    }
    // If the folder held few drawings or the pattern stopped matching, the loop below would pass
    // after checking too little. The minimum number of texts guards against that.
    ASSERT_GT(texts.size(), 500u) << "the drawings were read";
    // The signs are alternatives and not a bracketed set, because the pattern works on bytes and »
    // takes several in UTF-8. A no-break space has other bytes than a plain one, so "Prêt ?"
    // matches only when its space is plain.
    static const std::regex PLAIN_SPACE(" (;|:|!|\\?|%|»)|« ");
    for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, PLAIN_SPACE)) << text;
}

}  // namespace
}  // namespace velmora::years

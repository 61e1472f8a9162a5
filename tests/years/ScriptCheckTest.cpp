// The parser takes an unknown name for activity 0 and the screens cut a long text short, both in silence.
// Here each is an error.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "constants/ActivityNames.h"
#include "constants/Assets.h"
#include "constants/CategoryNames.h"
#include "constants/Fonts.h"
#include "constants/GameActions.h"
#include "constants/Operators.h"
#include "platform/core/Strings.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Wish.h"
#include "simulation/script/LevelParser.h"
#include "simulation/systems/WishSystem.h"
#include "support/CapturedLog.h"
#include "years/Advice.h"
#include "years/Content.h"
#include "years/Fit.h"
#include "years/Levels.h"
#include "years/ScriptCalls.h"

namespace velmora::years {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Key;

// The members initialise in declaration order and each builds on those above it, from content to
// level, url, xml, parsed and calls, so they cannot be reordered freely. The same document is read
// twice: parsed holds what the parser makes of it, calls the names as written.
class Script : public LevelTest {
protected:
    // Runs once parsed is complete. If two activities share a name, emplace keeps the first.
    Script() {
        for (const CategoryDefinition& group : parsed.categories) {
            categories.insert(group.category.name);
            for (const ActivityDefinition& activity : group.activities) activities.emplace(activity.name, activity);
        }
    }

    // Filters a copy, because calls is const and shared by the checks. Script order is kept, which
    // checkTutorial relies on.
    std::vector<ScriptCall> callsTo(std::string_view actionId) const {
        std::vector<ScriptCall> found = calls;
        std::erase_if(found, [actionId](const ScriptCall& call) { return !call.is(actionId); });
        return found;
    }

    // The first item with the id decides, so an id whose first entry is not an mp3 counts as no
    // sound.
    bool hasSound(std::string_view id) const {
        for (const auto* item : content.assets().requireXml(Assets::MANIFEST).childrenNamed("item")) {
            if (item->attribute("id") == id) return item->attribute("source").ends_with(".mp3");
        }
        return false;
    }

    // First, so that it hears the loading too.
    const CapturedLog warnings{Log::setWarningSink};
    Content content;
    const LevelEntry& level = content.level(persona());
    // Difficulties count from 1 and the urls from 0.
    const std::string url = level.levelUrlsByDifficulty.at(difficulty() - 1);
    const AssetsLoader::XmlDocument xml = content.loadScript(url);
    const LevelScript parsed = parseGameLevel(*xml, url);
    const std::vector<ScriptCall> calls = callsOf(*xml);
    std::map<std::string, ActivityDefinition, std::less<>> activities;
    std::set<std::string, std::less<>> categories;

    void checkNames();
    void checkScenes();
    void checkTasks();
    void checkTutorial();
    void checkQuietDays();
    void checkTextsFit();
    void checkAdvice();
};

void Script::checkNames() {
    for (const auto name : {ActivityNames::COURS, ActivityNames::REVISION, ActivityNames::DOSSIER}) {
        EXPECT_THAT(activities, Contains(Key(name)));
    }
    EXPECT_THAT(categories, Contains(CategoryNames::INFORMATION));

    std::set<std::string_view> statuses;
    // The size of the set is both the counter and the next status to name: at size 0 it inserts
    // the name of status 0, and it stops once PANIC is in. Each status needs a name of its own,
    // since a repeated one would not grow the set and the loop would not end.
    for (Wish wish(content.tables().getUniversityProxies().front(), "", ""); statuses.size() <= Wish::PANIC;) {
        wish.status = static_cast<Wish::Status>(statuses.size());
        statuses.insert(wish.statusName());
    }
    for (const ScriptCall& call : calls) {
        // One index serves the declared kinds and the written texts. They line up as long as no
        // VALUE_CHANGE, which is written as four texts, comes before a name.
        for (std::size_t index = 0; index < call.action->params.size(); ++index) {
            const Param kind = call.action->params[index];
            if (kind == Param::ACTIVITY) {
                EXPECT_THAT(activities, Contains(Key(call.params[index])));
            }
            if (kind == Param::CATEGORY || kind == Param::CATEGORY_COLOR) {
                EXPECT_THAT(categories, Contains(call.params[index]));
            }
        }
        if (call.action->kind != ScriptAction::EFFECT) {
            // The operator is the last text but one: in a deadline with 3 texts it is at index 1,
            // and the value at index 2.
            EXPECT_THAT(call.params[call.params.size() - 2],
                        AnyOf(Operators::EQUALS, Operators::INEQUALS, Operators::LESSTHAN, Operators::LESSEQUALSTHAN,
                              Operators::BIGGERTHAN, Operators::BIGGEREQUALSTHAN));
        }
        if (call.is(GameActions::DEADLINE_WISH)) {
            EXPECT_THAT(statuses, Contains(call.params[0]));
        }
        if (call.is(GameActions::PLAY_SOUND)) {
            EXPECT_TRUE(hasSound(call.params[0])) << call.params[0];
        }
    }
}

void Script::checkScenes() {
    const auto decor = content.loadDecor(level);
    for (const auto& [name, activity] : activities) {
        EXPECT_GT(activity.requiredNbDays, 0) << name << " could not be launched";
        // Checked both ways: an obligation has to block, and nothing else may.
        EXPECT_EQ(activity.blocking, activity.type == Activity::OBLIGATION) << name;
        // A scene label does double duty, as the name of a frame in the decor and as the id of a
        // sound in the manifest.
        for (const std::string& scene : activity.sceneLabels) {
            EXPECT_TRUE(decor->frameOf(scene)) << "the decor has no scene " << scene;
            EXPECT_TRUE(hasSound(scene)) << "no ambience for " << scene;
        }
    }
}

void Script::checkTasks() {
    std::map<std::string, int> addedOn;
    for (const ScriptCall& task : callsTo(GameActions::ADD_CHECKLIST_EVENT)) {
        // The fourth param is the key by which later events refer to the task. A failed emplace
        // means that the key was already added.
        EXPECT_TRUE(addedOn.emplace(task.params[3], task.firstDay).second) << "twice: " << task.params[3];
    }
    for (const CalendarEvent& event : parsed.events) {
        if (event.gameActionId != GameActions::CHECKLIST_EVENT_START) continue;
        // The comparison is strict: a task added on day 5 may start on day 6, not on day 5. A task
        // that was never added makes at() throw, which fails the test too.
        EXPECT_LT(addedOn.at(std::string(event.params.text(0))), event.dayToStart) << event.params.text(0);
    }
    // A set, so that several ways to tick the same task count once. As each ticked key also has to
    // be in addedOn, equal sizes mean that every added task has a tick.
    std::set<std::string> ticked;
    for (const ScriptCall& tick : callsTo(GameActions::VALIDATE_CHECKLIST_EVENT)) {
        EXPECT_THAT(addedOn, Contains(Key(tick.params[0])));
        ticked.insert(tick.params[0]);
    }
    EXPECT_EQ(ticked.size(), addedOn.size()) << "a task can never be done";
}

void Script::checkTutorial() {
    const auto overlay = content.drawing("tutorial");
    const auto steps = callsTo(GameActions::CREATE_TUTO_MESSAGE);
    // front() below needs at least one step.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().params[0], "tuto_activate_tutorial");
    std::map<int, std::string> lastStepOfDay;
    for (const ScriptCall& step : steps) {
        // Moves the overlay to the frame of the step, so it has to come before the text is
        // measured there. A missing frame ends this check, as the measure would be taken on the
        // wrong frame.
        ASSERT_TRUE(overlay->gotoAndStop(step.params[0])) << "the tutorial has no frame " << step.params[0];
        // The first step is told apart by its address, which works because the loop refers to the
        // elements of steps itself. Its text is not measured.
        if (&step != &steps.front()) expectFits(*overlay, "bulle_tuto/message", step.params[1]);
        // Later steps overwrite earlier ones, so each day ends up with the last step in script
        // order.
        lastStepOfDay[step.firstDay] = step.params[0];
    }
    for (const auto& [day, frame] : lastStepOfDay) {
        EXPECT_THAT(frame,
                    AnyOf("tuto_tb_obj", "tuto_energy_menu", "tuto_bulletin", "tuto_validation_voeux", "tuto_end"))
            << "the sequence of day " << day << " is not closed";
    }
}

void Script::checkQuietDays() {
    for (const auto id : {GameActions::NOTES, GameActions::RESULTS, GameActions::VALIDATION, GameActions::LEVEL_END}) {
        for (const ScriptCall& solemn : callsTo(id)) {
            for (const ScriptCall& call : calls) {
                // The frame tuto_bulletin is the one tutorial step allowed on such a day.
                const bool opens = call.is(GameActions::CREATE_MESSAGE) ||
                                   call.is(GameActions::CREATE_NEW_SEMESTER_MESSAGE) ||
                                   (call.is(GameActions::CREATE_TUTO_MESSAGE) && call.params[0] != "tuto_bulletin");
                // A message that may fall on days 10 to 12 fails against results that start on day
                // 11, but not on day 13. The follow-up of a deadline counts on all the days of its
                // deadline. The failure text is built only when opens is true, so a call without
                // params is not indexed for it.
                EXPECT_FALSE(opens && call.mayFallOn(solemn.firstDay)) << call.params[0] << " covers " << id;
            }
        }
    }
}

void Script::checkTextsFit() {
    const struct {
        std::string_view actionId;
        std::size_t param;
        std::string_view symbol, field;
    } destinations[] = {
        {GameActions::CREATE_MESSAGE, 0, "WarningPopUp", "text"},
        {GameActions::CREATE_NEW_SEMESTER_MESSAGE, 0, "NewSemesterMessage", "text"},
        {GameActions::ADD_CHECKLIST_EVENT, 0, "ChecklistTask", "label"},
        {GameActions::SET_DOMAIN_FEEDBACK, 0, "end_window", "domainFeedback"},
        {GameActions::SET_FORMATION_TYPE_FEEDBACK, 0, "end_window", "formationTypeFeedback"},
    };
    // A text is measured only if its action has a row above, so a new action that shows text needs
    // one.
    for (const auto& to : destinations) {
        const auto window = content.drawing(to.symbol);
        for (const ScriptCall& call : callsTo(to.actionId)) expectFits(*window, to.field, call.params[to.param]);
    }

    const auto end = content.drawing("end_window");
    for (const ScriptCall& ending : callsTo(GameActions::LEVEL_END)) {
        // The window has a frame for each outcome, 1 for a win and 2 for anything else, and the
        // label is measured on the one selected here.
        end->gotoAndStop(ending.params[0] == "true" ? 1 : 2);
        expectFits(*end, "label", ending.params[1]);
    }

    const auto decor = content.loadDecor(level);
    const auto logRow = content.drawing("ImportantFact");
    for (const ScriptCall& bubble : callsTo(GameActions::CREATE_BULLE)) {
        // Counts UTF-16 units, not bytes: an é is one unit, though it takes two bytes in UTF-8.
        EXPECT_LE(platform::utf16Length(bubble.params[0]), Fonts::BULL_LENGHT_RESIZE_18) << bubble.params[0];
        expectFits(*decor, "bulle/text", bubble.params[0]);
        // An important bubble is measured twice, as its text has to fit the row of the log as
        // well.
        if (bubble.params[2] == "IMPORTANT") expectFits(*logRow, "message", bubble.params[0]);
    }

    const auto box = content.drawing("viewComponents.implementation.ActivityBox");
    for (const auto& [name, activity] : activities) expectFits(*box, "label", name);
    for (const std::string& name : categories) expectFits(*box, "label", name);
}

/// The form hides the required notes, so finding out has to name the places that matter, and the Journal has to name
/// each as the search shows it, or a player cannot find it.
void Script::checkAdvice() {
    const std::vector<Place> places = content.placesOpenTo(persona());
    std::string advice;
    // The messages are joined, so the places may be spread over several of them.
    for (const ScriptCall& message : callsTo(GameActions::CREATE_MESSAGE)) advice += message.params[0];
    bool dream = false, solid = false, safe = false;
    for (const Place& place : places) {
        if (advice.find(place.school) == std::string::npos) continue;
        // The flags add up over the places, and one place may set more than one. A required note
        // of 11 still counts as solid, 12 does not.
        dream |= place.isDream();
        solid |= place.winsHard() && place.requiredNote <= 11;
        safe |= place.domainStars >= 2 && place.requiredNote <= 4;
    }
    EXPECT_TRUE(dream && solid && safe) << "dream " << dream << ", solid " << solid << ", safe " << safe;

    // The rung between the solid wish and the dream is the one that a rise of the notes after the first phase can
    // bring, so it has to win the level when it is accepted.
    const struct {
        std::string_view kind;
        // A plain function pointer, so the lambdas below can capture nothing.
        bool (*fits)(const Place&);
    } journal[] = {
        {ADVICE[0], [](const Place& place) { return place.isDream(); }},
        {ADVICE[1],
         [](const Place& place) {
             // Both bounds are excluded: a required note of 12 or 15 passes, 11 or 16 does not.
             return winsAt(difficulty(), place) && place.requiredNote > 11 && place.requiredNote < 16;
         }},
        {ADVICE[2], [](const Place& place) { return place.winsHard() && !place.isDream(); }},
        {ADVICE[3], [](const Place& place) { return place.domainStars >= 2 && place.requiredNote <= 4; }},
    };
    std::map<std::string, int, std::less<>> wishesByDomain;
    for (const auto& [kind, fits] : journal) {
        int lines = 0;
        for (const ScriptCall& note : callsTo(GameActions::CREATE_BULLE)) {
            const std::string& line = note.params[0];
            if (note.params[2] != "IMPORTANT" || !line.starts_with(kind)) continue;
            ++lines;
            const std::vector<Place> named = placesNamedBy(places, line);
            // Has to stop here when no place is named, because front() follows. Two places in one
            // line fail as well, since it would be unclear which to judge.
            ASSERT_EQ(named.size(), 1U) << line;
            EXPECT_TRUE(fits(named.front())) << line;
            ++wishesByDomain[named.front().domain];
        }
        // Catches a missing kind, for which the loop above checks nothing, as well as a repeated
        // one.
        EXPECT_EQ(lines, 1) << kind;
    }
    // Or the form would refuse one of them.
    EXPECT_LE(wishesByDomain.size(), std::size_t{WishSystem::MAX_SECTORS});
    // The journal lines are counted as if the player made a wish for each: three in one domain and
    // one in another make two sectors, the fuller with three wishes.
    for (const auto& [domain, count] : wishesByDomain) EXPECT_LE(count, WishSystem::MAX_WISH_PER_SECTOR) << domain;
}

// One test, because loading the content costs more than all the checks together.
TEST_P(Script, IsSound) {
    // A failed ASSERT leaves only the check it stands in, so the others still run and report.
    checkNames();
    checkScenes();
    checkTasks();
    checkTutorial();
    checkQuietDays();
    checkTextsFit();
    checkAdvice();
    // Comes last, to cover the warnings logged by the checks as well as by the loading.
    EXPECT_EQ(warnings.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Content, Script, everyPersonaAt(EASY, MEDIUM, HARD), LevelTest::nameOf);

}  // namespace
}  // namespace velmora::years

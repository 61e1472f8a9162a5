/*
 * Feeds small level scripts to the level parser and checks what comes out. Some tests launch a
 * script in the screenless game and read the resulting components from the world; others call the
 * parser directly through the fixture and look at its event list or its exceptions. Scripts come
 * from the builders in Scripts.h, so a test states just the calendar entries or categories it
 * cares about. Expected numbers rest on the builders' default of 2000 ms per day unless a test
 * passes another length.
 */
#include "platform/ports/XmlPort.h"
#include "simulation/YearTest.h"
#include "simulation/components/Asset.h"
#include "simulation/components/ChecklistEvent.h"
#include "simulation/components/Expires.h"
#include "simulation/components/Message.h"
#include "simulation/components/Modifiers.h"
#include "simulation/components/Tutorial.h"
#include "simulation/script/LevelParser.h"

namespace velmora::test {
namespace {

class Parser : public YearTest {
protected:
    // Skips the game's loading screens, so that an exception reaches the test itself. The second
    // argument is the file name that error messages must repeat.
    LevelScript parse(const std::string& xml) {
        return parseGameLevel(host.runtime().ports().xml.parse(xml), "year.xml");
    }
};

TEST_F(Parser, ActivitiesGetOnlyTheComponentsThatTheirValuesCallFor) {
    // Activity ids count up in document order, which makes "a" 0 and "b" 1. The second activity
    // carries two Completion elements on purpose, to show which of them wins.
    launch(script("", R"(
        <category id="-1" name="idle" defaultSceneLabel="reverie">
          <activity name="a" type="INACTIVITY" available="yes" blocking="FaLsE">
            <Completion requiredNbDays="0"/><EnergyModifier energyPerDay="0"/><MoodModifier moodPerDay="oops"/></activity>
        </category>
        <category id="7" name="work" type="NORMAL" color="0xFF8000">
          <activity name="b" type="NORMAL"><sceneLabel>x</sceneLabel><sceneLabel>y</sceneLabel>
            <Completion requiredNbDays="1" autoReset="false"/><Completion requiredNbDays="10.9"/>
            <EnergyModifier energyPerDay="30"/></activity>
        </category>
        <category id="4" name="energy" type="ENERGY"/>)"));

    const ruxa::Entity& idle = *sim.activities->getActivityEntityByActivityId(0);
    // The type bits match a lone Activity: zero days, zero energy and the unreadable mood "oops"
    // each add no component.
    EXPECT_EQ(idle.typeBits(), ruxa::aspect<Activity>().typeFlags);
    EXPECT_TRUE(of<Activity>(0).available);
    // The value "FaLsE" is read without regard to case.
    EXPECT_FALSE(of<Activity>(0).blocking);
    // Without a sceneLabel of its own, the activity takes the default of its category.
    EXPECT_THAT(of<Activity>(0).sceneLabels, ElementsAre("reverie"));

    EXPECT_EQ(of<Activity>(1).categoryId, 7);
    // The last Completion replaces the first as a whole. Its missing autoReset reads as true
    // again, although the first one said false.
    EXPECT_TRUE(of<Activity>(1).blocking && of(1).autoReset && of(1).average);
    EXPECT_THAT(of<Activity>(1).sceneLabels, ElementsAre("x", "y"));
    // 10.9 days are cut to 10, and 10 * 2000 ms gives 20000.
    EXPECT_EQ(of(1).msToComplete, 20000);
    // 30 per day over 2000 ms is 0.015 per millisecond.
    EXPECT_EQ(of<EnergyModifier>(1).energyPerMs, 0.015);
    EXPECT_NE(of<Asset>(1).displayObject, nullptr) << "an unknown symbol gives an empty sprite";

    const CategorySystem& categories = *sim.categories;
    EXPECT_EQ(categories.getCategoryByName("work")->color, 0xFF8000U);
    // The idle category has an entity, but the lookup by id answers null for -1. Code that needs
    // it has to go through the entity, as the next check does.
    EXPECT_EQ(categories.getCategoryById(-1), nullptr);
    EXPECT_EQ(categories.getCategoryEntityById(-1)->typeBits(), ruxa::aspect<Category>().typeFlags);
    EXPECT_EQ(categories.getCategoryEntityById(4)->getComponent<Asset>()->name, "energyBox");
    EXPECT_EQ(categories.getCategoryEntityById(4)->getComponent<Completion>(), nullptr);
    EXPECT_EQ(categories.getCategoryEntityById(7)->getComponent<Asset>()->name, "activityBox");
}

TEST_F(Parser, WordsForThePlayerArriveWithTheirParams) {
    // All events fall on day 0, and the components are later listed by entity id, so the expected
    // lists follow the order of this script.
    launch(script(event(0, "CREATE_MESSAGE", {"tinted", "TRAVAILLER"}) + event(0, "CREATE_MESSAGE", {"plain", "?"}) +
                  event(0, "CREATE_NEW_SEMESTER_MESSAGE", {"term"}) +
                  event(0, "CREATE_BULLE", {"hey", "1500.7", "IMPORTANT"}) +
                  event(0, "CREATE_TUTO_MESSAGE", {"tuto_mood", "look"}) + event(0, "PLAY_SOUND", {"bacOk"}) +
                  event(0, "ADD_CHECKLIST_EVENT", {"Salon", "75", "135", "salon"})));
    days(1);

    std::vector<std::string> messages;
    for (const Message* m : all<Message>())
        messages.push_back(m->type + " " + m->text + " " + std::to_string(m->color) + m->priority);
    // The second param of "tinted" names a category of SCHOOL, whose colour 0x2F7FD1 is 3112913 in
    // decimal. "?" names no category and leaves the colour 0.
    EXPECT_THAT(messages, ElementsAre("MESSAGE tinted 3112913", "MESSAGE plain 0", "SEMESTER_MESSAGE term 0",
                                      "BULLE hey 0IMPORTANT"));
    // The duration "1500.7" loses its fraction.
    EXPECT_EQ(all<Expires>().at(0)->getLifeTime(), 1500);
    EXPECT_EQ(all<Tutorial>().at(0)->label + all<Tutorial>().at(0)->text, "tuto_moodlook");
    const ChecklistEvent& task = *all<ChecklistEvent>().at(0);
    EXPECT_EQ(std::tie(task.text, task.dateStart, task.dateEnd, task.id), std::make_tuple("Salon", 75U, 135U, "salon"));
    EXPECT_THAT(heard(), ElementsAre("bacOk"));
}

TEST_F(Parser, ATaskBringsItsStartWarningAndMissedEvents) {
    // The warning comes 20 days before the end and the missed event 2 days after it: 135 gives 115
    // and 137. A start later than the warning is pulled back to it, so 140 becomes 130 for an end
    // of 150. At the largest int the missed day stays at 2147483647 instead of overflowing.
    const struct {
        std::string_view start, end;
        std::vector<int> days;
    } cases[] = {
        {"75", "135", {75, 115, 137}},
        {"140", "150", {130, 130, 152}},
        {"0", "2147483647", {0, 2147483627, 2147483647}},
    };
    for (const auto& c : cases) {
        const auto made = parse(script(event(0, "ADD_CHECKLIST_EVENT", {"title", c.start, c.end, "task"}))).events;
        // The task's own event comes first, followed by the three derived from it. The assertion
        // has to stop the test here, since the indexes below rely on four elements.
        ASSERT_EQ(made.size(), 4U);
        EXPECT_EQ((std::vector{made[1].dayToStart, made[2].dayToStart, made[3].dayToStart}), c.days);
        EXPECT_THAT((std::vector{made[1].gameActionId, made[2].gameActionId, made[3].gameActionId}),
                    ElementsAre("CHECKLIST_EVENT_START", "CHECKLIST_WARNING", "CHECKLIST_MISSED"));
        // The derived event carries the task's id, the fourth param, and not its title.
        EXPECT_EQ(made[3].params.text(0), "task");
    }
}

TEST_F(Parser, MalformedScriptsAreErrorsThatNameTheFile) {
    // The text closes and reopens param tags itself, so the single param it is passed as turns
    // into a long list. Each round nests one more deadline inside the previous one, 50001 in all,
    // which the parser must refuse by a limit of its own.
    std::string endlessChain = "LESSTHAN</param><param>0";
    for (int i = 0; i < 50000; ++i)
        endlessChain += "</param><param>DEADLINE_MOOD</param><param>LESSTHAN</param><param>0";
    const auto change = [](std::string_view componentClass, std::string_view property) {
        return script(event(0, "CHANGE_ACTIVITY_VALUE", {"Cours", componentClass, property, "ASSIGN", "1"}));
    };
    // A deadline takes an operator, a value, then the action to run and that action's params.
    // CHECKLIST_MISSED is refused there although the parser gives this id to events it derives
    // from a task.
    const struct {
        std::string xml;
        std::string_view error;
    } cases[] = {
        {"<gameLevel/>", "no calendar"},
        {script(event(0, "PUSH_GAME_STATE", {"VICTORY"})),
         "Error: GameAction 'PUSH_GAME_STATE' does not exist. In GameLevel parsing: year.xml"},
        {script(event(0, "DEADLINE_MOOD", {"EQUALS", "1", "CHECKLIST_MISSED", "x"})),
         "'CHECKLIST_MISSED' does not exist"},
        {script(event(7, "LEVEL_END", {"true"})), "'LEVEL_END' of day 7 lacks a param"},
        {script(event(0, "DEADLINE_MOOD", {endlessChain})), "too many deadlines"},
        {change("components.domain.Completion", "speed"),
         "La propriété 'speed' n'existe pas dans le component '[class Completion]'.year.xml"},
        {change("components.domain.Activity", "hide"), "not a component class"},
    };
    for (const auto& c : cases) {
        // Both parts must be in the message: the specific reason and the name of the file.
        EXPECT_THAT([&] { parse(c.xml); }, testing::ThrowsMessage<std::runtime_error>(
                                               testing::AllOf(HasSubstr(c.error), HasSubstr("year.xml"))));
    }
}

TEST_F(Parser, AbsurdNumbersAreHarmless) {
    // The day range and the repeat count both reach the largest int, so neither may be walked
    // through step by step or added to without care for overflow.
    const auto multiply = events(0, 2147483647, 2147483647, "CHANGE_ACTIVITY_VALUE",
                                 {"a", "components.domain.EnergyModifier", "energyPerDay", "MULTIPLY", "-1e300"});
    // Limits, start values, colours, ids and the day length of -5 ms are all out of range or not
    // numbers at all, yet the level has to launch and play.
    launch(script(multiply + event(0, "LAUNCH_ACTIVITY", {"a"}) + event(0, "CREATE_BULLE", {"", "-2147483648", ""}), R"(
        <energy min="NaN" max="1e999" value="Infinity"/><mood value="NaN"/>
        <category id="1e30" name="c" type="NORMAL" color="-1e300">
          <activity name="a" type="OBLIGATION"><EnergyModifier energyPerDay="1e308"/><MoodModifier moodPerDay="-1e308"/></activity>
        </category>)",
                  -5));
    days(3);
    // Frames without game time let requests that are still queued take effect before the checks.
    frames(3, 0);
    EXPECT_EQ(running(), "a");
    EXPECT_EQ(energy().energy(), 0);
    EXPECT_EQ(mood().mood(), -1);
    // A bubble with a negative duration must not linger.
    EXPECT_THAT(all<Expires>(), IsEmpty());
}

}  // namespace
}  // namespace velmora::test

// A date that a text gives is the day that it stands for, as the dashboard writes it, in every script; the fixture
// below shows what the check finds.

#include <gmock/gmock.h>

#include "constants/GameActions.h"
#include "years/Content.h"
#include "years/Dates.h"
#include "years/Levels.h"
#include "years/ScriptCalls.h"

namespace velmora::years {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// One case per persona and difficulty, 8 times 3, each named like Telisse_Easy.
class Dates : public LevelTest {};
INSTANTIATE_TEST_SUITE_P(Content, Dates, everyPersonaAt(EASY, MEDIUM, HARD), LevelTest::nameOf);

// Each problem is a full sentence with the text at fault, so the failed IsEmpty already prints
// what to correct in the script.
TEST_P(Dates, AgreeWithTheDaysThatTheyStandForAndWithTheDashboard) {
    Content content;
    const std::string url = content.level(persona()).levelUrlsByDifficulty.at(difficulty() - 1);
    const std::vector<ScriptCall> calls = callsOf(*content.loadScript(url));
    EXPECT_THAT(misdated(calls), IsEmpty());
}

// Builds one calendar entry as a script file would hold it. The first parameter becomes the
// gameActionId attribute and the others become param children in the same order, so the list must
// not be empty.
platform::XmlElement event(int first, int last, std::vector<std::string> params) {
    platform::XmlElement event{.name = "calendarEvent",
                               .attributes = {{"dayToStart", std::to_string(first)},
                                              {"dayToFinish", std::to_string(last)},
                                              {"gameActionId", params.front()}},
                               .children = {},
                               .text = {}};
    for (auto param = params.begin() + 1; param != params.end(); ++param) {
        event.children.push_back({.name = "param", .attributes = {}, .children = {}, .text = *param});
    }
    return event;
}

/// A year whose file is open from day 140 to day 245 (« 5 mai »), whose list of wishes closes after day 207
/// (« 27 mars ») and whose last report comes on day 280 (« 10 juin »), with a text and a task of the file.
std::vector<std::string> misdatedIn(const std::string& text, int taskEnd = 245) {
    // The closing events stand one day after the close they mean, 246 for day 245 and 208 for day
    // 207, since ScriptDays takes one day off. The task shares the id "dossier" with the check
    // nested in the deadline event, which is how its end is tied to that errand.
    const std::string message(GameActions::CREATE_MESSAGE);
    platform::XmlElement calendar{.name = "calendar", .attributes = {}, .children = {}, .text = {}};
    calendar.children = {
        event(140, 140, {std::string(GameActions::ENABLE_ACTIVITY), "Dossier"}),
        event(246, 246, {std::string(GameActions::UNABLE_ACTIVITY), "Dossier"}),
        event(208, 208, {std::string(GameActions::KVZ_CLOSE_WISH)}),
        event(280, 280, {std::string(GameActions::NOTES)}),
        event(139, 139,
              {std::string(GameActions::ADD_CHECKLIST_EVENT), "Compléter son dossier", "140", std::to_string(taskEnd),
               "dossier"}),
        event(140, 246,
              {std::string(GameActions::DEADLINE_ACTIVITY), "Dossier", "EQUALS", "1",
               std::string(GameActions::VALIDATE_CHECKLIST_EVENT), "dossier"}),
        event(150, 150, {message, text, "S'INSCRIRE"}),
    };
    const platform::XmlElement script{.name = "gameLevel", .attributes = {}, .children = {calendar}, .text = {}};
    return misdated(callsOf(script));
}

// The cases cover each way to find a subject: in the sentence itself, or in the title when the
// sentence only says "Il". They also cover a no-break space before the month, an opening day, a
// month alone, and a month alone that names nothing and is let through.
TEST(DateCheck, TakesADateForTheDayOfWhatItsSentenceOrItsTextNames) {
    for (const std::string text : {
             "Dossier : jusqu’au 5\u00A0mai.",
             "LE DOSSIER EST PRESQUE VIDE\nIl doit partir le 5 mai.",
             "LE BULLETIN\nIl tombe le 10 juin, avant la deuxième phase.",
             "Inscription et vœux : jusqu’au 27 mars.\nDossier : jusqu’au 5 mai.",
             "Le dossier ouvre le 20 janvier.",
             "Le dernier bulletin arrive en juin.",
             "Une place pour moi ! Mise en orbite prévue en septembre.",
         }) {
        EXPECT_THAT(misdatedIn(text), IsEmpty()) << text;
    }
}

// The expected strings are only the start or a part of each message, but ElementsAre with one
// matcher also demands that there be exactly one problem. "Il part le 5 mai." fails although day
// 245 is written so, because nothing in it says what leaves.
TEST(DateCheck, FindsADateThatIsNotTheDayOfWhatItNames) {
    const struct {
        std::string text;
        std::string found;
    } cases[] = {
        {"Dossier : jusqu’au 1er mai.", "« 1er mai » is no day of what it dates (Dossier: 20 janvier, 5 mai)"},
        {"Complète le dossier avant le 31 mars.", "« 31 mars » is no day"},
        {"La liste des vœux ferme le 28 mars.", "« 28 mars » is no day of what it dates (the list of wishes: 27"},
        {"Il part le 5 mai.", "« 5 mai » dates nothing that its text names"},
        {"Deux autres bulletins suivront, en avril.", "« avril » is no day of what it dates (the reports: 10 juin)"},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_THAT(misdatedIn(text), testing::ElementsAre(HasSubstr(found))) << text;
    }
}

// Day 240 is « 1er mai » while the file closes on day 245, « 5 mai ».
TEST(DateCheck, FindsATaskThatEndsBeforeTheCloseThatTheTextsDate) {
    EXPECT_THAT(misdatedIn("Dossier : jusqu’au 5 mai.", 240),
                testing::ElementsAre("the task dossier ends on 1er mai, and the texts date Dossier 5 mai"));
    // The same early task passes when no text dates the close, since there is nothing for the
    // player to find contradictory.
    EXPECT_THAT(misdatedIn("Rien à dater.", 240), IsEmpty());
}

}  // namespace
}  // namespace velmora::years

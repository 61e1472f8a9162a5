/*
 * Finds the dates in a script's texts that disagree with the script's own events. ScriptDays first
 * turns the calls into the days on which each subject falls; Checker then reads every text, works
 * out which subjects a date may stand for, and compares it with those days written as the
 * dashboard writes them. Texts must be checked before tasks, because a task is held to a close
 * only if some text gave that close as a full date. Subjects are plain strings, either activity
 * names or the constants below, and serve both as map keys and as wording in the messages.
 */
#include "years/Dates.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <utility>

#include "constants/GameActions.h"
#include "presentation/dashboard/DayDate.h"

namespace velmora::years {

namespace {

using Days = std::set<int>;

// What a text may date, besides the errands, which go by their activities' names.
constexpr std::string_view LIST = "the list of wishes";
constexpr std::string_view ORDERING = "the order of the wishes";
constexpr std::string_view REPORTS = "the reports";
constexpr std::string_view PHASES = "the admission phases";
constexpr std::string_view EXAM = "the exam";
constexpr std::string_view YEAR = "the school year";
/// The exam's obligation, as the scripts name it.
constexpr std::string_view EXAM_ACTIVITY = "Bac";

/// A word of a sentence, in lower case, and what a date in that sentence may stand for.
constexpr std::pair<std::string_view, std::string_view> NAMING[] = {
    {"dossier", "Dossier"},
    {"inscri", "Inscription"},
    {"conseill", "Conseillère"},
    {"salon", "Salon"},
    {"portes ouvertes", "Portes ouvertes"},
    {"vœu", LIST},
    {"liste", LIST},
    {"ordre", ORDERING},
    {"class", ORDERING},
    {"bulletin", REPORTS},
    {"phase", PHASES},
    {"réponse", PHASES},
    {"bac", EXAM},
    {"épreuve", EXAM},
    {"terminale", YEAR},
    {"année", YEAR},
};

// The spaces that the texts set between a number and its month, and the months as a sentence writes them.
const std::string SPACE = "(?: |\u00A0)";
const std::string MONTH = "(septembre|octobre|novembre|décembre|janvier|février|mars|avril|mai|juin|juillet|août)";
// The character before the number must not be a digit, or "131 mars" would be read as "31 mars".
// The regex works on bytes, and a no-break space is two of them in UTF-8, so SPACE is an
// alternation and not a bracket set. Both expressions are built from SPACE and MONTH and must stay
// below them.
const std::regex DATE("(?:^|[^0-9])(1er|[0-9]{1,2})" + SPACE + MONTH, std::regex::icase);
// The guard in front keeps a word that ends in "en" from counting: "examen juin" is not "en juin".
const std::regex MONTH_ALONE("(?:^|[^a-z])(?:en|dès|jusqu(?:'|’)en)" + SPACE + MONTH, std::regex::icase);

// Only ASCII goes through tolower; other bytes are parts of UTF-8 letters and are left alone. É
// and Œ are then replaced by hand, so that "VŒU" becomes "vœu". Each pair has the same length of
// two bytes, which the replace relies on.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    // The capitals of the titles that the words above need.
    for (const auto& [capital, small] : {std::pair{"\xC3\x89", "\xC3\xA9"}, std::pair{"\xC5\x92", "\xC5\x93"}}) {
        for (auto at = text.find(capital); at != std::string::npos; at = text.find(capital, at)) {
            text.replace(at, 2, small);
        }
    }
    return text;
}

std::vector<std::string> sentencesOf(const std::string& text) {
    // Starting with one empty sentence keeps back() valid, and makes an empty text one empty
    // sentence. The marks that cut are ASCII, so no accented letter is split.
    std::vector<std::string> sentences(1);
    for (const char c : text) {
        if (c == '\n' || c == '.' || c == '!' || c == '?') {
            sentences.emplace_back();
        } else {
            sentences.back() += c;
        }
    }
    return sentences;
}

// Looks for parts of words, so "inscri" finds both "inscription" and "s'inscrire". Several words
// may lead to the same subject, which the set holds once.
std::set<std::string_view> subjectsNamedIn(const std::string& text) {
    const std::string words = lowerCase(text);
    std::set<std::string_view> subjects;
    for (const auto& [word, subject] : NAMING) {
        if (words.find(word) != std::string::npos) subjects.insert(subject);
    }
    return subjects;
}

/// When each thing that a text may date falls, as the script's own events say.
class ScriptDays {
public:
    explicit ScriptDays(const std::vector<ScriptCall>& calls) {
        std::map<std::string, int, std::less<>> opens, closes;
        for (const ScriptCall& call : calls) {
            const int day = call.firstDay;
            // The first opening in the order of the calls is kept, and for closings the latest
            // day.
            if (call.is(GameActions::ENABLE_ACTIVITY) && !opens.contains(call.params[0])) opens[call.params[0]] = day;
            if (call.is(GameActions::UNABLE_ACTIVITY)) closes[call.params[0]] = std::max(closes[call.params[0]], day);
            // A closing event falls on the first day when the thing is shut, so its last open day
            // is the one before: an event on day 208 gives a close on day 207.
            if (call.is(GameActions::KVZ_CLOSE_WISH)) close(LIST, day - 1);
            if (call.is(GameActions::KVZ_CLOSE_ORDERING)) close(ORDERING, day - 1);
            if (call.is(GameActions::NOTES)) days_[std::string(REPORTS)].insert(day);
            if (call.is(GameActions::VALIDATION)) days_[std::string(PHASES)].insert(day);
            if (call.is(GameActions::RESULTS)) days_[std::string(EXAM)].insert(day);
            if (call.is(GameActions::LAUNCH_ACTIVITY) && call.params[0] == EXAM_ACTIVITY)
                days_[std::string(EXAM)].insert(day);
            // Both ends of the year count, day 0 and the day of the end.
            if (call.is(GameActions::LEVEL_END)) days_[std::string(YEAR)].insert({0, day});
        }
        // An errand is open from its first opening to the day before its last closing.
        for (const auto& [activity, day] : opens) days_[activity].insert(day);
        for (const auto& [activity, day] : closes) close(activity, day - 1);
    }

    // A subject without events gives an empty set, not an error, and a date about it then finds no
    // day to match. The set is static so that the reference stays valid.
    const Days& of(std::string_view subject) const {
        static const Days NONE;
        const auto found = days_.find(subject);
        return found == days_.end() ? NONE : found->second;
    }

    std::optional<int> closeOf(std::string_view subject) const {
        const auto found = closes_.find(subject);
        return found == closes_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // The close joins the days that a text may give, and is also kept apart, so that checkTasks
    // can tell it from an opening. A later call for the same subject adds a day but replaces the
    // close.
    void close(std::string_view subject, int day) {
        days_[std::string(subject)].insert(day);
        closes_[std::string(subject)] = day;
    }

    std::map<std::string, Days, std::less<>> days_;
    std::map<std::string, int, std::less<>> closes_;
};

/// "5 Mai" on the dashboard is "5 mai" in a sentence, and its "1 Mai" is « 1er mai ».
std::string asWritten(int day) {
    std::string date = dateOfDay(static_cast<std::uint32_t>(day));
    const auto space = date.find(' ');
    // Comparing the whole number leaves "11 Mai" as it is.
    if (date.substr(0, space) == "1") date.replace(0, space, "1er");
    return lowerCase(date);
}

std::string monthOf(int day) {
    const std::string date = asWritten(day);
    return date.substr(date.find(' ') + 1);
}

std::string listOf(const Days& days) {
    std::string shown;
    for (const int day : days) shown += (shown.empty() ? "" : ", ") + asWritten(day);
    return shown.empty() ? "no day" : shown;
}

class Checker {
public:
    // The calls are held by reference and must outlive the checker. run() moves the problems out,
    // so a checker serves for one run.
    explicit Checker(const std::vector<ScriptCall>& calls) : calls_(calls), days_(calls) {}

    std::vector<std::string> run() {
        for (const ScriptCall& call : calls_) {
            for (std::size_t index = 0; index < call.action->params.size(); ++index) {
                // The action declares which parameters are texts, but a call may carry fewer than
                // it declares, hence the test on the size.
                if (call.action->params[index] == Param::TEXT && index < call.params.size()) {
                    checkText(call.params[index]);
                }
            }
        }
        checkTasks();
        return std::move(problems_);
    }

private:
    // A text without a line break is all title, so each of its sentences may then date whatever
    // any other one names.
    void checkText(const std::string& text) {
        // A pop-up's first line is its title, and says what all of it is about.
        const std::set<std::string_view> inTitle = subjectsNamedIn(text.substr(0, text.find('\n')));
        const std::set<std::string_view> inText = subjectsNamedIn(text);
        for (const std::string& sentence : sentencesOf(text)) {
            std::set<std::string_view> subjects = subjectsNamedIn(sentence);
            subjects.insert(inTitle.begin(), inTitle.end());
            // The whole text is the last resort, since it makes a wrong date easier to match by
            // chance.
            if (subjects.empty()) subjects = inText;
            for (std::sregex_iterator date(sentence.begin(), sentence.end(), DATE), end; date != end; ++date) {
                // The day and month are joined by a plain space, whatever the text had between
                // them, to compare equal to asWritten.
                const std::string written = lowerCase((*date)[1].str() + " " + (*date)[2].str());
                check(text, written, subjects, asWritten, true);
            }
            for (std::sregex_iterator month(sentence.begin(), sentence.end(), MONTH_ALONE), end; month != end;
                 ++month) {
                check(text, lowerCase((*month)[1].str()), subjects, monthOf, false);
            }
        }
    }

    /// Whether what is written is the date of a day of the subjects that the sentence names.
    void check(const std::string& text, const std::string& written, const std::set<std::string_view>& subjects,
               std::string (*writing)(int), bool mustName) {
        if (subjects.empty()) {
            if (mustName) problems_.push_back("« " + written + " » dates nothing that its text names: " + text);
            return;
        }
        // One matching day of one subject is enough: with the reports on 10 juin, "Il tombe le 10
        // juin, avant la deuxième phase" passes whatever the phases' days are.
        std::string expected;
        for (const std::string_view subject : subjects) {
            for (const int day : days_.of(subject)) {
                if (writing(day) != written) continue;
                // Only a full date records the close, as a month alone does not fix the day. A
                // subject without a close gives an empty optional, which equals no day.
                if (mustName && days_.closeOf(subject) == day) datedCloses_.insert(std::string(subject));
                return;
            }
            expected += "; " + std::string(subject) + ": " + listOf(days_.of(subject));
        }
        // Each subject put "; " in front of its days, so the first two characters are dropped.
        problems_.push_back("« " + written + " » is no day of what it dates (" + expected.substr(2) + "): " + text);
    }

    /// A task that watches an errand or the list, whose close a text dates, ends on that close.
    void checkTasks() {
        for (std::size_t index = 1; index < calls_.size(); ++index) {
            const ScriptCall& tick = calls_[index];
            const ScriptCall& test = calls_[index - 1];
            // A condition and the effect it leads to are neighbours in the calls, so the task's
            // check is paired with the call just before it, unless that one is itself an effect.
            if (!tick.is(GameActions::VALIDATE_CHECKLIST_EVENT) || test.action->kind == ScriptAction::EFFECT) continue;
            const bool wishes = test.is(GameActions::DEADLINE_WISH) && test.params[0] == "VALIDATED";
            // Other conditions are taken to watch what their first parameter names; when that has
            // no close, the pair is passed over below.
            const std::string watched = wishes ? std::string(LIST) : test.params[0];
            const std::optional<int> close = days_.closeOf(watched);
            const std::optional<int> end = endOfTask(tick.params[0]);
            if (close && end && datedCloses_.contains(watched) && *end != *close) {
                problems_.push_back("the task " + tick.params[0] + " ends on " + asWritten(*end) +
                                    ", and the texts date " + watched + " " + asWritten(*close));
            }
        }
    }

    // Parameter 3 is the task's id and parameter 2 its last day; the first task with the id
    // decides. Without one there is no end to compare.
    std::optional<int> endOfTask(const std::string& id) const {
        for (const ScriptCall& call : calls_) {
            if (call.is(GameActions::ADD_CHECKLIST_EVENT) && call.params[3] == id) return std::stoi(call.params[2]);
        }
        return std::nullopt;
    }

    const std::vector<ScriptCall>& calls_;
    ScriptDays days_;
    std::set<std::string, std::less<>> datedCloses_;  ///< The errands and lists whose close a text dates.
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> misdated(const std::vector<ScriptCall>& calls) {
    return Checker(calls).run();
}

}  // namespace velmora::years

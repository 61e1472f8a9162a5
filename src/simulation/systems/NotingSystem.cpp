/*
 * Turns the work a student has done into grades and measures those grades for deadlines. While the
 * current state is a report, process() walks the state stack and grades each report it can still
 * claim: a semester from the previous grade and two activities, the exam from the semester mean
 * and the annual grade. The grades live as Note entities in a world group and are not cached here,
 * so counts, averages and the base of the next grade are read back from that group at each call.
 */
#include "simulation/systems/NotingSystem.h"

#include <limits>

#include "constants/ActivityNames.h"
#include "constants/Groups.h"
#include "constants/Names.h"
#include "constants/Notes.h"
#include "constants/Sounds.h"
#include "constants/Texts.h"
#include "content/L10n.h"
#include "content/SoundManager.h"
#include "ruxa/World.h"
#include "simulation/EntityFactory.h"
#include "simulation/actions/Deadline.h"
#include "simulation/components/Note.h"
#include "simulation/components/Student.h"
#include "simulation/systems/ActivityCompletionSystem.h"
#include "simulation/systems/ActivitySystem.h"

namespace velmora {

namespace {

// Shared by the first exam mention and the exam sound, so that text and sound change over at the
// same grade.
constexpr double PASS_MARK = 10;

// The comment follows the unclamped grade, so a student already at 20 is still praised for progress.
std::string_view semesterCommentId(double grade, double previous) {
    // Exact equality works here because a change of 0 leaves the previous grade untouched. Below,
    // a difference of exactly Notes::MESSAGE already gets the second text of its pair.
    if (grade == previous) return Texts::COMMENT_SAME;
    if (grade < previous) return previous - grade < Notes::MESSAGE ? Texts::COMMENT_DOWN : Texts::COMMENT_DOWN2;
    return grade - previous < Notes::MESSAGE ? Texts::COMMENT_UP : Texts::COMMENT_UP2;
}

std::string_view bacCommentId(double grade) {
    static constexpr struct {
        double below;
        std::string_view textId;
    } MENTIONS[] = {
        {PASS_MARK, Texts::COMMENT_BAC_0_10}, {12, Texts::COMMENT_BAC_10_12}, {14, Texts::COMMENT_BAC_12_14},
        {16, Texts::COMMENT_BAC_14_16},       {18, Texts::COMMENT_BAC_16_18},
    };
    // The bounds must stay ascending, since the first one above the grade wins: 12 is not below
    // 12, so it gets the 12 to 14 text, and 18 or more falls out of the loop.
    for (const auto& mention : MENTIONS) {
        if (grade < mention.below) return mention.textId;
    }
    return Texts::COMMENT_BAC_18_20;
}

}  // namespace

NotingSystem::NotingSystem(const Game& game, const ActivitySystem& activities,
                           const ActivityCompletionSystem& completions, EntityFactory& factory, const L10n& texts,
                           SoundManager& sounds)
    : EntitySystem(ruxa::aspect<Note>()),
      game_(game),
      activities_(activities),
      completions_(completions),
      factory_(factory),
      texts_(texts),
      sounds_(sounds) {}

void NotingSystem::process() {
    const auto isReport = [](std::string_view state) { return state == Game::NOTES || state == Game::RESULTS; };
    // A report covered by another kind of state is not graded until a report is the current state
    // again.
    if (!isReport(game_.getState())) return;
    // Reports asked for together show the last first: each is graded then, in the order of the requests, so that the
    // exam counts the semester asked for with it.
    const std::vector<std::string>& stack = game_.getStateStack();
    for (std::size_t index = 0; index < stack.size(); ++index) {
        // The kind is tested first, so that only report positions are ever claimed.
        if (!isReport(stack[index]) || !grading_.claimAt(game_, index)) continue;
        if (stack[index] == Game::NOTES) {
            makeSemesterNote();
        } else {
            makeBacNote();
        }
    }
}

double NotingSystem::getSemestersAverage() const {
    return tally(Note::SEMESTER).mean();
}

std::uint32_t NotingSystem::getSemesterNoteCount() const {
    return tally(Note::SEMESTER).count;
}

std::uint32_t NotingSystem::getBacNoteCount() const {
    return tally(Note::BAC).count;
}

std::string NotingSystem::getBacEvaluation(double grade) const {
    return comment(bacCommentId(grade));
}

void NotingSystem::deadlineSemesterAverageNote(const Deadline& deadline) const {
    deadline.test(getSemestersAverage());
}

void NotingSystem::deadlineBacNote(const Deadline& deadline) const {
    deadline.test(tally(Note::BAC).mean());
}

double NotingSystem::Tally::mean() const {
    // Not-a-number keeps "no grade yet" apart from an average of 0; every ordered comparison with
    // it is false.
    return count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
}

std::span<ruxa::Entity* const> NotingSystem::notes() const {
    // The group holds a grade from the moment it is made, the members only from the next frame.
    return world().getGroupManager().getEntities(Groups::NOTE);
}

NotingSystem::Tally NotingSystem::tally(std::string_view type) const {
    Tally result;
    for (const ruxa::Entity* entity : notes()) {
        const Note& note = *entity->getComponent<Note>();
        if (note.type != type) continue;
        result.sum += note.note();
        ++result.count;
    }
    return result;
}

void NotingSystem::makeSemesterNote() {
    // The last grade in the group is the base, whatever its type, as notes() does not filter. The
    // annual grade serves only while the group is empty.
    const double previous = notes().empty() ? annualNote() : notes().back()->getComponent<Note>()->note();
    // With each completion between 0 and 1, the grade moves by at most 2 either way: from 12,
    // completions of 0.75 and 0.5 give work 1.25, a change of 0.5 and a grade of 12.5.
    const double work = workDone(ActivityNames::COURS) + workDone(ActivityNames::REVISION);
    // The change is worked out first, so that half the work leaves any previous grade exactly as it was.
    const double grade = previous + (2 * work - 2);
    factory_.createNote(Note::SEMESTER, grade, getSemesterNoteCount() + 1, comment(semesterCommentId(grade, previous)));
}

void NotingSystem::makeBacNote() {
    const double annual = annualNote();
    // Without a semester grade the mean would be not-a-number, so the annual grade takes its place
    // and the progress term below becomes 0.
    const double mean = getSemesterNoteCount() > 0 ? getSemestersAverage() : annual;
    // Progress over the annual grade counts on top of the plain average: mean 12 and annual 10
    // give (11 + 1.33) / 0.85, about 14.5, while 10 and 10 give about 11.8.
    const double grade = ((mean + annual) / 2 + (mean - annual) * (2.0 / 3)) / 0.85;
    factory_.createNote(Note::BAC, grade, getSemesterNoteCount() + 1, getBacEvaluation(grade));
    sounds_.playSound(grade < PASS_MARK ? Sounds::SOUND_BAC_KO : Sounds::SOUND_BAC_OK);
}

double NotingSystem::workDone(std::string_view activityName) const {
    // An activity that the level lacks is work not done, rather than activity 0 counted again.
    const auto id = activities_.findActivityIdByName(activityName);
    return id ? completions_.getActivityCompletion(*id) : 0;
}

double NotingSystem::annualNote() const {
    const auto* student = world().findComponent<Student>(Names::PLAYER);
    return student ? student->annualNote : 0;
}

std::string NotingSystem::comment(std::string_view textId) const {
    const auto* student = world().findComponent<Student>(Names::PLAYER);
    return texts_.localize(textId, {TagValue(Texts::TAG_NAME, student ? student->name() : "")});
}

}  // namespace velmora

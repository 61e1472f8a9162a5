/*
 * Checks the grades given when the NOTES and RESULTS reports open, with their comments, semester
 * numbers and sounds. Each case starts a new year with a chosen annual grade, sets completions or
 * earlier grades, opens a report and reads the newest grade. Leaving the level removes its grades,
 * so a reference from open is good only until the next startYear.
 */
#include "simulation/YearTest.h"
#include "simulation/components/Note.h"

namespace velmora::test {
namespace {

class Grades : public YearTest {
protected:
    // The annual grade is set after the launch, on the student of the new level.
    void startYear(std::uint32_t annualNote, std::string_view body = SCHOOL) {
        leaveLevel();
        launch(script("", body));
        student().annualNote = annualNote;
    }

    // Needs at least one grade, since the last element of an empty list is undefined.
    const Note& newest() const { return *sim.noting->actives().back()->getComponent<Note>(); }

    const Note& open(std::string_view report) {
        act(report);
        act(GameActions::POP_GAME_STATE);
        return newest();
    }
};

TEST_F(Grades, SemesterFollowsCoursesAndRevision) {
    // The grades follow annual + 2 * (courses + revision - 1), kept within 0 and 20: 12 + 2 * (0.8
    // + 0.5 - 1) = 12.6. A change of half a point already earns UP2 or DOWN2. The comment goes by
    // the change before capping: 20 + 1.3 stays 20 but still reads UP2.
    const struct {
        std::uint32_t annual;
        double courses, revision, grade;
        std::string comment;
    } cases[] = {
        {12, 0.5, 0.5, 12.0, "SAME"}, {12, 0.6, 0.5, 12.2, "UP"},   {12, 0.8, 0.5, 12.6, "UP2"},
        {12, 0.75, 0.5, 12.5, "UP2"}, {12, 0.4, 0.5, 11.8, "DOWN"}, {12, 0.25, 0.5, 11.5, "DOWN2"},
        {20, 1.0, 0.65, 20.0, "UP2"}, {1, 0.0, 0.0, 0.0, "DOWN2"},
    };
    for (const auto& c : cases) {
        startYear(c.annual);
        of(COURS).setCompletion(c.courses);
        of(REVISER).setCompletion(c.revision);
        const Note& note = open(GameActions::NOTES);
        EXPECT_DOUBLE_EQ(note.note(), c.grade);
        EXPECT_EQ(note.evaluation, c.comment + " Telisse");
        EXPECT_EQ(note.semester, 1U);
    }
}

TEST_F(Grades, HalfTheWorkKeepsAnyPreviousGradeSteady) {
    startYear(12);
    sim.factory.createNote(Note::SEMESTER, 14.1, 1, "");
    // Full courses without revision give 2 * (1 + 0 - 1) = 0, so the previous grade, not the
    // annual one, comes back unchanged.
    of(COURS).setCompletion(1);
    EXPECT_EQ(open(GameActions::NOTES).evaluation, "SAME Telisse");
    EXPECT_EQ(newest().note(), 14.1);
    EXPECT_EQ(newest().semester, 2U);
}

TEST_F(Grades, TheFinalExamWeighsProgressOverTheYear) {
    // The grades follow (mean + (mean - annual) / 6) / 0.85, with 20 as the cap. For 10 and 14
    // that is (10 - 4 / 6) / 0.85 = 560 / 51, about 10.98. A mean of 17 reaches 20 exactly. The
    // sound changes below 10, as for 500 / 51, about 9.8.
    const struct {
        double mean;
        std::uint32_t annual;
        double grade;
        std::string comment, sound;
    } cases[] = {
        // The grades as exact fractions, worked out by hand: 12 / 0.85 = 240 / 17, and so on.
        {12, 12, 240.0 / 17, "BAC_14_16", "bacOk"}, {12.6, 12, 254.0 / 17, "BAC_14_16", "bacOk"},
        {10, 14, 560.0 / 51, "BAC_10_12", "bacOk"}, {17, 17, 20, "BAC_18_20", "bacOk"},
        {8, 6, 500.0 / 51, "BAC_0_10", "bacNoOk"},  {19, 17, 20, "BAC_18_20", "bacOk"},
        {11, 11, 220.0 / 17, "BAC_12_14", "bacOk"}, {14, 14, 280.0 / 17, "BAC_16_18", "bacOk"},
    };
    for (const auto& c : cases) {
        startYear(c.annual);
        // One below and one above, so that the two semester grades average to the mean of the
        // case.
        sim.factory.createNote(Note::SEMESTER, c.mean - 1, 1, "");
        sim.factory.createNote(Note::SEMESTER, c.mean + 1, 2, "");
        const Note& note = open(GameActions::RESULTS);
        EXPECT_DOUBLE_EQ(note.note(), c.grade);
        EXPECT_EQ(note.evaluation, c.comment + " Telisse");
        EXPECT_EQ(note.semester, 3U);
        EXPECT_THAT(heard(), ElementsAre(c.sound));
    }
    EXPECT_EQ(sim.noting->getBacEvaluation(9.99), "BAC_0_10 Telisse");
    EXPECT_EQ(sim.noting->getBacEvaluation(10), "BAC_10_12 Telisse");
}

TEST_F(Grades, OnePushMakesOneGradeHoweverOftenItIsCovered) {
    startYear(12);
    for (const std::string_view report : {GameActions::NOTES, GameActions::RESULTS}) {
        act(report);
        act(GameActions::PUSH_GAME_STATE, Game::OPTIONS);
        act(GameActions::POP_GAME_STATE);
    }
    // Closes RESULTS and uncovers NOTES a second time, after OPTIONS did so once; neither may
    // produce another grade.
    act(GameActions::POP_GAME_STATE);
    EXPECT_EQ(game.getState(), "NOTES");
    EXPECT_EQ(sim.noting->getSemesterNoteCount(), 1U);
    EXPECT_EQ(sim.noting->getBacNoteCount(), 1U);
}

TEST_F(Grades, WhatTheLevelLacksHasASoundStandIn) {
    startYear(12, "<category id='0'><activity name='other'><Completion requiredNbDays='1'/></activity></category>");
    EXPECT_DOUBLE_EQ(open(GameActions::RESULTS).note(), 240.0 / 17) << "the annual grade stands in for the mean";
    // Activity 0 is complete but is not the courses. With courses and revision at 0 the exam grade
    // drops by 2: 240 / 17 - 2 = 206 / 17. Reading activity 0 as the courses would leave 240 / 17.
    of(0).setCompletion(1);
    EXPECT_DOUBLE_EQ(open(GameActions::NOTES).note(), 206.0 / 17) << "absent courses read 0, not as activity 0";
}

}  // namespace
}  // namespace velmora::test

/*
 * Declares the grading system, whose grades are entities in the world rather than fields.
 * process() creates them, while the public getters and deadline tests only read them back through
 * tally().
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ruxa/EntitySystem.h"
#include "simulation/OncePerPush.h"

namespace velmora {

class ActivityCompletionSystem;
class ActivitySystem;
class Deadline;
class EntityFactory;
class L10n;
class SoundManager;

/// Makes one semester grade for each push of NOTES, and one final-exam grade for each push of RESULTS.
class NotingSystem final : public ruxa::EntitySystem {
public:
    NotingSystem(const Game& game, const ActivitySystem& activities, const ActivityCompletionSystem& completions,
                 EntityFactory& factory, const L10n& texts, SoundManager& sounds);

    void process() override;

    /// Not a number before the first semester grade.
    double getSemestersAverage() const;
    std::uint32_t getSemesterNoteCount() const;
    std::uint32_t getBacNoteCount() const;
    std::string getBacEvaluation(double grade) const;

    void deadlineSemesterAverageNote(const Deadline& deadline) const;
    void deadlineBacNote(const Deadline& deadline) const;

private:
    // Sum and count come from the same walk, so they cannot disagree about which grades were
    // included.
    struct Tally {
        double sum = 0;
        std::uint32_t count = 0;

        double mean() const;
    };

    // A view into the group rather than a copy, so fetch it again after a grade has been created.
    std::span<ruxa::Entity* const> notes() const;
    Tally tally(std::string_view type) const;
    void makeSemesterNote();
    void makeBacNote();
    double workDone(std::string_view activityName) const;
    double annualNote() const;
    std::string comment(std::string_view textId) const;

    // Held by reference: these objects must outlive the system.
    const Game& game_;
    const ActivitySystem& activities_;
    const ActivityCompletionSystem& completions_;
    EntityFactory& factory_;
    const L10n& texts_;
    SoundManager& sounds_;
    // Without this, process() would make another grade at each run while a report stays open.
    OncePerPush grading_;
};

}  // namespace velmora

#pragma once

#include "ruxa/EntitySystem.h"

namespace velmora {

class Deadline;
class SoundManager;

/// Applies the running activity's mood rate, and stops an activity that the student has no heart left for.
class MoodSystem final : public ruxa::EntitySystem {
public:
    explicit MoodSystem(SoundManager& sounds);

    /// Throws std::runtime_error when the player has no mood.
    void deadLineMood(const Deadline& deadline) const;

private:
    void processEntities(std::span<ruxa::Entity* const> entities) override;

    SoundManager& sounds_;
};

}  // namespace velmora

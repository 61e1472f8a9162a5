#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "constants/GameActions.h"
#include "constants/Names.h"
#include "simulation/ScreenlessGame.h"
#include "simulation/Scripts.h"
#include "simulation/components/Calendar.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Energy.h"
#include "simulation/components/Mood.h"
#include "simulation/components/Student.h"
#include "support/CapturedLog.h"

namespace velmora::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Base of the tests that play a level, with short ways to act on it and to look at it.
class YearTest : public testing::Test, public ScreenlessGame {
protected:
    /// Plays days of 2000 ms in frames of 500 ms: a day's events have just run when this returns.
    void days(int count) { frames(4 * count, 500); }

    /// Runs the action, then lets its effects settle without any game time.
    template <typename... Values>
    void act(std::string_view actionId, Values&&... values) {
        actions.request(actionId, std::forward<Values>(values)...);
        frames(3, 0);
    }

    int today() const { return find<Calendar>(Names::CALENDAR)->currentDay; }
    Energy& energy() const { return *find<Energy>(Names::PLAYER); }
    Mood& mood() const { return *find<Mood>(Names::PLAYER); }
    Student& student() const { return *find<Student>(Names::PLAYER); }

    std::string running() const {
        const Activity* current = sim.activities->getCurrentActivity();
        return current ? current->name : "nothing";
    }

    template <typename T = Completion>
    T& of(int activityId) const {
        return *sim.activities->getActivityEntityByActivityId(activityId)->getComponent<T>();
    }

    /// The components of that class in the whole world, by entity id.
    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (int id = 0; id < sim.world.getEntityManager().nextAvailableId(); ++id) {
            const ruxa::Entity* entity = sim.world.getEntity(id);
            if (entity && entity->getComponent<T>()) found.push_back(entity->getComponent<T>());
        }
        return found;
    }

    /// The sounds started since the last call.
    std::vector<std::string> heard() {
        std::vector<std::string> ids;
        services.sounds.forEachPlaying([&](const std::string& id) { ids.push_back(id); });
        for (const std::string& id : ids) services.sounds.stopSound(id);
        return ids;
    }

    /// Makes a wish for the school that requires `requiredNote`, and lets it be admitted or refused.
    std::shared_ptr<Wish> wish(int requiredNote, Wish::Status status = Wish::VALIDATED,
                               std::string_view sector = "arts", std::string_view formationType = "bts") {
        const auto& school = *sim.content.getUniversityProxyById("ecole" + std::to_string(requiredNote));
        auto made = sim.factory.createWish(school, sector, formationType).getSharedComponent<Wish>();
        made->status = status;
        frames(1, 0);
        return made;
    }

    CapturedLog log;
};

}  // namespace velmora::test

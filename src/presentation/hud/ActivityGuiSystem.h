#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/events/Listener.h"
#include "platform/graphics/Paint.h"
#include "presentation/hud/BoxSlider.h"
#include "ruxa/EntitySystem.h"

namespace platform {
class Sprite;
}

namespace velmora {

class ActionQueue;
class Activity;
class ActivityBox;
class ActivitySystem;
class CategoryGuiSystem;
class CategorySystem;

/// Shows the activity boxes above their category: all those of the open one, and the running one wherever it is.
/// A press on a box chooses that activity for the next day.
class ActivityGuiSystem final : public ruxa::EntitySystem {
public:
    ActivityGuiSystem(std::shared_ptr<platform::Sprite> hudLayer2, const ActivitySystem& activities,
                      const CategorySystem& categories, CategoryGuiSystem& categoryBoxes, ActionQueue& actions,
                      platform::Tweener& tweener, platform::EventType press);

    void initialize() override { openCategory_.reset(); }

    void openActivites(int categoryId) { openCategory_ = categoryId; }
    void closeActivities(int categoryId);
    /// Makes the boxes of the activity and of its category glow.
    void hightlightActivity(int activityId);

private:
    struct Box {
        std::shared_ptr<ActivityBox> view;
        std::shared_ptr<const Activity> activity;
        platform::Rgb categoryColor = 0;
        BoxSlider slider;
        platform::Listener onPress;
    };

    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> entities) override;
    Box* boxOf(const ruxa::Entity* entity);
    void choose(const Box& box);
    void stopHighlight(const Box& box);

    std::shared_ptr<platform::Sprite> hudLayer2_;
    const ActivitySystem& activities_;
    const CategorySystem& categories_;
    CategoryGuiSystem& categoryBoxes_;
    ActionQueue& actions_;
    platform::Tweener& tweener_;
    platform::EventType press_;
    std::map<int, Box> boxByEntityId_;
    std::optional<int> openCategory_;
};

}  // namespace velmora

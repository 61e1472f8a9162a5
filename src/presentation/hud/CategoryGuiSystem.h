#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/events/Listener.h"
#include "ruxa/EntitySystem.h"
#include "util/Tweening.h"

namespace platform {
class Sprite;
}

namespace velmora {

class IActivityBox;

/// Lays the category boxes out along the bottom, shows the energy, and opens the category that is pressed.
class CategoryGuiSystem final : public ruxa::EntitySystem {
public:
    /// Told the id of each category that opens or closes.
    struct Observer {
        std::function<void(int)> opened;
        std::function<void(int)> closed;
    };

    CategoryGuiSystem(std::shared_ptr<platform::Sprite> hudLayer, Tweening tweening, platform::EventType press);

    void initialize() override { currentOpened_.reset(); }
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    void openCategory(int categoryId);
    void closeCategory(int categoryId);
    void hightlightCategory(int categoryId);
    void unhightlightCategory(int categoryId);

private:
    struct Box {
        std::shared_ptr<IActivityBox> view;
        platform::Listener onPress;
    };

    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> categories) override;
    void toggle(int categoryId);

    std::shared_ptr<platform::Sprite> hudLayer_;
    Tweening tweening_;
    platform::EventType press_;
    Observer observer_;
    std::map<int, Box> boxByCategoryId_;
    std::optional<int> currentOpened_;
};

}  // namespace velmora

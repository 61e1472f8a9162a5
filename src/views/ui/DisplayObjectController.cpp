/*
 * Ties a controller to one view at a time and keeps its listeners only as long as that tie.
 * Choices leave as events dispatched on the view itself.
 */
#include "views/ui/DisplayObjectController.h"

namespace velmora {

void DisplayObjectController::setView(std::shared_ptr<platform::DisplayObject> view) {
    // Must come before onBound, whose new listeners it would otherwise remove.
    unlistenAll();
    view_ = std::move(view);
    if (view_) onBound();
}

void DisplayObjectController::report(platform::EventType type, BodyEvent::Body body) const {
    if (view_) view_->dispatchEvent(BodyEvent(type, std::move(body)));
}

void DisplayObjectController::listen(platform::DisplayObject& source, platform::EventType type,
                                     platform::Listener listener) {
    handlers_.emplace_back(source.shared()).listen(type, std::move(listener));
}

std::shared_ptr<platform::DisplayObject> DisplayObjectContainerController::getChildById(std::string_view name) const {
    const platform::Sprite* view = container();
    const auto found = view ? view->find(name) : nullptr;
    // A path such as "m_map/m_regionA" can lead find to a deeper descendant, which the parent
    // check turns down.
    return found && found->parent() == view ? found : nullptr;
}

}  // namespace velmora

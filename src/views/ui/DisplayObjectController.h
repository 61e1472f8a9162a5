#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Button.h"
#include "util/ListenerHandler.h"
#include "views/ui/BodyEvent.h"

namespace velmora {

/// Stands between a drawn view and a presentation system, which binds it for as long as the view's screen is up.
/// It shares the view, so it may be unbound after the screen has gone.
class DisplayObjectController {
public:
    DisplayObjectController() = default;
    DisplayObjectController(const DisplayObjectController&) = delete;
    DisplayObjectController& operator=(const DisplayObjectController&) = delete;
    virtual ~DisplayObjectController() = default;

    /// Without a view, unbinds.
    void setView(std::shared_ptr<platform::DisplayObject> view = nullptr);
    /// Null while unbound.
    platform::DisplayObject* getView() const { return view_.get(); }
    platform::EventDispatcher* getEventDispatcher() const { return view_.get(); }

protected:
    /// Called when a view has just been bound.
    virtual void onBound() {}
    /// Does nothing while unbound.
    void report(platform::EventType type, BodyEvent::Body body = {}) const;
    /// Listens until `unlistenAll`, or the next `setView`.
    void listen(platform::DisplayObject& source, platform::EventType type, platform::Listener listener);
    void unlistenAll() { handlers_.clear(); }

private:
    std::shared_ptr<platform::DisplayObject> view_;
    std::vector<ListenerHandler> handlers_;
};

/// A controller whose view has named children.
class DisplayObjectContainerController : public DisplayObjectController {
public:
    /// A direct child; null when there is none, or no view that has children.
    std::shared_ptr<platform::DisplayObject> getChildById(std::string_view name) const;

protected:
    /// Null while unbound, and when the view cannot have children.
    platform::Sprite* container() const { return dynamic_cast<platform::Sprite*>(getView()); }
};

/// A controller whose view has buttons.
class ViewWithButtonController : public DisplayObjectContainerController {
public:
    /// Null also when the child of that name is not a button.
    std::shared_ptr<platform::Button> getButtonById(std::string_view name) const {
        return std::dynamic_pointer_cast<platform::Button>(getChildById(name));
    }
};

}  // namespace velmora

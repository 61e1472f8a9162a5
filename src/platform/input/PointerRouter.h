#pragma once

#include <memory>
#include <optional>

#include "platform/events/Event.h"
#include "platform/graphics/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;
class WindowPort;

/// Turns the raw input of a mouse or a finger, in stage coordinates, into events on the display tree.
/// It follows one press at a time: a second finger is ignored until the first has lifted.
class PointerRouter {
public:
    /// A press that strays less than this is taken not to have moved at all.
    static constexpr double TREMBLE = 5;

    PointerRouter(Stage& stage, WindowPort& window) : stage_(stage), window_(window) {}

    void down(Point position, int pointerId = 0);
    void move(Point position, int pointerId = 0);
    void up(Point position, int pointerId = 0);
    /// The pointer is gone: it left the window, the finger lifted, or the system took it. A press ends without a click.
    void leave();
    /// Looks again at what lies under a resting mouse, since the screen may have changed.
    void refreshHover();

private:
    struct Press {
        std::weak_ptr<DisplayObject> target;
        std::weak_ptr<DisplayObject> control;  ///< What shows the pressed state.
        Point origin;
        Point lastReported;
        bool moved = false;
    };

    void dispatch(DisplayObject& target, EventType type, Point position) const;
    std::shared_ptr<DisplayObject> hover(Point position);
    void setHovered(const std::shared_ptr<DisplayObject>& target);
    void moveDraggedObject(Point position);
    void showPressed(bool pressed);
    void endPress();

    Stage& stage_;
    WindowPort& window_;
    std::optional<Press> press_;
    std::weak_ptr<DisplayObject> hovered_;
    int pointerId_ = 0;
    bool present_ = false;
    bool handShown_ = false;
};

}  // namespace platform

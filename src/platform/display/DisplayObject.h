#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Filters.h"
#include "platform/events/EventDispatcher.h"
#include "platform/graphics/Path.h"

namespace platform {

class Sprite;
class Stage;

/// A node of the display tree. Always made with std::make_shared: its parent owns it, and others may share it.
/// Setting a property to the value it has changes nothing, so systems may set theirs on every frame.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Sprite* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage();
    void removeFromParent();
    /// Whether this is `other` or one of its descendants.
    bool isWithin(const DisplayObject& other) const;

    /// A sharing pointer to this object; null when it is not a `Kind`.
    template <class Kind = DisplayObject>
    std::shared_ptr<Kind> shared() {
        return std::dynamic_pointer_cast<Kind>(shared_from_this());
    }

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  ///< In degrees.
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setRotation(double degrees);
    void setMatrix(const Matrix& matrix);

    /// The size in the parent's coordinates. Setting it scales the object, unless it is a Box or a TextField.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The extent of the object and its visible children, whether or not it is itself shown or masked.
    Rect localBounds() const;
    Rect boundsInParent() const { return matrixToParent().map(localBounds()); }
    Rect boundsOnStage() const { return matrixToStage().map(localBounds()); }
    Matrix matrixToParent() const { return motion_ ? matrix_ * *motion_ : matrix_; }
    Matrix matrixToStage() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    /// The flat colour that replaces all those of the object; its transparency stays.
    std::optional<Rgb> tint() const { return tint_; }
    void setTint(std::optional<Rgb> tint) { change(tint_, tint); }
    const Filters& filters() const;
    void setFilters(const Filters& filters);
    void clearFilters() { setFilters({}); }

    /// The object whose shapes bound what shows of this one, and takes presses. A mask is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return isMask_; }
    /// The outline of the mask, in stage coordinates.
    Path maskOnStage() const;
    /// A fixed outline in the object's own coordinates, to the same effect.
    const Path* clipPath() const { return clipPath_.get(); }
    void setClipPath(std::shared_ptr<const Path> path) { change(clipPath_, std::move(path)); }

    /// When off, presses pass through the object's own shapes; its children still take theirs.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    /// Shows the hand over the object, and darkens it while it is pressed.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool shown) { handCursor_ = shown; }

    /// Follows the pointer until stopDrag or its release; the position stays inside `bounds`, if given.
    void startDrag(std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    bool isDragged();

    // What follows serves timelines, input and painting.

    /// Movement by key frames, applied inside the object's own position so that code and timeline do not fight.
    void setMotion(const Matrix& matrix, double opacity);
    double opacity() const { return alpha_ * motionOpacity_; }
    bool isShaded() const { return shaded_; }
    virtual void showPressed(bool pressed) { change(shaded_, pressed); }
    virtual void showHovered(bool /*hovered*/) {}
    /// The object that takes a press at `point`, given in the parent's coordinates; null when none does.
    DisplayObject* hitTest(Point point);
    /// Appends the object's shapes, to serve as a mask.
    virtual void appendOutline(Path& /*outline*/, const Matrix& /*matrix*/) const {}
    /// Moves the timelines in and below the object on by one frame.
    virtual void advanceTimeline() {}

protected:
    virtual Rect contentBounds() const = 0;
    virtual DisplayObject* hitContent(Point localPoint) = 0;
    /// Tells the stage that it must be looked at again.
    virtual void invalidate();

    template <class Value>
    void change(Value& property, Value value) {
        if (property == value) return;
        property = std::move(value);
        invalidate();
    }

    Route eventRoute() override;

private:
    friend class Sprite;

    void recomposeWith(double& factor, double value);
    bool maskLetsThrough(Point localPoint) const;

    std::string name_;
    Sprite* parent_ = nullptr;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double skew_ = 0;
    std::optional<Matrix> motion_;
    double motionOpacity_ = 1;
    double alpha_ = 1;
    std::optional<Rgb> tint_;
    std::unique_ptr<Filters> filters_;
    std::shared_ptr<DisplayObject> mask_;
    std::shared_ptr<const Path> clipPath_;
    bool visible_ = true;
    bool isMask_ = false;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
    bool shaded_ = false;
};

}  // namespace platform

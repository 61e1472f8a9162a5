#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A library lacks a child or a symbol that the code cannot do without.
struct MissingPartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A display object that holds others, the first at the bottom.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    const Children& children() const { return children_; }
    /// Puts the child on top, taking it from wherever it was.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing when it is not a child.
    void removeChild(const DisplayObject& child);
    void removeAllChildren();
    /// The number of children when it is not one of them.
    std::size_t indexOf(const DisplayObject& child) const;

    /// The child of that name, or with "window/nextButton" the descendant; null when absent or not a `Kind`.
    template <class Kind = DisplayObject>
    std::shared_ptr<Kind> find(std::string_view path) const {
        return std::dynamic_pointer_cast<Kind>(findObject(path));
    }

    /// As find, for a child that the drawing must have: its absence is an error that names it.
    template <class Kind = DisplayObject>
    Kind& child(std::string_view path) const {
        const auto found = find<Kind>(path);
        if (!found) throw missingChild(path);
        return *found;
    }

    /// When off, the sprite itself takes the presses on its children.
    void setChildrenPointerEnabled(bool enabled) { childrenPointerEnabled_ = enabled; }

    void appendOutline(Path& outline, const Matrix& matrix) const override;
    void advanceTimeline() override;

protected:
    Rect contentBounds() const override;
    DisplayObject* hitContent(Point localPoint) override;

private:
    std::shared_ptr<DisplayObject> findObject(std::string_view path) const;
    MissingPartError missingChild(std::string_view path) const;

    Children children_;
    bool childrenPointerEnabled_ = true;
};

}  // namespace platform

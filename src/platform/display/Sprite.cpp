/*
 * Keeps a list of children in step with the parent link in each child, and walks that list for
 * lookup, outlines, timelines, bounds and presses. The list shares ownership of the children,
 * while the link back is a plain pointer, so whatever changes the list must also set or clear the
 * link. Additions end in addChildAt and removals in removeChild, except at destruction.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <string>

namespace platform {

Sprite::~Sprite() {
    // A child that is also held elsewhere outlives the sprite, and its link would dangle.
    for (const auto& object : children_) object->parent_ = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    if (children_.empty() || children_.back() != child) addChildAt(std::move(child), children_.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child || isWithin(*child)) throw std::invalid_argument("a sprite cannot hold nothing, nor itself");
    child->removeFromParent();
    child->parent_ = this;
    // Clamped only after the removal, which may have shortened this very list: the first of three
    // children, added again at index 3, finds two left and goes in at 2.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + offset, std::move(child));
    invalidate();
}

void Sprite::removeChild(const DisplayObject& child) {
    if (child.parent_ != this) return;
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(indexOf(child));
    // Its destructor may look at the tree, so it must not run before the tree is in order.
    const auto leaving = std::move(*place);
    children_.erase(place);
    leaving->parent_ = nullptr;
    invalidate();
}

void Sprite::removeAllChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

std::size_t Sprite::indexOf(const DisplayObject& child) const {
    const auto same = [&](const auto& object) { return object.get() == &child; };
    return static_cast<std::size_t>(std::find_if(children_.begin(), children_.end(), same) - children_.begin());
}

std::shared_ptr<DisplayObject> Sprite::findObject(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& object : children_) {
        if (first.empty() || object->name() != first) continue;
        if (slash == std::string_view::npos) return object;
        const auto* inner = dynamic_cast<const Sprite*>(object.get());
        // The first child of that name decides: a later one with the same name is not searched.
        return inner ? inner->findObject(path.substr(slash + 1)) : nullptr;
    }
    return nullptr;
}

MissingPartError Sprite::missingChild(std::string_view path) const {
    return MissingPartError("the drawing \"" + name() + "\" has no child \"" + std::string(path) +
                            "\" of the expected kind");
}

void Sprite::appendOutline(Path& outline, const Matrix& matrix) const {
    for (const auto& object : children_) object->appendOutline(outline, matrix * object->matrixToParent());
}

void Sprite::advanceTimeline() {
    // By index, and holding the child: a frame action may change the tree.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A hidden child is skipped, and its descendants with it.
        if (const auto object = children_[i]; object->visible()) object->advanceTimeline();
    }
}

Rect Sprite::contentBounds() const {
    Rect bounds;
    for (const auto& object : children_) {
        if (object->visible()) bounds = bounds.united(object->boundsInParent());
    }
    return bounds;
}

DisplayObject* Sprite::hitContent(Point localPoint) {
    for (auto object = children_.rbegin(); object != children_.rend(); ++object) {
        DisplayObject* hit = (*object)->hitTest(localPoint);
        if (!hit) continue;
        if (!childrenPointerEnabled_) hit = this;
        // The hit may be this sprite itself, through the flag or a nameless shape. If its own
        // pointer is off, the search goes on with the children below.
        if (hit != this || pointerEnabled()) return hit;
    }
    return nullptr;
}

}  // namespace platform

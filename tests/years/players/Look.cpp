/*
 * Keeps one snapshot of the tree and answers lookups by path from it. The text and label lookups
 * go through at(), so a missing object and one without text or frame both give an empty string.
 */
#include "years/players/Look.h"

#include <utility>

namespace velmora::years {

Look::Look(std::vector<headless::TreeObject> objects) : objects_(std::move(objects)) {
    // Indices, unlike pointers, stay right when a Look is copied. Of objects that share a path,
    // emplace keeps the first.
    for (std::size_t index = 0; index < objects_.size(); ++index) byPath_.emplace(objects_[index].path, index);
}

const headless::TreeObject* Look::at(std::string_view path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : &objects_[found->second];
}

std::string Look::textAt(std::string_view path) const {
    const headless::TreeObject* object = at(path);
    return object && object->text ? object->text->content : "";
}

std::string Look::labelAt(std::string_view path) const {
    const headless::TreeObject* object = at(path);
    return object && object->frame ? object->frame->label : "";
}

std::string Look::rootLabel(std::string_view layer) const {
    for (const headless::TreeObject& object : objects_) {
        if (parentOf(object.path) == layer) return labelAt(object.path);
    }
    return "";
}

std::string_view parentOf(std::string_view path) {
    // "a/b/c" gives "a/b". The result is a view into the argument, which must outlive it.
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace velmora::years

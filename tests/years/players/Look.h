#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/host/Tree.h"

namespace velmora::years {

/// One look at the screen: the objects of the driver's tree, found by their paths.
class Look {
public:
    explicit Look(std::vector<headless::TreeObject> objects);

    const std::vector<headless::TreeObject>& objects() const { return objects_; }
    /// The object at exactly this path; null when none shows there.
    const headless::TreeObject* at(std::string_view path) const;
    /// Empty when no text shows there.
    std::string textAt(std::string_view path) const;
    /// The label of the frame that shows there; empty when none does.
    std::string labelAt(std::string_view path) const;
    /// The label of the frame of the first object in the layer, such as the screens' clip in "guiLayer"; empty when
    /// that object shows no label.
    std::string rootLabel(std::string_view layer) const;

private:
    std::vector<headless::TreeObject> objects_;
    std::map<std::string, std::size_t, std::less<>> byPath_;
};

/// The path without its last name; empty for a layer.
std::string_view parentOf(std::string_view path);

}  // namespace velmora::years

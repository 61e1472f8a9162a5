#pragma once

#include <memory>
#include <vector>

#include "platform/display/Clip.h"

namespace velmora {

/// Base of the views: a symbol of the GUI library that finds the views it holds by their class.
class ViewComponentBase : public platform::Clip {
public:
    /// The lowest direct child that is a `View`; null when none is.
    template <class View>
    std::shared_ptr<View> getViewComponent() const {
        for (const auto& each : children()) {
            if (auto view = std::dynamic_pointer_cast<View>(each)) return view;
        }
        return nullptr;
    }

    /// Every direct child that is a `View`, bottom first.
    template <class View>
    std::vector<std::shared_ptr<View>> getViewComponents() const {
        std::vector<std::shared_ptr<View>> views;
        for (const auto& each : children()) {
            if (auto view = std::dynamic_pointer_cast<View>(each)) views.push_back(std::move(view));
        }
        return views;
    }
};

}  // namespace velmora

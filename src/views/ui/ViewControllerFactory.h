#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "views/ui/DisplayObjectController.h"
#include "views/ui/PageInput.h"

namespace platform {
class Runtime;
}

namespace velmora {

class AssetsLoader;

/// Builds the controllers of the admission pages, by the keys of `Controllers`.
class ViewControllerFactory final {
public:
    ViewControllerFactory(platform::Runtime& runtime, const AssetsLoader& assets, PageInput input)
        : runtime_(runtime), assets_(assets), input_(input) {}

    /// A new controller at every call; null for an unknown key.
    std::shared_ptr<DisplayObjectController> getViewController(std::string_view key) const;

    /// The same, for a caller that knows the controller's class; being wrong about it is an error.
    template <class Controller>
    std::shared_ptr<Controller> make(std::string_view key) const {
        auto controller = std::dynamic_pointer_cast<Controller>(getViewController(key));
        if (!controller) throw std::invalid_argument("no such controller has the key " + std::string(key));
        return controller;
    }

private:
    platform::Runtime& runtime_;
    const AssetsLoader& assets_;
    PageInput input_;
};

}  // namespace velmora

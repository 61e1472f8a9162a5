#pragma once

#include <memory>
#include <string_view>

#include "platform/symbols/SymbolSpace.h"

namespace platform {
class Runtime;
}

namespace velmora {

/// What is shown without any asset, from drawings built into the program: the preloader, or why the game cannot run.
class BootScreen final {
public:
    /// Shows the preloader.
    explicit BootScreen(platform::Runtime& runtime);
    BootScreen(const BootScreen&) = delete;
    BootScreen& operator=(const BootScreen&) = delete;
    ~BootScreen() { hide(); }

    /// `file` is empty when no file is known to be at fault.
    void showError(std::string_view file);
    void hide();

private:
    void show(std::string_view symbolId);

    platform::Runtime& runtime_;
    platform::SymbolLibrary library_;
    std::shared_ptr<platform::Clip> shown_;
};

}  // namespace velmora

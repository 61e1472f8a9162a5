#pragma once

#include <string_view>

#include "views/viewComponents/IWindow.h"
#include "views/viewComponents/ViewComponentEvent.h"

namespace velmora {

/// A window of the admission form. Its close button, and a second one if it has one, send ViewComponentEvent::CLOSE.
class KVZWindow : public IWindow {
protected:
    explicit KVZWindow(platform::EventType press, std::string_view secondButton = {})
        : press_(press), secondButton_(secondButton) {}

private:
    void onCreated() override {
        close().addEventListener(press_, onClose_);
        if (!secondButton_.empty()) child(secondButton_).addEventListener(press_, onClose_);
    }

    platform::EventType press_;
    std::string_view secondButton_;
    platform::Listener onClose_{[this] { dispatchEvent(ViewComponentEvent(ViewComponentEvent::CLOSE)); }};
};

/// Asks whether the player really renounces every wish.
class KVZConfirmWindow final : public KVZWindow {
public:
    explicit KVZConfirmWindow(platform::EventType press) : KVZWindow(press, "cancelButton") {}
};

/// Describes a school.
class KVZDetailWindow final : public KVZWindow {
public:
    explicit KVZDetailWindow(platform::EventType press) : KVZWindow(press) {}
};

/// Asks whether a result is to become a wish.
class KVZNewWishWindow final : public KVZWindow {
public:
    explicit KVZNewWishWindow(platform::EventType press) : KVZWindow(press, "cancelButton") {}
};

/// Explains how to rank wishes.
class KVZOrderingWindow final : public KVZWindow {
public:
    explicit KVZOrderingWindow(platform::EventType press) : KVZWindow(press, "nextButton") {}
};

}  // namespace velmora

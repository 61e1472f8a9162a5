#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "presentation/sharing/Invitation.h"
#include "util/ListenerHandler.h"

namespace platform {
class Clip;
class Runtime;
}  // namespace platform

namespace velmora {

class FBMobileSingleton;

/// Posts the result of a level on the player's wall: log in, post, log out, then mark the share button as used.
/// The end screens keep that button hidden, so players do not reach it.
class ShareProcedure {
public:
    ShareProcedure(platform::Runtime& runtime, FBI& network, const AssetsLoader& assets, const L10n& texts,
                   ShowMessage showMessage);
    ShareProcedure(const ShareProcedure&) = delete;
    ShareProcedure& operator=(const ShareProcedure&) = delete;
    ~ShareProcedure() { removeFacebookSprite(); }

    /// `window` is the end screen's, with its `label` and `shareButton`. `onShared` is called when all is done, for
    /// the caller to stop listening to that button.
    void share(platform::Clip& window, std::function<void()> onShared = {});
    /// What share does on a device with a mouse: it only tells the player whether they are connected.
    void shareFromPointerDevice();

private:
    void post();
    void logOut();
    void finish();
    void removeFacebookSprite();

    platform::Runtime& runtime_;
    FBI& network_;
    const AssetsLoader& assets_;
    const L10n& texts_;
    ShowMessage showMessage_;

    std::shared_ptr<FBMobileSingleton> fb_;  ///< Only while the procedure runs.
    std::optional<ListenerHandler> listeners_;
    std::weak_ptr<platform::Clip> window_;
    std::function<void()> onShared_;
};

}  // namespace velmora

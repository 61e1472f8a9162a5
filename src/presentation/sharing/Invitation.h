#pragma once

#include <functional>
#include <string>

namespace velmora {

class AssetsLoader;
class FBI;
class L10n;

/// Puts a pop-up before the player.
using ShowMessage = std::function<void(const std::string& text)>;

/// What the main menu's invitation button does.
class Invitation {
public:
    Invitation(FBI& network, const AssetsLoader& assets, const L10n& texts, ShowMessage showMessage)
        : network_(network), assets_(assets), texts_(texts), showMessage_(std::move(showMessage)) {}

    /// Opens the network's invitation dialog. When the player is not connected, it starts connecting and tells them.
    void invite();

private:
    FBI& network_;
    const AssetsLoader& assets_;
    const L10n& texts_;
    ShowMessage showMessage_;
};

}  // namespace velmora

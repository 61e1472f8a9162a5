#include "presentation/sharing/Invitation.h"

#include "constants/Texts.h"
#include "content/AssetsLoader.h"
#include "content/L10n.h"
#include "social/FBI.h"
#include "util/Log.h"

namespace velmora {

void Invitation::invite() {
    if (!network_.isConnected()) {
        Log::d("INVITE not connected ! try to connect................");
        network_.connect(assets_.facebookKey());
    }
    if (!network_.isConnected()) {
        Log::d(this, "main menu not connected");
        showMessage_(texts_.localize(Texts::FACEBOOK_WARNING));
        return;
    }

    const std::string title = texts_.localize(Texts::FACEBOOK_INVITE_TITLE);
    const std::string message = texts_.localize(Texts::FACEBOOK_INVITE_MESSAGE);
    Log::d(this, "invite", title, message);
    // The answer may come after this object has gone, so it is named rather than captured.
    network_.invite(title, message, [](bool result) { Log::d("velmora::Invitation", "onFacebook", result); });
}

}  // namespace velmora

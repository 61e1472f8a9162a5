/*
 * At each screen set-up, the buttons from a fixed table that exist in the current frame get a hand
 * cursor and a listener that opens their link. The others are skipped, so one table serves every
 * screen.
 */
#include "presentation/screens/LinkButtons.h"

#include "constants/Links.h"
#include "content/L10n.h"
#include "platform/ports/WindowPort.h"
#include "views/viewComponents/Gui.h"

namespace velmora {

namespace {

constexpr struct {
    std::string_view button;
    // A key for the texts, not the address itself.
    std::string_view addressId;
} LINKS[] = {
    {"window/velmora", Links::LINK_VELMORA},
    {"window/velmora_mobile", Links::LINK_VELMORA_MOBILE},
    {"window/litteraire", Links::LINK_LITTERAIRE},
    {"window/scientifique", Links::LINK_SCIENTIFIQUE},
    {"window/pro", Links::LINK_PRO},
    {"window/economique", Links::LINK_ECONOMIQUE},
    {"window/orientation", Links::LINK_ORIENTATION},
    {"window/procedure_kvz", Links::LINK_PROCEDURE_KVZ},
    {"window/tessaline", Links::LINK_TESSALINE},
};

}  // namespace

void LinkButtons::setUp(Gui& gui, const Game& /*game*/, ScreenWiring& /*wiring*/) {
    // Drops the listeners of the previous set-up, so the list does not grow with each screen.
    listeners_.clear();
    for (const auto& link : LINKS) {
        const auto button = gui.find(link.button);
        if (!button) continue;
        // The id is looked up when the press comes, not when the button is wired.
        listeners_.emplace_back([this, id = link.addressId] { window_.openLink(texts_.localize(id), Links::HOW); });
        button->addEventListener(press_, listeners_.back());
        button->setHandCursor(true);
    }
}

}  // namespace velmora

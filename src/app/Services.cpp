/*
 * Builds the objects that exist once per application, in the order in which the header declares
 * them: the sounds are handed the assets, so these come first. The texts then get built-in
 * defaults, which are there before any file has loaded.
 */
#include "app/Services.h"

#include "platform/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/ports/WindowPort.h"
#include "platform/ports/XmlPort.h"

namespace velmora {
namespace {

constexpr std::string_view SHIPPED_TEXTS =
#include "embedded/texts.xml.inc"
    ;

}  // namespace

Services::Services(platform::Runtime& platform)
    : runtime(platform),
      assets(platform),
      sounds(assets, platform.mixer(), platform.tweener()),
      device(platform.ports().text, platform.ports().window.operatingSystemName()),
      statistics(platform.ports().page),
      social(platform.ports().page, platform.ports().webSocial) {
    texts.setDefaults(std::make_shared<platform::XmlElement>(platform.ports().xml.parse(SHIPPED_TEXTS)));
    // Captures `this`, so the game must not signal a reset once these services are gone.
    game->onResetToMainMenu([this] { formFlags.init(); });
}

}  // namespace velmora

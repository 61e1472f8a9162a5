#include "app/Services.h"

#include "platform/Runtime.h"
#include "platform/ports/WindowPort.h"

namespace velmora {

Services::Services(platform::Runtime& platform)
    : runtime(platform),
      assets(platform),
      sounds(assets, platform.mixer(), platform.tweener()),
      device(platform.ports().text, platform.ports().window.operatingSystemName()),
      statistics(platform.ports().page),
      social(platform.ports().page, platform.ports().webSocial) {
    game->onResetToMainMenu([this] { formFlags.init(); });
}

}  // namespace velmora

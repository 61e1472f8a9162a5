#include "app/Presentation.h"

#include "app/Services.h"
#include "app/Simulation.h"
#include "platform/Runtime.h"

namespace velmora {

Presentation::Presentation(Services& /*services*/, Simulation& /*simulation*/, ruxa::Entity& /*guiEntity*/) {}

}  // namespace velmora

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

/// A dated task of the dashboard's checklist. `ChecklistSystem` makes and keeps its row.
struct ChecklistEvent final : ruxa::Component {
    ChecklistEvent(std::string_view title, std::uint32_t start, std::uint32_t end, std::string_view taskId)
        : id(taskId), text(title), dateStart(start), dateEnd(end) {}

    std::string id;
    std::string text;
    std::uint32_t dateStart;
    std::uint32_t dateEnd;
    bool alreadyDone = false;  ///< Done or missed.
};

}  // namespace velmora

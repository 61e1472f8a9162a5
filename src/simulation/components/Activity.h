#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ruxa/Component.h"

namespace velmora {

/// Something the student can spend time on, with the requests to start or stop it.
class Activity final : public ruxa::Component {
public:
    static constexpr int INACTIVE_ID = -1;

    static constexpr std::string_view NORMAL = "NORMAL";
    static constexpr std::string_view INACTIVITY = "INACTIVITY";
    static constexpr std::string_view OBLIGATION = "OBLIGATION";
    static constexpr std::string_view VOEUX = "VOEUX";
    static constexpr std::string_view LOISIR = "LOISIR";

    explicit Activity(int activityId, std::string_view activityType = NORMAL) : id(activityId), type(activityType) {}

    bool toActivate() const { return toActivate_; }
    bool toDeactivate() const { return toDeactivate_; }
    /// The stamp of the latest activation request: the lower, the earlier.
    std::int64_t activationOrder() const { return activationOrder_; }

    /// A request repeated while it is pending keeps its first stamp.
    void requestActivation(std::int64_t order) {
        if (toActivate_) return;
        toActivate_ = true;
        toDeactivate_ = false;
        activationOrder_ = order;
    }
    void clearActivationRequest() { toActivate_ = false; }
    /// Also withdraws a pending activation.
    void requestStop() {
        toDeactivate_ = true;
        toActivate_ = false;
    }

    int id;
    std::string name;
    std::string type;
    int categoryId = 0;
    bool available = true;
    bool blocking = false;   ///< Never pre-empted while it runs.
    bool hide = false;       ///< Its box is not shown.
    bool mandatory = false;  ///< The pending request pre-empts the running activity.
    bool active = false;     ///< It is running.
    std::vector<std::string> sceneLabels;

private:
    bool toActivate_ = false;
    bool toDeactivate_ = false;
    std::int64_t activationOrder_ = 0;
};

}  // namespace velmora

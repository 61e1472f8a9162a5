#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ruxa/Component.h"
#include "simulation/actions/ActionQueue.h"

namespace velmora {

/// One row of the action table: an action id and what it does.
struct ActionBinding {
    std::string_view id;
    std::function<void(const ActionArguments&)> func;
    /// Fixed parameters, which replace the arguments of every request.
    std::optional<ActionArguments> params = std::nullopt;
};

/// A named effect that anyone may request and that runs after the frame's render.
class GameAction final : public ruxa::Component {
public:
    GameAction(ActionQueue& queue, ActionBinding binding)
        : queue_(queue), id_(binding.id), func_(std::move(binding.func)), params_(std::move(binding.params)) {}

    const std::string& id() const { return id_; }

    template <typename... Values>
    void doIt(Values&&... values) const {
        queue_.request(id_, std::forward<Values>(values)...);
    }
    void doItParams(ActionArguments arguments) const { queue_.requestWith(id_, std::move(arguments)); }

    /// Calls the handler at once; for `GameActionSystem` only.
    void run(const ActionArguments& arguments) const { func_(params_ ? *params_ : arguments); }

private:
    ActionQueue& queue_;
    std::string id_;
    std::function<void(const ActionArguments&)> func_;
    std::optional<ActionArguments> params_;
};

}  // namespace velmora

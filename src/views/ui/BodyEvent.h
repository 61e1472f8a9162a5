#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/events/Event.h"
#include "ruxa/Entity.h"
#include "simulation/components/FormationChoice.h"

namespace velmora {

/// What a controller reports of the player's choices, on its view. It does not bubble.
class BodyEvent final : public platform::Event {
public:
    // The body is a wish's entity.
    static constexpr platform::EventType ACCEPT = "ACCEPT";
    static constexpr platform::EventType ACCEPT_BUT = "ACCEPT_BUT";
    static constexpr platform::EventType DELETE = "DELETE";
    static constexpr platform::EventType PANIC = "PANIC";
    static constexpr platform::EventType REFUSE = "REFUSE";
    static constexpr platform::EventType VALIDATE = "VALIDATE";
    /// A result's or a wish's entity.
    static constexpr platform::EventType DETAILS = "DETAILS";
    /// A result's entity; from the map, a FormationChoice.
    static constexpr platform::EventType SELECT = "SELECT";
    /// A Criteria.
    static constexpr platform::EventType CHANGE = "CHANGE";
    /// A WishOrder.
    static constexpr platform::EventType WISH_ORDER = "WISH_ORDER";
    /// No body: no wish is left to answer.
    static constexpr platform::EventType WISH_FINISHED = "WISH_FINISHED";

    struct Criteria {
        std::string formationTypeId;
    };
    struct WishOrder {
        ruxa::EntityHandle entity;
        int order = 0;
    };
    using Body = std::variant<std::monostate, ruxa::EntityHandle, FormationChoice, Criteria, WishOrder>;

    explicit BodyEvent(platform::EventType type, Body body = {}) : Event(type), body_(std::move(body)) {}

    const Body& body() const { return body_; }
    /// Null when the body is no entity, or when that entity has gone.
    ruxa::Entity* entity() const {
        const auto* handle = std::get_if<ruxa::EntityHandle>(&body_);
        return handle ? handle->get() : nullptr;
    }

private:
    Body body_;
};

}  // namespace velmora

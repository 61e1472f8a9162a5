#pragma once

#include <cstdint>

namespace velmora {

/// The bits of an entity's flags.
struct Flags {
    /// The entity belongs to the running level, and is deleted with it.
    static constexpr std::int32_t IN_GAME_ENTITY = 1;
};

}  // namespace velmora

#pragma once

#include <cstdint>

#include "ruxa/Component.h"

namespace velmora {

/// The game time, in milliseconds, that an entity has left to live.
class Expires final : public ruxa::Component {
public:
    explicit Expires(int lifeTime) : lifeTime_(lifeTime) {}

    std::int64_t getLifeTime() const { return lifeTime_; }
    void setLifeTime(int milliseconds) { lifeTime_ = milliseconds; }
    void reduceLifeTime(int milliseconds) { lifeTime_ -= milliseconds; }
    bool isExpired() const { return lifeTime_ <= 0; }

    /// The lifetime counts down only while this is set.
    bool enabled = true;

private:
    std::int64_t lifeTime_;
};

}  // namespace velmora

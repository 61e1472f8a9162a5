#pragma once

#include <cmath>

#include "ruxa/Component.h"
#include "util/utils.h"

namespace velmora {

/// A steady movement: a distance per millisecond along an angle in degrees.
class Velocity final : public ruxa::Component {
public:
    explicit Velocity(double velocity = 0, double angle = 0) : velocity_(velocity), angle_(angle) {}

    double getVelocity() const { return velocity_; }
    void setVelocity(double velocity) { velocity_ = velocity; }
    double getAngle() const { return angle_; }
    void setAngle(double degrees) { angle_ = degrees; }
    double getAngleAsRadians() const { return utils::toRadians(angle_); }
    /// Stays within one turn, with the sign of the sum.
    void addAngle(double degrees) { angle_ = std::fmod(angle_ + degrees, 360.0); }

private:
    double velocity_;
    double angle_;
};

}  // namespace velmora

/*
 * Records where an object stands and marks what has changed since the flags were last cleared. The
 * setters go through `store`, which raises a flag on a real change and never lowers one, so
 * clearing is up to the flags' reader.
 */
#include "simulation/components/Transform.h"

#include <cmath>

#include "util/utils.h"

namespace velmora {

namespace {

template <typename T>
void store(T& field, T value, bool& dirty) {
    if (field != value) dirty = true;
    field = value;
}

}  // namespace

Transform::Transform(double x, double y, double rotation, bool visible) {
    setLocation(x, y);
    setRotation(rotation);
    setVisible(visible);
}

void Transform::setX(double x) {
    store(x_, x, dirtyPosition);
}

void Transform::setY(double y) {
    store(y_, y, dirtyPosition);
}

void Transform::setLocation(double x, double y) {
    setX(x);
    setY(y);
}

void Transform::setRotation(double degrees) {
    store(rotation_, degrees, dirtyRotation);
}

void Transform::setVisible(bool visible) {
    store(visible_, visible, dirtyVisible);
}

void Transform::addRotation(double degrees) {
    // `fmod` keeps the sign of the sum: 350 + 20 gives 10, and -350 - 20 gives -10.
    rotation_ = std::fmod(rotation_ + degrees, 360.0);
    dirtyRotation = true;
}

double Transform::getDistanceTo(const Transform& other) const {
    return utils::distance(x_, y_, other.x_, other.y_);
}

double Transform::getRotationAsRadians() const {
    return utils::toRadians(rotation_);
}

}  // namespace velmora

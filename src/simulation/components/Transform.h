#pragma once

#include "ruxa/Component.h"

namespace velmora {

/// Where and how an entity's display object is shown. The render system copies what is marked dirty.
class Transform final : public ruxa::Component {
public:
    /// Values left at their defaults start clean, so the display object keeps its own until something changes them.
    explicit Transform(double x = 0, double y = 0, double rotation = 0, bool visible = true);

    double x() const { return x_; }
    double y() const { return y_; }
    /// In degrees.
    double rotation() const { return rotation_; }
    bool visible() const { return visible_; }

    void setX(double x);
    void setY(double y);
    void setLocation(double x, double y);
    void setRotation(double degrees);
    void setVisible(bool visible);

    void addX(double distance) { setX(x_ + distance); }
    void addY(double distance) { setY(y_ + distance); }
    /// Stays within one turn, with the sign of the sum.
    void addRotation(double degrees);

    double getDistanceTo(const Transform& other) const;
    double getRotationAsRadians() const;

    bool dirtyPosition = false;
    bool dirtyRotation = false;
    bool dirtyVisible = false;

private:
    double x_ = 0;
    double y_ = 0;
    double rotation_ = 0;
    bool visible_ = true;
};

}  // namespace velmora

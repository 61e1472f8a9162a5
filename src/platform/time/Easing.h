#pragma once

namespace platform {

/// Maps the share of a tween's time that has passed to the share of the way it has gone; 0 to 0 and 1 to 1.
using Easing = double (*)(double);

namespace easing {

double linear(double time);
/// Starts fast and slows down.
double quadOut(double time);
double smooth(double time);
/// Overshoots and settles like a spring.
double elasticOut(double time);

}  // namespace easing
}  // namespace platform

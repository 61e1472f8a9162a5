#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/time/Easing.h"

namespace platform {

class DisplayObject;

/// A number of a `Target` that can be tweened. Those of display objects are in DisplayTweens.h.
template <class Target>
struct Tweenable {
    std::string_view name;
    double (*get)(const Target&);
    void (*set)(Target&, double);
};

template <class Target>
struct TweenGoal {
    Tweenable<Target> property;
    double value;
};

struct TweenOptions {
    static constexpr int FOR_EVER = -1;

    double seconds = 0;
    double delay = 0;  ///< In seconds.
    Easing ease = easing::quadOut;
    int repeat = 0;     ///< How many more times it runs.
    bool yoyo = false;  ///< Every other run goes backwards.
    /// Not called when the tween is killed or replaced, nor when its target has gone.
    std::function<void()> onComplete;
};

/// Changes properties over time, between frames. It holds its targets weakly: a tween ends with its target.
/// When a tween begins, it takes its properties over from earlier tweens of the same target.
class Tweener {
public:
    /// `tweener.to(box, {{tween::Y, 288}}, {.seconds = 0.1})`. Without goals it only waits, then completes.
    void to(DisplayObject& target, std::initializer_list<TweenGoal<DisplayObject>> goals, TweenOptions options);

    /// The same for any shared object.
    template <class Target>
    void to(const std::shared_ptr<Target>& target, std::initializer_list<TweenGoal<std::type_identity_t<Target>>> goals,
            TweenOptions options) {
        Tween tween;
        tween.target = target;
        tween.address = target.get();
        tween.options = std::move(options);
        for (const auto& goal : goals) {
            Target& object = *target;
            tween.tracks.push_back({goal.property.name, [&object, get = goal.property.get] { return get(object); },
                                    [&object, set = goal.property.set](double value) { set(object, value); },
                                    goal.value});
        }
        start(std::move(tween));
    }

    /// Stops the target's tweens where they are.
    template <class Target>
    void killTweensOf(const Target& target) {
        kill(addressOf(target));
    }
    template <class Target>
    bool isTweening(const Target& target) const {
        return has(addressOf(target));
    }
    /// Stops the tweens of every display object below `root`.
    void killTweensBelow(const DisplayObject& root);

    void advance(double elapsedMs);

private:
    struct Track {
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        double to = 0;
        double from = 0;
    };

    struct Tween {
        std::weak_ptr<void> target;
        const void* address = nullptr;
        std::vector<Track> tracks;
        TweenOptions options;
        double elapsed = 0;  ///< In seconds, the delay included.
        bool begun = false;
        bool ended = false;

        bool runsOn(const void* object) const { return address == object && !ended && !target.expired(); }
    };

    template <class Target>
    static const void* addressOf(const Target& target) {
        static_assert(
            !requires { target.get(); } && !std::is_pointer_v<Target>, "pass the object, not a pointer");
        if constexpr (std::is_base_of_v<DisplayObject, Target>) {
            return static_cast<const DisplayObject*>(&target);
        } else {
            return &target;
        }
    }

    void start(Tween tween);
    void begin(Tween& tween);
    void step(Tween& tween, double seconds);
    void kill(const void* address);
    bool has(const void* address) const;

    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace platform

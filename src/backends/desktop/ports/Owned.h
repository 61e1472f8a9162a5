#pragma once

#include <memory>

namespace velmora::desktop {

template <auto RELEASE>
struct Releaser {
    template <class Object>
    void operator()(Object* object) const {
        RELEASE(object);
    }
};

/// Owns an object of a C library, and gives it back through that library's function.
template <class Object, auto RELEASE>
using Owned = std::unique_ptr<Object, Releaser<RELEASE>>;

}  // namespace velmora::desktop

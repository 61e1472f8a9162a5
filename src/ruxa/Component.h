#pragma once

namespace ruxa {

/// Base of the plain data attached to entities. A component's type is its exact class, never one of its bases.
class Component {
public:
    virtual ~Component() = default;

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;
};

}  // namespace ruxa

#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ruxa {

class Entity;

/// The members of a system in the order in which they joined.
/// A departure leaves a gap that is closed when the list is next read, so it costs the same however long the list is.
class MemberList final {
public:
    void add(Entity& entity);
    void remove(const Entity& member);
    bool empty() const { return entities_.size() == gaps_; }
    std::span<Entity* const> view() const;

private:
    void closeGaps() const;

    mutable std::vector<Entity*> entities_;
    mutable std::vector<std::size_t> positionById_;
    mutable std::size_t gaps_ = 0;
};

}  // namespace ruxa

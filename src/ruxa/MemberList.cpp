/*
 * Keeps members in joining order, with an index from id to position that makes removal a single
 * write.
 */
#include "ruxa/MemberList.h"

#include "ruxa/Entity.h"

namespace ruxa {

namespace {

std::size_t indexOf(const Entity& entity) {
    return static_cast<std::size_t>(entity.id());
}

}  // namespace

void MemberList::add(Entity& entity) {
    // A list that nobody reads must not grow for ever.
    if (gaps_ > entities_.size() / 2) closeGaps();
    if (indexOf(entity) >= positionById_.size()) positionById_.resize(indexOf(entity) + 1);
    positionById_[indexOf(entity)] = entities_.size();
    entities_.push_back(&entity);
}

void MemberList::remove(const Entity& member) {
    // The entity must be a member, as its recorded position is used unchecked. The others keep
    // their positions.
    entities_[positionById_[indexOf(member)]] = nullptr;
    ++gaps_;
}

std::span<Entity* const> MemberList::view() const {
    if (gaps_ > 0) closeGaps();
    return entities_;
}

void MemberList::closeGaps() const {
    std::erase(entities_, nullptr);
    // Closing the gap in A, null, C moves C from position 2 to 1, so positions are recorded anew.
    for (std::size_t position = 0; position < entities_.size(); ++position) {
        positionById_[indexOf(*entities_[position])] = position;
    }
    gaps_ = 0;
}

}  // namespace ruxa

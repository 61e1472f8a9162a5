/*
 * Keeps the wish list within its limits and measures it for deadlines. added() and removed() keep
 * the admitted wishes, the counts by domain and the ranks in step, and processEntities() refreshes
 * the confirmed wish. The admission checks read that bookkeeping, whereas status counts and
 * deadlines walk the active entities and so see a status changed elsewhere at once.
 * closeOrdering() hands the wishes over to the judge set through onOrderingClosed().
 */
#include "simulation/systems/WishSystem.h"

#include <algorithm>
#include <limits>

#include "constants/GameActions.h"
#include "constants/Names.h"
#include "content/models/proxy/UniversityProxy.h"
#include "ruxa/World.h"
#include "simulation/actions/Deadline.h"
#include "simulation/components/KVZ.h"
#include "simulation/components/Student.h"
#include "util/Log.h"

namespace velmora {

namespace {

constexpr std::uint32_t NO_PREFERENCE_STARS = 1;

// The entity must have a Wish, as the component is dereferenced directly; the system's aspect asks
// for one.
Wish& wishOf(const ruxa::Entity* entity) {
    return *entity->getComponent<Wish>();
}

template <typename Predicate>
int countWishes(std::span<ruxa::Entity* const> entities, Predicate predicate) {
    const auto counts = [&predicate](const ruxa::Entity* entity) { return predicate(wishOf(entity)); };
    return static_cast<int>(std::count_if(entities.begin(), entities.end(), counts));
}

// PANIC counts as an answer too, so markPanic() makes all active wishes answered.
bool isAnswered(const Wish& wish) {
    return wish.status == Wish::ACCEPTED || wish.status == Wish::ACCEPTED_BUT || wish.status == Wish::REFUSED ||
           wish.status == Wish::CONFIRMED || wish.status == Wish::PANIC;
}

}  // namespace

void WishSystem::initialize() {
    // Only the bookkeeping of the list is reset; the judge set through onOrderingClosed() stays in
    // place.
    admitted_.clear();
    wishCountBySector_.clear();
    confirmedWish_.reset();
}

bool WishSystem::checkMaxSector(std::string_view sectorId) const {
    // A domain already in use always passes, even when the limit is reached. One entered by
    // addSector() takes up a place before it has any wish.
    return wishCountBySector_.contains(sectorId) || wishCountBySector_.size() < MAX_SECTORS;
}

bool WishSystem::checkPerSector(std::string_view sectorId) const {
    return countInSector(sectorId) < MAX_WISH_PER_SECTOR;
}

bool WishSystem::checkTotal() const {
    return admitted_.size() < Wish::MAX_WISHES;
}

bool WishSystem::hasWish(const UniversityProxy& school, std::string_view formationTypeId,
                         std::string_view sectorId) const {
    // School, formation type and domain must all match; the same school may appear again with
    // another of the two.
    return std::any_of(admitted_.begin(), admitted_.end(), [&](const auto& wish) {
        return wish->university->getUniversity().id == school.getUniversity().id &&
               wish->formationTypeId == formationTypeId && wish->sectorId == sectorId;
    });
}

int WishSystem::getNumberOfWishesForState(Wish::Status status) const {
    return countWishes(actives(), [status](const Wish& wish) { return wish.status == status; });
}

std::uint32_t WishSystem::getDomainStarsCount() const {
    const auto wish = confirmedWish();
    const auto* student = world().findComponent<Student>(Names::PLAYER);
    if (!wish || !student) return NO_PREFERENCE_STARS;
    for (const auto& preferred : student->preferredDomains) {
        Log::d(this, "check preferred domain", preferred.domainId(), wish->sectorId);
        // The first matching preference decides, so a later duplicate has no effect.
        if (preferred.domainId() == wish->sectorId) return preferred.nbStars;
    }
    return NO_PREFERENCE_STARS;
}

std::uint32_t WishSystem::getFormationTypeStarsCount() const {
    const auto wish = confirmedWish();
    const auto* student = world().findComponent<Student>(Names::PLAYER);
    if (!wish || !student) return NO_PREFERENCE_STARS;
    for (const auto& preferred : student->preferredFormationTypes) {
        Log::d(this, "check preferred type de formation", preferred.formationTypeId, wish->formationTypeId);
        if (preferred.formationTypeId == wish->formationTypeId) return static_cast<std::uint32_t>(preferred.nbStars);
    }
    return NO_PREFERENCE_STARS;
}

void WishSystem::markPanic() {
    Log::d(this, "markPanic");
    // Overwrites whatever status a wish had, CONFIRMED included, so the next update finds no
    // confirmed wish.
    for (const ruxa::Entity* entity : actives()) wishOf(entity).status = Wish::PANIC;
}

void WishSystem::clearAcceptedBut(std::span<const Wish* const> earlierProposals) {
    const Wish* proposal = nullptr;
    for (const Wish* candidate : earlierProposals) {
        // A lower order is a better rank. Proposals whose status has changed since they were
        // collected are passed over.
        if (candidate->status == Wish::AVAILABLE && (!proposal || candidate->order < proposal->order)) {
            proposal = candidate;
        }
    }
    // This looks at the current statuses, not at confirmedWish(), which may date from before a
    // wish was confirmed.
    if (!proposal || bestRanked(Wish::CONFIRMED)) return;
    for (ruxa::Entity* entity : actives()) {
        const Wish& wish = wishOf(entity);
        // With the best proposal at rank 2, a held wish at rank 1 stays, since the player prefers
        // it, and one at rank 4 is deleted.
        if (wish.status != Wish::ACCEPTED_BUT || wish.order < proposal->order) continue;
        Log::d(this, "clearAcceptedBut");
        entity->deleteMe();
    }
}

void WishSystem::closeOrdering() {
    Log::d(this, "closeOrdering");
    if (auto* procedure = world().findComponent<KVZ>(Names::KVZ)) procedure->ordering = false;
    // Calling an empty std::function would throw, so closing also works with no judge set.
    if (preValidate_) preValidate_();
    formFlags_.offerWishesOnly();
}

void WishSystem::closeWish() {
    Log::d(this, "closeWish");
    if (auto* procedure = world().findComponent<KVZ>(Names::KVZ)) procedure->setClose(true);
}

void WishSystem::deadlineWish(std::string_view status, const Deadline& deadline) const {
    int measure = countWithStatusName(status);
    // Two status names stand for a measure of their own and replace the plain count taken above.
    if (status == Wish::PLAYER_ANSWERED_PROPOSITION) measure = countWishes(actives(), isAnswered);
    if (status == Wish::WITH_AVAILABLE_CONFIRMED) {
        const bool anyProposal = getNumberOfWishesForState(Wish::AVAILABLE) > 0;
        // With no proposal open, the largest int is passed, which sets this case apart from
        // proposals that exist while none is confirmed, where the measure is 0.
        measure = anyProposal ? getNumberOfWishesForState(Wish::CONFIRMED) : std::numeric_limits<int>::max();
    }
    testWishCount(status, measure, deadline);
}

void WishSystem::deadlineUndesiredWish(std::string_view status, const Deadline& deadline) const {
    // Counts the wishes that do not have the status: of 5 active wishes with 2 matching, the
    // measure is 3.
    testWishCount(status, static_cast<int>(actives().size()) - countWithStatusName(status), deadline);
}

void WishSystem::deadlineDomainStars(const Deadline& deadline) const {
    deadline.testCount(getDomainStarsCount());
}

void WishSystem::deadlineFormationTypeStars(const Deadline& deadline) const {
    deadline.testCount(getFormationTypeStarsCount());
}

void WishSystem::added(ruxa::Entity& entity) {
    const auto wish = entity.getSharedComponent<Wish>();
    // A refused wish never enters the bookkeeping, so removed() later has nothing to undo for it.
    if (!admits(*wish)) {
        entity.deleteMe();
        return;
    }
    // The entry must exist before at(), which throws on a missing key; emplace leaves an existing
    // count as it is.
    addSector(wish->sectorId);
    ++wishCountBySector_.at(wish->sectorId);
    // Taken before the wish is stored, so ranks start at 0 and a new wish comes last.
    wish->order = static_cast<int>(admitted_.size());
    admitted_.push_back(wish);
}

void WishSystem::removed(ruxa::Entity& entity) {
    const auto gone = entity.getSharedComponent<Wish>();
    // Erases by pointer identity. Finding nothing means that the wish was refused on arrival, and
    // lowering the counts for it would corrupt them.
    if (std::erase(admitted_, gone) == 0) return;
    // Erasing a domain with its last wish frees a place for another one in checkMaxSector().
    if (--wishCountBySector_[gone->sectorId] == 0) wishCountBySector_.erase(gone->sectorId);
    for (const auto& wish : admitted_) {
        // Closes the gap: when rank 1 leaves 0, 1, 2, 3, the old 2 and 3 become 1 and 2.
        if (wish->order > gone->order) --wish->order;
    }
    // The weak pointer does not expire while somebody still shares the removed wish, so it is
    // cleared explicitly.
    if (confirmedWish() == gone) confirmedWish_.reset();
}

void WishSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    for (ruxa::Entity* entity : entities) {
        if (formFlags_.staticClose && wishOf(entity).status == Wish::UNSET) entity->deleteMe();
    }
    const ruxa::Entity* confirmed = bestRanked(Wish::CONFIRMED);
    // Recomputed at each update; null clears the record when no wish is CONFIRMED any more.
    setConfirmedWish(confirmed ? confirmed->getSharedComponent<Wish>() : nullptr);
}

bool WishSystem::admits(const Wish& wish) const {
    const std::string& schoolId = wish.university->getUniversity().id;
    // With three domains in use, a wish for a fourth stops here, while one for a domain in use
    // goes on to the limit per domain.
    if (!checkMaxSector(wish.sectorId)) {
        Log::d(this, "cannot add more sector, ignored", schoolId, wish.sectorId);
        return false;
    }
    if (!checkPerSector(wish.sectorId)) {
        Log::d(this, "cannot add more wish of this sector, ignored", wish.sectorId, schoolId,
               countInSector(wish.sectorId));
        return false;
    }
    if (!checkTotal()) return false;
    if (hasWish(*wish.university, wish.formationTypeId, wish.sectorId)) {
        Log::d("wish already added, ignored", schoolId, wish.formationTypeId, wish.sectorId);
        return false;
    }
    return true;
}

int WishSystem::countInSector(std::string_view sectorId) const {
    const auto found = wishCountBySector_.find(sectorId);
    return found == wishCountBySector_.end() ? 0 : found->second;
}

int WishSystem::countWithStatusName(std::string_view status) const {
    return countWishes(actives(), [status](const Wish& wish) { return wish.statusName() == status; });
}

const ruxa::Entity* WishSystem::bestRanked(Wish::Status status) const {
    const ruxa::Entity* best = nullptr;
    for (const ruxa::Entity* entity : actives()) {
        // The strict comparison keeps the first of two equal ranks; the result is null when no
        // wish has the status.
        if (wishOf(entity).status == status && (!best || wishOf(entity).order < wishOf(best).order)) best = entity;
    }
    return best;
}

void WishSystem::testWishCount(std::string_view status, int measure, const Deadline& deadline) const {
    if (deadline.followUpId() == GameActions::LEVEL_END) {
        Log::d(this, "deadlineWish", status, deadline.countValue(), measure, actives().size());
    }
    // The callers pass counts or the largest int, never a negative number, so the conversion keeps
    // the value.
    deadline.testCount(static_cast<std::uint32_t>(measure));
}

}  // namespace velmora

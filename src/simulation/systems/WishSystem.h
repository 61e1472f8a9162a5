#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ruxa/EntitySystem.h"
#include "simulation/components/Wish.h"

namespace velmora {

class Deadline;
struct KVZFormFlags;

/// Admits new wishes within the limits, keeps their ranks dense, closes the list when the script says so, and
/// measures the wish and star deadlines.
class WishSystem final : public ruxa::EntitySystem {
public:
    static constexpr int MAX_SECTORS = 3;
    static constexpr int MAX_WISH_PER_SECTOR = 3;

    explicit WishSystem(KVZFormFlags& formFlags) : EntitySystem(ruxa::aspect<Wish>()), formFlags_(formFlags) {}

    /// Sets what judges the wishes when the ordering closes.
    void onOrderingClosed(std::function<void()> preValidate) { preValidate_ = std::move(preValidate); }

    void initialize() override;

    /// Each is true while there is room for one more wish.
    bool checkMaxSector(std::string_view sectorId) const;
    bool checkPerSector(std::string_view sectorId) const;
    bool checkTotal() const;
    bool hasWish(const UniversityProxy& school, std::string_view formationTypeId, std::string_view sectorId) const;
    /// Puts the domain in use, if it is not yet.
    void addSector(std::string_view sectorId) { wishCountBySector_.emplace(sectorId, 0); }

    int getNumberOfWishesForState(Wish::Status status) const;
    /// The best-ranked CONFIRMED wish as of this frame's update, or null.
    std::shared_ptr<Wish> confirmedWish() const { return confirmedWish_.lock(); }
    void setConfirmedWish(const std::shared_ptr<Wish>& wish) { confirmedWish_ = wish; }
    /// How much the student likes the confirmed wish; 1 without one, or when it is none of their preferences.
    std::uint32_t getDomainStarsCount() const;
    std::uint32_t getFormationTypeStarsCount() const;

    void markPanic();
    /// Unless a wish is confirmed, deletes the held wishes that rank after the best of these proposals that still
    /// is one. A proposal that has just come has not been offered yet, and one that has just gone offers nothing.
    void clearAcceptedBut(std::span<const Wish* const> earlierProposals);
    void closeOrdering();
    void closeWish();

    void deadlineWish(std::string_view status, const Deadline& deadline) const;
    void deadlineUndesiredWish(std::string_view status, const Deadline& deadline) const;
    void deadlineDomainStars(const Deadline& deadline) const;
    void deadlineFormationTypeStars(const Deadline& deadline) const;

private:
    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> entities) override;

    bool admits(const Wish& wish) const;
    int countInSector(std::string_view sectorId) const;
    int countWithStatusName(std::string_view status) const;
    const ruxa::Entity* bestRanked(Wish::Status status) const;
    void testWishCount(std::string_view status, int measure, const Deadline& deadline) const;

    KVZFormFlags& formFlags_;
    std::function<void()> preValidate_;
    std::vector<std::shared_ptr<Wish>> admitted_;
    std::map<std::string, int, std::less<>> wishCountBySector_;  // The domains in use.
    std::weak_ptr<Wish> confirmedWish_;
};

}  // namespace velmora

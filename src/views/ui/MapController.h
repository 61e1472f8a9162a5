#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/symbols/SymbolSpace.h"
#include "views/ui/DisplayObjectController.h"

namespace platform {
class ComboBox;
class Random;
}  // namespace platform

namespace velmora {

class UniversityPoint;

/// Drives the map page: a pin per school, a list that filters them by category, and for the tapped school its
/// formation types and sectors. It reports the choice with BodyEvent::SELECT.
class MapController final : public ViewWithButtonController {
public:
    /// `pointSymbol` is backed by UniversityPoint.
    MapController(const platform::SymbolSpace& symbols, platform::Symbol pointSymbol, platform::Random& random,
                  platform::EventType press);

    void setUniversities(const std::vector<const UniversityProxy*>& schools);
    /// While set, nothing is reported.
    void closeWish(bool closed) { closeWish_ = closed; }
    /// Forgets the choices, takes the lists away and stops listening.
    void reset();

private:
    void onBound() override;
    std::shared_ptr<platform::Sprite> regionOf(const UniversityProxy& school) const;
    platform::Point placeIn(const platform::Sprite& region, const UniversityProxy& school);
    void clearChoices();
    void showCategory();
    void tap(UniversityPoint& point);
    void offerSectors();
    void reportChoice() const;

    const platform::SymbolSpace& symbols_;
    platform::Symbol pointSymbol_;
    platform::Random& random_;
    platform::EventType press_;

    std::vector<std::shared_ptr<UniversityPoint>> points_;
    std::vector<ListenerHandler> pointHandlers_;
    std::shared_ptr<platform::ComboBox> categories_;
    std::shared_ptr<platform::ComboBox> formations_;
    std::shared_ptr<platform::ComboBox> domains_;
    UniversityPoint* current_ = nullptr;  ///< One of `points_`.
    std::string formationTypeId_;
    std::string sectorId_;
    bool closeWish_ = false;
};

}  // namespace velmora

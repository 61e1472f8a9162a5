/*
 * Places a pin for each school on its region of the map and narrows the player's choice step by
 * step. The category decides which pins are visible, a tapped pin fills the formation types, and
 * the selected type fills the sectors. The tapped pin and the two ids are the shared state that
 * the select button reports. The lists exist from onBound until reset, while pins and their
 * listeners are replaced with each new set of schools.
 */
#include "views/ui/MapController.h"

#include <set>
#include <utility>

#include "constants/AssetsChildName.h"
#include "content/models/proxy/UniversityProxy.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Random.h"
#include "views/Fill.h"
#include "views/ui/ComponentFactory.h"
#include "views/viewComponents/admission/UniversityPoint.h"

namespace velmora {

using platform::ComboBox;
using platform::Listener;

namespace {

/// Empty when nothing is selected.
std::string selectedId(const ComboBox& box) {
    return box.selectedEntry() ? box.selectedEntry()->id : std::string();
}

/// Fills the list, and answers the id of its first entry, which it selects.
std::string offer(ComboBox& box, std::vector<vo::Item> items) {
    // No empty label is passed, so the first entry is a real choice and the player can confirm
    // without opening the list.
    ComponentFactory::setComboBoxItems(box, std::move(items));
    box.setSelectedIndex(0);
    return selectedId(box);
}

}  // namespace

MapController::MapController(const platform::SymbolSpace& symbols, platform::Symbol pointSymbol,
                             platform::Random& random, platform::EventType press)
    : symbols_(symbols), pointSymbol_(std::move(pointSymbol)), random_(random), press_(press) {}

// Needs a view that can have children, since container() is used unchecked. The handlers run later
// and read the list members, which are set by then.
void MapController::onBound() {
    const auto makeList = [this](std::string_view holder, auto onChange) {
        auto box = ComponentFactory::getComboBox(symbols_, container()->child<platform::Sprite>(holder), 0x000000);
        listen(*box, platform::Event::CHANGE, Listener(onChange));
        return box;
    };
    categories_ = makeList("m_categories", [this] { showCategory(); });
    formations_ = makeList("m_formations", [this] { offerSectors(); });
    domains_ = makeList("m_domains", [this] { sectorId_ = selectedId(*domains_); });
    listen(container()->child(AssetsChildName::BUTTON_SELECT), press_, Listener([this] { reportChoice(); }));
}

void MapController::reset() {
    // Comes first because it still has to reach the active pin. The pins themselves stay on the
    // map, but no longer answer a press.
    clearChoices();
    closeWish_ = false;
    unlistenAll();
    pointHandlers_.clear();
    for (auto* box : {&categories_, &formations_, &domains_}) {
        // The member becomes null along with the removal; setUniversities and tap test for that
        // before they use the lists.
        if (*box) std::exchange(*box, nullptr)->removeFromParent();
    }
}

void MapController::setUniversities(const std::vector<const UniversityProxy*>& schools) {
    // current_ points into points_, so it has to be let go before the old pins are.
    clearChoices();
    pointHandlers_.clear();
    for (const auto& point : std::exchange(points_, {})) point->removeFromParent();

    std::set<std::string> categories;
    for (const UniversityProxy* school : schools) {
        const auto point = symbols_.instantiate(pointSymbol_)->shared<UniversityPoint>();
        // Only the pointer is kept, so the schools must outlive their pins.
        point->university = school;
        point->setHandCursor(true);
        // These listeners are kept apart from those of the lists, so new schools can replace them
        // without touching the rest. The handler holds a plain pointer, and points_ keeps the pin
        // alive.
        pointHandlers_.emplace_back(point).listen(press_, Listener([this, tapped = point.get()] { tap(*tapped); }));
        if (const auto region = regionOf(*school)) {
            const platform::Point place = placeIn(*region, *school);
            point->setPosition(place.x, place.y);
        }
        points_.push_back(point);
        // The set drops duplicates: three schools in two categories give two entries.
        categories.insert(school->getUniversity().category);
    }
    // Only now, since a pin that sticks out would change the size of its region.
    for (const auto& point : points_) {
        if (const auto region = regionOf(*point->university)) region->addChild(point);
    }

    if (!categories_) return;
    ComponentFactory::setComboBox(*categories_, {categories.begin(), categories.end()});
    categories_->setSelectedIndex(0);
    showCategory();
}

std::shared_ptr<platform::Sprite> MapController::regionOf(const UniversityProxy& school) const {
    // Only the first character counts: a region "B2" leads to "m_map/m_regionB". An empty region
    // gives an empty letter, not an error.
    const std::string letter = school.getUniversity().region.substr(0, 1);
    return container() ? container()->find<platform::Sprite>("m_map/m_region" + letter) : nullptr;
}

// A school's own offset is added to the middle of the region; an offset of 0 means none is given
// and asks for a random one. With a width of 200, an offset of 30 gives 130. Without one, draws of
// 0.6 for the sign and 0.4 for the distance give 100 + 0.4 * 200 / 4 = 120.
platform::Point MapController::placeIn(const platform::Sprite& region, const UniversityProxy& school) {
    // Drawn once for both axes, so two random offsets share their direction, while each axis draws
    // its own distance.
    const double sign = random_.next() < 0.5 ? -1 : 1;
    const auto along = [&](double size, double offset) {
        return size / 2 + (offset != 0 ? offset : sign * random_.next() * size / 4);
    };
    return {along(region.width(), school.getUniversity().x), along(region.height(), school.getUniversity().y)};
}

void MapController::clearChoices() {
    if (current_) std::exchange(current_, nullptr)->setActive(false);
    formationTypeId_.clear();
    sectorId_.clear();
}

void MapController::showCategory() {
    const std::string category = selectedId(*categories_);
    for (const auto& point : points_) point->setVisible(point->university->getUniversity().category == category);
    // Both lists describe a tapped school, so they stay empty until a pin of this category is
    // tapped.
    formations_->setEntries({});
    domains_->setEntries({});
}

void MapController::tap(UniversityPoint& point) {
    if (!container() || !formations_) return;
    // Switches the previous pin off before this one goes on, so at most one is active. It also
    // works when the same pin is tapped again.
    clearChoices();
    current_ = &point;
    point.setActive(true);

    const vo::University& school = point.university->getUniversity();
    fill::text(*container(), "txt_university", school.label);
    fill::text(*container(), "txt_type", school.type);
    fill::text(*container(), "txt_campus", school.campus);
    offer(*formations_, ComponentFactory::getItemVector(point.university->getFormationTypes()));
    // The sectors depend on the type that offer has just selected, so the order of these two calls
    // matters.
    offerSectors();
}

// Runs after a tap and whenever the player changes the formation type. The type is read back from
// the list, so both ways use the same source.
void MapController::offerSectors() {
    if (!current_) return;
    formationTypeId_ = selectedId(*formations_);
    const auto sectors = current_->university->getSectorsPerFormationTypeId(formationTypeId_);
    sectorId_ = offer(*domains_, ComponentFactory::getItemVector(sectors));
}

void MapController::reportChoice() const {
    // An id is empty when its list had nothing to select, and such a choice is incomplete.
    if (!current_ || formationTypeId_.empty() || sectorId_.empty() || closeWish_) return;
    report(BodyEvent::SELECT, FormationChoice(*current_->university, sectorId_, formationTypeId_));
}

}  // namespace velmora

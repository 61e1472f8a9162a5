#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "simulation/components/Wish.h"
#include "util/Tweening.h"
#include "views/ui/DisplayObjectController.h"
#include "views/ui/WishLooks.h"

namespace velmora {

/// Drives the wishes page: one line per wish, and for the open line the buttons that fit its status. It reorders
/// wishes itself, and reports every other decision as a BodyEvent; it never changes a status.
class WishesController final : public ViewWithButtonController {
public:
    static constexpr int MAX_LINES = Wish::MAX_WISHES;

    WishesController(Tweening tweening, platform::EventType press) : tweening_(tweening), press_(press) {}

    // These four show at the next redraw.
    void closeOrdering(bool closed) { closeOrdering_ = closed; }
    void closeValidation(bool closed) { closeValidation_ = closed; }
    void setValidationPhase(int phase) { validationPhase_ = phase; }
    /// Whether a later phase will judge the wishes again, so that one left out for now is not yet out.
    void expectAnotherPhase(bool ahead) { anotherPhaseAhead_ = ahead; }

    /// Appends a line, unless the page is full or the wish was refused or renounced.
    void addItem(const ruxa::Entity& entity, std::shared_ptr<Wish> wish);
    void removeItem(const ruxa::Entity& entity);
    /// Says that every wish has been handed over. Only then can the page tell what to do next, and report
    /// BodyEvent::WISH_FINISHED when an answer is awaited that no line can give.
    void finishListing();
    /// Empties the page and stops listening.
    void reset();

private:
    static constexpr int NONE = -1;

    struct Entry {
        ruxa::EntityHandle entity;
        std::shared_ptr<Wish> wish;
    };

    void onBound() override;
    void listenToLine(int line);
    void updateActiveLine(int line);
    void answer(int line, platform::EventType type);
    void deleteWish(int line);
    void updateWishOrder(int from, int to);

    void update();
    void drawLine(int line);
    void drawPanel(int line, const WishSituation& situation) const;
    void drawGuidance() const;

    /// The line of the best-ranked proposal; NONE when there is none, or when a place is already confirmed.
    int getFirstAvailableIndex() const;
    bool awaitsAnswer() const { return !closeValidation_ && !lockValidation_; }
    bool isOpen(int line) const { return activeSelected_ && line == activeLine_ && line < count(); }
    bool lists(Wish::Status status) const;
    WishSituation situationOf(int line) const;
    const Entry& entryAt(int line) const { return entries_[static_cast<std::size_t>(line)]; }
    int count() const { return static_cast<int>(entries_.size()); }
    template <class Kind = platform::DisplayObject>
    Kind& partOf(int line, std::string_view prefix) const;

    Tweening tweening_;
    platform::EventType press_;
    std::vector<Entry> entries_;  ///< In the order of the lines.
    int activeLine_ = NONE;
    bool activeSelected_ = false;
    bool closeOrdering_ = false;
    bool closeValidation_ = false;
    bool lockValidation_ = false;  ///< The player has answered during this binding.
    bool listingFinished_ = false;
    int validationPhase_ = 0;
    bool anotherPhaseAhead_ = false;
};

}  // namespace velmora

/*
 * Keeps the listed wishes in a vector whose index is the line number, and redraws the page from it
 * after each change. A press runs its action on the line's current entry, then update() recomputes
 * visibility, looks, buttons and guidance. Statuses are only read here: decisions leave as events,
 * while reordering swaps the ranks in the shared wishes directly. Binding clears the open line and
 * the answer lock; reset() clears the list and the phase settings.
 */
#include "views/ui/WishesController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "constants/AssetsChildName.h"
#include "views/Fill.h"
#include "views/viewComponents/admission/FormationTexts.h"
#include "views/viewComponents/admission/WishLine.h"

namespace velmora {

namespace {

constexpr std::string_view PREFIX_WISH = "m_wish";
constexpr std::string_view PREFIX_WISH_BUTTONS = "m_wishButtons";
constexpr std::string_view PREFIX_WISH_SELECT_BUTTONS = "btn_wishSelect";
constexpr std::string_view FOOTER = "footer";

constexpr std::string_view BTN_VALIDATE = AssetsChildName::BUTTON_VALIDATE;
constexpr std::string_view BTN_DELETE = AssetsChildName::BUTTON_DELETE;
constexpr std::string_view BTN_ACCEPT = AssetsChildName::BUTTON_ACCEPT;
constexpr std::string_view BTN_ACCEPT_BUT = AssetsChildName::BUTTON_ACCEPT_BUT;
constexpr std::string_view BTN_REFUSE = AssetsChildName::BUTTON_REFUSE;
constexpr std::string_view BTN_PANIC = "btn_panic";
constexpr std::string_view BTN_WISH_ORDER_UP = "btn_wish_order_up";
constexpr std::string_view BTN_WISH_ORDER_DOWN = "btn_wish_order_down";

struct Answer {
    std::string_view button;
    platform::EventType event;
};
// Both the listeners and the visibility of the answer buttons are driven by this table, so a
// button added here gets both.
constexpr std::array<Answer, 4> ANSWERS{{{BTN_ACCEPT, BodyEvent::ACCEPT},
                                         {BTN_ACCEPT_BUT, BodyEvent::ACCEPT_BUT},
                                         {BTN_REFUSE, BodyEvent::REFUSE},
                                         {BTN_PANIC, BodyEvent::PANIC}}};

/// Of an arrow that points out of the list.
constexpr double IDLE_BUTTON_ALPHA = 0.4;

}  // namespace

// Joins prefix and line number into the child's name, counting from 0: "m_wish" and 3 give
// "m_wish3".
template <class Kind>
Kind& WishesController::partOf(int line, std::string_view prefix) const {
    return container()->child<Kind>(std::string(prefix) + std::to_string(line));
}

void WishesController::onBound() {
    // A new binding starts with all lines closed and lets the player answer again, even if an
    // answer was given during the previous one.
    lockValidation_ = activeSelected_ = false;
    update();
    for (int line = 0; line < MAX_LINES; ++line) {
        for (const auto prefix : {PREFIX_WISH, PREFIX_WISH_BUTTONS, PREFIX_WISH_SELECT_BUTTONS}) {
            partOf(line, prefix).setAlpha(1);
        }
        listenToLine(line);
    }
}

// Called once per line for each binding, for all the lines the page can hold, whether or not a
// wish stands there yet. The handlers therefore capture the line number and look up the wish when
// pressed.
void WishesController::listenToLine(int line) {
    const auto onPress = [this, line](platform::DisplayObject& button, auto action) {
        listen(button, press_, platform::Listener([this, line, action] {
                   // The list may have shrunk since the listener was added; without this test
                   // entryAt() could read past the end. The redraw follows in either case, so the
                   // actions need not call update() themselves.
                   if (line < count()) action();
                   update();
               }));
    };
    const auto& panel = partOf<platform::Sprite>(line, PREFIX_WISH_BUTTONS);
    onPress(partOf(line, PREFIX_WISH_SELECT_BUTTONS), [this, line] { updateActiveLine(line); });
    onPress(panel.child(BTN_DELETE), [this, line] { deleteWish(line); });
    onPress(panel.child(BTN_VALIDATE), [this, line] { report(BodyEvent::VALIDATE, entryAt(line).entity); });
    onPress(panel.child(BTN_WISH_ORDER_UP), [this, line] { updateWishOrder(line, line - 1); });
    onPress(panel.child(BTN_WISH_ORDER_DOWN), [this, line] { updateWishOrder(line, line + 1); });
    for (const Answer& each : ANSWERS) {
        onPress(panel.child(each.button), [this, line, event = each.event] { answer(line, event); });
    }
}

void WishesController::reset() {
    // The open line and the answer lock are left to onBound(). An open line cannot show meanwhile,
    // because isOpen() also requires the line to be listed.
    closeOrdering_ = closeValidation_ = listingFinished_ = anotherPhaseAhead_ = false;
    validationPhase_ = 0;
    entries_.clear();
    if (const auto footer = getChildById(FOOTER)) tweening_.killTweensOf(*footer);
    // Comes after the list is emptied, so that every line is hidden and its pulse put out.
    update();
    unlistenAll();
}

void WishesController::addItem(const ruxa::Entity& entity, std::shared_ptr<Wish> wish) {
    // A wish beyond the last line is dropped without a report, because there is no drawn line to
    // hold it.
    if (count() >= MAX_LINES) return;
    if (wish->status != Wish::REFUSED && wish->status != Wish::PANIC) {
        entries_.push_back({entity.handle(), std::move(wish)});
    }
    update();
}

void WishesController::removeItem(const ruxa::Entity& entity) {
    // Matches by the entity's address. An entity that has no line removes nothing, and the page is
    // merely redrawn.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.entity.get() == &entity; });
    update();
}

void WishesController::finishListing() {
    // Only the first call after a reset redraws, but the test below runs at every call. A repeated
    // call can thus report again that nothing is left to answer.
    if (!std::exchange(listingFinished_, true)) update();
    if (awaitsAnswer() && getFirstAvailableIndex() == NONE) report(BodyEvent::WISH_FINISHED);
}

void WishesController::updateActiveLine(int line) {
    activeSelected_ = line != activeLine_ || !activeSelected_;
    activeLine_ = line;
}

void WishesController::answer(int line, platform::EventType type) {
    report(type, entryAt(line).entity);
    // From here until the next binding awaitsAnswer() is false, so the redraw that ends the press
    // hides the answer buttons and no other line becomes answerable.
    lockValidation_ = true;
}

void WishesController::deleteWish(int line) {
    // Copied before the erase, since entryAt() refers into the vector and the report still needs
    // the entity. The open line keeps its number, so the wish below moves up into the open panel;
    // if there is none, the panel closes.
    const ruxa::EntityHandle entity = entryAt(line).entity;
    entries_.erase(entries_.begin() + line);
    report(BodyEvent::DELETE, entity);
}

void WishesController::updateWishOrder(int from, int to) {
    // The arrows at the ends of the list are dimmed but still listen, so a press on them arrives
    // here with -1 or count() and must do nothing.
    if (to < 0 || to >= count()) return;
    std::iter_swap(entries_.begin() + from, entries_.begin() + to);
    // Not the lines' numbers: a wish deleted a moment ago has left the page, but keeps its rank until the next frame.
    std::swap(entryAt(from).wish->order, entryAt(to).wish->order);
    // The panel follows the moved wish, so that repeated presses on an arrow carry the same wish
    // further.
    activeLine_ = to;
}

void WishesController::update() {
    // Wishes may be added or settings changed before the page is bound; onBound() then draws what
    // has gathered.
    if (!container()) return;
    for (int line = 0; line < MAX_LINES; ++line) {
        const bool listed = line < count();
        partOf(line, PREFIX_WISH).setVisible(listed);
        partOf(line, PREFIX_WISH_SELECT_BUTTONS).setVisible(listed);
        partOf(line, PREFIX_WISH_BUTTONS).setVisible(isOpen(line));
        if (listed) {
            drawLine(line);
        } else {
            tweening_.extinguish(partOf(line, PREFIX_WISH));
        }
    }
    drawGuidance();
}

void WishesController::drawLine(int line) {
    const WishSituation situation = situationOf(line);
    auto& view = partOf<WishLine>(line, PREFIX_WISH);
    showFormation(view, *entryAt(line).wish);
    fill::text(view, "txt_rank", std::to_string(line + 1));
    fill::label(view, "status", situation.caption());
    view.showLook(isOpen(line) ? WishLine::LAB_WISH_SELECTED : situation.closedLook());
    drawPanel(line, situation);

    // A place that has just been put on hold goes on glowing. Any other pulse starts from nothing, to keep its swing.
    if (situation.status != Wish::ACCEPTED_BUT) tweening_.extinguish(view);
    if (situation.answerable) tweening_.tweenTo(view);
    // While some wish is available, the index is NONE only if another is confirmed. The available
    // one can then no longer be answered, and this says so.
    if (situation.status == Wish::AVAILABLE && getFirstAvailableIndex() == NONE) report(BodyEvent::WISH_FINISHED);
}

void WishesController::drawPanel(int line, const WishSituation& situation) const {
    auto& panel = partOf<platform::Clip>(line, PREFIX_WISH_BUTTONS);
    const bool open = isOpen(line);
    // The frame is chosen before the buttons are set. When the situation has no frame the current
    // one stays, and the conditions below hide all the buttons.
    if (open) panel.gotoAndStop(situation.panelFrame().value_or(panel.currentFrame()));

    const bool answering = open && situation.answerable;
    for (const Answer& each : ANSWERS) fill::visible(panel, each.button, answering);
    // The panel's frame words what « Oui, mais » and « Non, mais » do on this line, in this phase.
    for (const auto note : {"acceptButNote", "refuseNote"}) fill::visible(panel, note, answering);
    for (const auto name : {BTN_VALIDATE, BTN_DELETE})
        fill::visible(panel, name, open && situation.status == Wish::UNSET);
    for (const auto name : {BTN_WISH_ORDER_UP, BTN_WISH_ORDER_DOWN})
        fill::visible(panel, name, open && situation.movable());
    fill::alpha(panel, BTN_WISH_ORDER_UP, line == 0 ? IDLE_BUTTON_ALPHA : 1);
    fill::alpha(panel, BTN_WISH_ORDER_DOWN, line == count() - 1 ? IDLE_BUTTON_ALPHA : 1);
}

void WishesController::drawGuidance() const {
    const WishListSituation list{.count = count(),
                                 .phase = validationPhase_,
                                 .orderingOpen = !closeOrdering_,
                                 .hasUnset = lists(Wish::UNSET),
                                 .hasProposal = awaitsAnswer() && getFirstAvailableIndex() != NONE,
                                 .placeHeld = lists(Wish::ACCEPTED_BUT),
                                 .placeTaken = lists(Wish::CONFIRMED)};
    // The test must come first: activeLine_ may be NONE or lie past a shortened list, and
    // situationOf() does not check its line.
    const std::string_view hint = isOpen(activeLine_) ? situationOf(activeLine_).hint() : list.hint();
    fill::label(*container(), "guide", listingFinished_ ? list.guide() : NO_GUIDANCE);
    fill::label(*container(), FOOTER, listingFinished_ ? hint : NO_GUIDANCE);
}

int WishesController::getFirstAvailableIndex() const {
    if (lists(Wish::CONFIRMED)) return NONE;
    int best = NONE;
    for (int line = 0; line < count(); ++line) {
        const Wish& wish = *entryAt(line).wish;
        if (wish.status == Wish::AVAILABLE && (best == NONE || wish.order < entryAt(best).wish->order)) best = line;
    }
    return best;
}

bool WishesController::lists(Wish::Status status) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [=](const Entry& each) { return each.wish->status == status; });
}

WishSituation WishesController::situationOf(int line) const {
    return {.status = entryAt(line).wish->status,
            .answerable = awaitsAnswer() && line == getFirstAvailableIndex(),
            .reorderable = !closeOrdering_ && count() >= 2,
            .first = line == 0,
            .phase = validationPhase_,
            .placeTaken = lists(Wish::CONFIRMED),
            .judgedAgain = anotherPhaseAhead_};
}

}  // namespace velmora

/*
 * Offers the formation types in one of two lists, chosen by the input mode, and passes each change
 * on as a criterion. Both lists end in takeChoice, which stores the id before it reports it. An
 * existing comboBox_ marks the mode without touch; otherwise the touch box is looked up in the
 * view each time. Messages and their background are set together.
 */
#include "views/ui/SearchController.h"

#include <algorithm>

#include "platform/controls/ComboBox.h"
#include "platform/ports/TextPort.h"
#include "platform/symbols/SymbolSpace.h"
#include "util/StringsUtils.h"
#include "views/Fill.h"
#include "views/ui/ComponentFactory.h"
#include "views/viewComponents/admission/IphoneComboBox.h"

namespace velmora {

void SearchController::onBound() {
    auto& holder = container()->child<platform::Sprite>("m_formation_types");
    holder.setVisible(!input_.touch);
    platform::DisplayObject* source = &container()->child<IphoneComboBox>(IphoneComboBox::INSTANCE_NAME);
    if (!input_.touch) {
        source->setVisible(false);
        comboBox_ = ComponentFactory::getComboBox(symbols_, holder, 0x000000);
        source = comboBox_.get();
    }
    // One listener serves either list, since source names the one that the player can use.
    listen(*source, platform::Event::CHANGE, platform::Listener([this] { takeChoice(); }));
    setMessages({}, {});
}

void SearchController::reset() {
    // In touch mode nothing was built here, so this returns early and the touch box keeps its
    // listener until the next setView.
    if (!comboBox_) return;
    unlistenAll();
    comboBox_->removeFromParent();
    comboBox_.reset();
}

void SearchController::takeChoice() {
    if (input_.touch) {
        formationTypeId_ = touchBox()->selectedId();
    } else if (const auto* entry = comboBox_->selectedEntry()) {
        formationTypeId_ = entry->id;
    }
    report(BodyEvent::CHANGE, BodyEvent::Criteria{formationTypeId_});
}

void SearchController::setFormationTypes(std::vector<const vo::FormationType*>& types) {
    std::stable_sort(types.begin(), types.end(),
                     [this](const auto* a, const auto* b) { return symbols_.textPort().collate(a->id, b->id) < 0; });
    const auto items = ComponentFactory::getItemVector(types);
    if (comboBox_) {
        // Sorting by character code would undo the order made above, as it puts "É" after "Z".
        ComponentFactory::setComboBoxItems(*comboBox_, items, {.mustSort = false});
    } else if (const auto box = touchBox()) {
        ComponentFactory::setIphoneComboBoxItems(*box, items, {.mustSort = false});
        box->reset();
        // Read after the box's reset, so the stored id matches what the box then shows.
        formationTypeId_ = box->selectedId();
    }
}

void SearchController::resetSelection() {
    // Cleared before the list is reset: the other way round, a choice that the box reports while
    // resetting would be wiped.
    formationTypeId_.clear();
    if (comboBox_) {
        comboBox_->setSelectedIndex(0);
    } else if (const auto box = touchBox()) {
        box->reset();
    }
    setMessages({}, {});
}

void SearchController::setMessages(std::string_view first, std::string_view second, platform::Rgb color) {
    if (!container()) return;
    fill::text(*container(), "txt_message", StringsUtils::lineFeed(first));
    fill::text(*container(), "txt_message2", StringsUtils::lineFeed(second));
    // The headings would be untrue over an error, which comes as a second message alone.
    fill::visible(*container(), "messageHeadings", !first.empty() || color == 0);
    setColor(color);
}

void SearchController::setColor(platform::Rgb color) {
    // Does nothing while unbound or when the view has no such direct child.
    if (const auto background = getChildById("messageBackground")) {
        background->setTint(color == 0 ? DEFAULT_BACKGROUND_COLOR : color);
    }
}

std::shared_ptr<IphoneComboBox> SearchController::touchBox() const {
    // Null also when the child of that name is of another type.
    return std::dynamic_pointer_cast<IphoneComboBox>(getChildById(IphoneComboBox::INSTANCE_NAME));
}

}  // namespace velmora

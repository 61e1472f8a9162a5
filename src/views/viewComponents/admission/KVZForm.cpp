/*
 * Shows one page of the form at a time and keeps the tabs and captions in step with the shared
 * flags. A table ties each page's label to its view, tab, caption and flag, so gotoLabel and
 * disable treat the pages alike. The opening page and the tab presses all go through gotoLabel,
 * which updates the flags before it draws from them.
 */
#include "views/viewComponents/admission/KVZForm.h"

#include <array>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "simulation/KVZFormFlags.h"
#include "views/viewComponents/admission/IphoneComboBox.h"

namespace velmora {

namespace {

/// A page of the form, and the names of the children that go with it.
struct Page {
    // Serves both as the argument of gotoAndStop and as the key by which gotoLabel and disable
    // find the page.
    std::string_view label;
    std::string_view view;
    std::string_view tab;
    std::string_view caption;
    // A pointer to a member, so the constant table can name a flag without holding any flags
    // object.
    bool KVZFormFlags::*enabled;
};

constexpr Page SEARCH_PAGE{KVZForm::SEARCH, "searchViewComponent", "btn_onglet_recherche", "tf_recherche",
                           &KVZFormFlags::searchEnable};
constexpr Page RESULTS_PAGE{KVZForm::RESULTS, "resultsViewComponent", "btn_onglet_resultats", "tf_resultats",
                            &KVZFormFlags::resultsEnable};
constexpr Page WISHES_PAGE{KVZForm::WISHES, "wishesViewComponent", "btn_onglet_voeux", "tf_voeux",
                           &KVZFormFlags::wishesEnable};
constexpr std::array PAGES{SEARCH_PAGE, RESULTS_PAGE, WISHES_PAGE};

// disable dims a caption to this; the next gotoLabel redraws it at OFF_ALPHA, as its flag is then
// off.
constexpr double JUST_DISABLED_ALPHA = 0.5;
constexpr double OFF_ALPHA = 0.2;
/// Drawn in the middle of the band above the wish list, the guide steps down this far to make room for the note.
constexpr double GUIDE_UNDER_ATTENTION = 14;

}  // namespace

void KVZForm::onCreated() {
    close().addEventListener(press_, onClose_);
    child(SEARCH_PAGE.tab).addEventListener(press_, onSearchTab_);
    child(RESULTS_PAGE.tab).addEventListener(press_, onResultsTab_);
    child(WISHES_PAGE.tab).addEventListener(press_, onWishesTab_);

    // The flags are settled first, because the next line picks the opening page from them.
    if (flags_.staticClose) flags_.offerWishesOnly();
    gotoLabel(flags_.searchEnable ? SEARCH : WISHES);
}

void KVZForm::gotoLabel(std::string_view label) {
    // An IphoneComboBox that was opened leaves the stage in TOUCH_POINTS mode.
    stage_.inputMode = platform::InputMode::GESTURES;
    gotoAndStop(label);

    // The search tab is not turned on by its page: once closed, it stays so.
    if (label == RESULTS) flags_.resultsEnable = true;
    // Has to precede the loop, which reads the flags to decide which tabs to show.
    if (label == WISHES) flags_.wishesEnable = true;
    for (const Page& page : PAGES) {
        const bool enabled = flags_.*page.enabled;
        child(page.view).setVisible(page.label == label);
        child(page.tab).setVisible(enabled);
        child(page.caption).setAlpha(enabled ? 1 : OFF_ALPHA);
    }
    showAttention(label == WISHES && !flags_.oneWishValidated);
    // The box may have been left open when the page was last shown.
    if (label == SEARCH) searchViewComponent().child<IphoneComboBox>(IphoneComboBox::INSTANCE_NAME).onComboClose();
}

// For the results and the wishes this lasts only until gotoLabel shows that page again, which sets
// the flag back. A label that matches no page changes nothing.
void KVZForm::disable(std::string_view label) {
    for (const Page& page : PAGES) {
        if (page.label != label) continue;
        flags_.*page.enabled = false;
        child(page.tab).setVisible(false);
        child(page.caption).setAlpha(JUST_DISABLED_ALPHA);
    }
}

platform::Sprite& KVZForm::searchViewComponent() const {
    return child<Sprite>(SEARCH_PAGE.view);
}

platform::Sprite& KVZForm::resultsViewComponent() const {
    return child<Sprite>(RESULTS_PAGE.view);
}

platform::Sprite& KVZForm::wishesViewComponent() const {
    return child<Sprite>(WISHES_PAGE.view);
}

platform::TextField& KVZForm::attentionText() const {
    return child<platform::TextField>("attention/txt_attention");
}

void KVZForm::showAttention(bool shown) {
    attention().setVisible(shown);
    // Sets a fixed y and does not shift the current one, so repeated calls do not add up.
    wishesViewComponent().child("guide").setY(shown ? GUIDE_UNDER_ATTENTION : 0);
}

}  // namespace velmora

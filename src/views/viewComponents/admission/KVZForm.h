#pragma once

#include <string_view>

#include "views/viewComponents/IWindow.h"
#include "views/viewComponents/ViewComponentEvent.h"

namespace platform {
class Stage;
class TextField;
}  // namespace platform

namespace velmora {

struct KVZFormFlags;

/// The admission form: three pages, a tab for each, and a close button that sends ViewComponentEvent::CLOSE.
/// Which tabs are offered outlives any one form, in the flags that it shares with the wish rules.
class KVZForm final : public IWindow {
public:
    static constexpr std::string_view SEARCH = "search";
    static constexpr std::string_view RESULTS = "results";
    static constexpr std::string_view NEW_RESULTS = RESULTS;
    static constexpr std::string_view WISHES = "wishes";

    KVZForm(KVZFormFlags& flags, platform::Stage& stage, platform::EventType press)
        : flags_(flags), stage_(stage), press_(press) {}

    /// Shows one page. Showing the results or the wishes turns their tab on.
    void gotoLabel(std::string_view label);
    /// Each takes a tab away. The page on show stays.
    void disableSearch() { disable(SEARCH); }
    void disableResults() { disable(RESULTS); }
    void disableWishes() { disable(WISHES); }

    platform::Sprite& searchViewComponent() const;
    platform::Sprite& resultsViewComponent() const;
    platform::Sprite& wishesViewComponent() const;
    platform::DisplayObject& attention() const { return child("attention"); }
    platform::TextField& attentionText() const;
    /// Shows or hides the attention note, and moves the wishes page's guide under it or into the room it leaves.
    void showAttention(bool shown);

private:
    void onCreated() override;
    void disable(std::string_view label);

    KVZFormFlags& flags_;
    platform::Stage& stage_;
    platform::EventType press_;
    platform::Listener onClose_{[this] { dispatchEvent(ViewComponentEvent(ViewComponentEvent::CLOSE)); }};
    platform::Listener onSearchTab_{[this] { gotoLabel(SEARCH); }};
    platform::Listener onResultsTab_{[this] { gotoLabel(NEW_RESULTS); }};
    platform::Listener onWishesTab_{[this] { gotoLabel(WISHES); }};
};

}  // namespace velmora

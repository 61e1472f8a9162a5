#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/vo/Item.h"
#include "platform/display/Clip.h"
#include "platform/events/PointerEvent.h"
#include "views/viewComponents/ScrollTrack.h"

namespace velmora {

/// A row of the touch combo box.
class IphoneComboBoxItem final : public platform::Clip {
public:
    const vo::Item& item() const { return item_; }
    void setItem(vo::Item item);
    void setSelected(bool selected) { gotoAndStop(selected ? 2 : 1); }

private:
    vo::Item item_;
};

/// A drop-down list for fingers: drag to scroll, tap to choose. It sends Event::CHANGE after every selection.
class IphoneComboBox final : public platform::Clip {
public:
    /// Its name in the search page.
    static constexpr std::string_view INSTANCE_NAME = "_iphoneFormationsCB";
    static constexpr std::size_t MAX_DROPDOWN_ITEMS = 5;

    /// The one list that all the boxes of a game show; nothing until one of them is given it.
    using SharedItems = std::shared_ptr<std::optional<std::vector<vo::Item>>>;

    IphoneComboBox(platform::Stage& stage, SharedItems items);

    /// Only the first list counts.
    void setComboboxItems(std::vector<vo::Item> items);
    /// Builds the rows the first time, closes the list, shows the box, and reports the selection if there is one.
    void reset();
    void onComboClose();
    /// Empty while the box has no rows.
    std::string selectedId() const { return selected_ ? selected_->item().id : std::string(); }

private:
    void onCreated() override;
    void buildRows(const std::vector<vo::Item>& items);
    void setOpen(bool open);
    void beginTouch(const platform::PointerEvent& event);
    void endTouch(const platform::PointerEvent& event);
    void stopFollowingTouch();
    void select(std::shared_ptr<IphoneComboBoxItem> row);
    void scrollTo(double fraction);
    void placeThumb();

    platform::Sprite& content() const { return child<Sprite>("scrollPan/myContent"); }
    platform::DisplayObject& listMask() const { return child("myMask"); }
    double scrollRange() const;

    platform::Stage& stage_;
    SharedItems items_;
    std::shared_ptr<IphoneComboBoxItem> selected_;
    ScrollTrack track_;
    double lastTouchY_ = 0;
    platform::Listener onBox_{[this] { setOpen(!child("scrollPan").visible()); }};
    platform::Listener onTouchBegin_{
        [this](platform::Event& event) { beginTouch(event.as<platform::PointerEvent>()); }};
    platform::Listener onTouchEnd_{[this](platform::Event& event) { endTouch(event.as<platform::PointerEvent>()); }};
    platform::Listener onFrame_{[this] { placeThumb(); }};
};

}  // namespace velmora

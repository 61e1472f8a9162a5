#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextLayout.h"

namespace platform {

class ScrollBar;

/// A ready-made drop-down list. It dispatches Event::CHANGE when the player picks another entry.
class ComboBox final : public Sprite {
public:
    struct Entry {
        std::string id;
        std::string label;

        bool operator==(const Entry&) const = default;
    };

    struct Style {
        double width = 120;
        double height = 40;
        TextFormat format;
        TextFormat disabledFormat;  ///< Serves while the box takes no presses.
        int rowCount = 5;
        double rowHeight = 40;
        double scrollBarWidth = 16;
    };

    ComboBox(TextPort& text, Style style);

    const Style& style() const { return style_; }
    const std::vector<Entry>& entries() const { return entries_; }
    /// Replaces the list; nothing is selected then.
    void setEntries(std::vector<Entry> entries);

    /// -1 for none.
    int selectedIndex() const { return selected_; }
    /// Sends no event. An index outside the list selects nothing.
    void setSelectedIndex(int index);
    /// Null when nothing is selected.
    const Entry* selectedEntry() const;

    /// The first row that the list shows, kept within what the entries allow.
    void setVerticalScrollPosition(int firstRow);
    void setEnabled(bool enabled);
    bool isOpen() const { return open_; }

private:
    Rect contentBounds() const override { return {0, 0, style_.width, style_.height}; }
    void setOpen(bool open);
    void pickRowAt(Point stagePoint);
    void redraw();
    void drawList();
    int lastFirstRow() const;

    TextPort& text_;
    Style style_;
    std::vector<Entry> entries_;
    std::shared_ptr<Sprite> face_;
    std::shared_ptr<Sprite> rows_;
    std::shared_ptr<ScrollBar> scrollBar_;
    int selected_ = -1;
    int firstRow_ = 0;
    bool open_ = false;
    bool enabled_ = true;

    Listener onFace_{[this] { setOpen(!open_); }};
    Listener onRow_;
    Listener onScroll_;
    Listener onPressAnywhere_;
};

}  // namespace platform

/*
 * Makes combo boxes and scroll bars that take their size from a holder sprite, and prepares the
 * entries of lists. Both kinds of list get their items through listOf, so the same options give
 * the same order and the same first entry in each. Plain texts become items first and then take
 * the same path.
 */
#include "views/ui/ComponentFactory.h"

#include <algorithm>
#include <utility>

#include "constants/Fonts.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolSpace.h"
#include "views/viewComponents/admission/IphoneComboBox.h"

namespace velmora::ComponentFactory {

namespace {

constexpr int DROP_DOWN_ROWS = 5;
constexpr int DROP_DOWN_SCROLL_POSITION = 100;
constexpr double DROP_DOWN_BAR_WIDTH = 50;

// Works on its own copy of the items. With the ids "b" and "a" and the empty label "-", the result
// is "-", "a", "b"; with fillNonEmpty false it is "-" alone.
std::vector<vo::Item> listOf(std::vector<vo::Item> items, const ListOptions& options) {
    if (!options.fillNonEmpty) items.clear();
    if (options.mustSort) {
        // Ids compare as strings, so "10" comes before "9"; items with equal ids keep the order
        // they came in.
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    }
    // Inserted after the sort, which could otherwise move it from the front. The label serves as
    // the id too, so choosing this entry gives that text and not an empty id.
    if (const std::string label(options.emptyLabel); !label.empty()) items.insert(items.begin(), {label, label});
    return items;
}

}  // namespace

std::shared_ptr<platform::ComboBox> getComboBox(const platform::SymbolSpace& symbols, platform::Sprite& holder,
                                                platform::Rgb textColor) {
    // The typeface comes from a text field inside a symbol; only size, weight and colour are
    // replaced here.
    platform::TextFormat format = symbols.create("MyFont")->child<platform::TextField>("fontName").format();
    format.font.size = Fonts::COMBO_BOX_SIZE;
    format.font.weight = platform::Font::BOLD;
    format.color = {textColor};

    // The holder is measured before the box becomes its child, since a child can change the size
    // of its parent. A row is as high as the closed box.
    auto box = std::make_shared<platform::ComboBox>(symbols.textPort(),
                                                    platform::ComboBox::Style{.width = holder.width(),
                                                                              .height = holder.height(),
                                                                              .format = format,
                                                                              .disabledFormat = format,
                                                                              .rowCount = DROP_DOWN_ROWS,
                                                                              .rowHeight = holder.height(),
                                                                              .scrollBarWidth = DROP_DOWN_BAR_WIDTH});
    box->setVerticalScrollPosition(DROP_DOWN_SCROLL_POSITION);
    holder.addChild(box);
    return box;
}

std::shared_ptr<platform::ScrollBar> getScrollBar(platform::Sprite& holder,
                                                  std::optional<platform::ColorMatrixFilter> filter) {
    auto bar = std::make_shared<platform::ScrollBar>();
    bar->setSize(holder.width(), holder.height());
    // The holder's width sets both the bar's width and the arrows' height, so a wider holder also
    // leaves less length between the arrows.
    bar->setBarWidth(holder.width());
    bar->setArrowHeight(holder.width());
    bar->setFilters({.colorMatrix = filter});
    holder.addChild(bar);
    return bar;
}

void setComboBoxItems(platform::ComboBox& box, std::vector<vo::Item> items, const ListOptions& options) {
    std::vector<platform::ComboBox::Entry> entries;
    for (const vo::Item& item : listOf(std::move(items), options)) entries.push_back({item.id, item.label});
    box.setEntries(std::move(entries));
}

void setIphoneComboBoxItems(IphoneComboBox& box, std::vector<vo::Item> items, const ListOptions& options) {
    box.setComboboxItems(listOf(std::move(items), options));
}

void setComboBox(platform::ComboBox& box, const std::vector<std::string>& texts, const ListOptions& options) {
    std::vector<vo::Item> items;
    for (const std::string& text : texts) items.push_back({text, text});
    setComboBoxItems(box, std::move(items), options);
}

}  // namespace velmora::ComponentFactory

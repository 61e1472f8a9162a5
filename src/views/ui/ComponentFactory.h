#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/vo/Item.h"
#include "platform/display/Filters.h"

namespace platform {
class ComboBox;
class ScrollBar;
class Sprite;
class SymbolSpace;
}  // namespace platform

namespace velmora {

class IphoneComboBox;

/// Builds the ready-made controls of the admission pages in the game's style, and fills lists of both kinds.
namespace ComponentFactory {

struct ListOptions {
    std::string_view emptyLabel;  ///< When given, a first entry that stands for "no choice".
    bool mustSort = true;         ///< By id, in plain character-code order.
    bool fillNonEmpty = true;     ///< When false, the items are left out.
};

/// Each is sized to the holder and added to it.
std::shared_ptr<platform::ComboBox> getComboBox(const platform::SymbolSpace& symbols, platform::Sprite& holder,
                                                platform::Rgb textColor);
std::shared_ptr<platform::ScrollBar> getScrollBar(platform::Sprite& holder,
                                                  std::optional<platform::ColorMatrixFilter> filter = std::nullopt);

void setComboBoxItems(platform::ComboBox& box, std::vector<vo::Item> items, const ListOptions& options = {});
void setIphoneComboBoxItems(IphoneComboBox& box, std::vector<vo::Item> items, const ListOptions& options = {});
/// Fills the box with plain texts, each of which is its own id.
void setComboBox(platform::ComboBox& box, const std::vector<std::string>& texts, const ListOptions& options = {});

/// The id and label of each record, in order.
template <class Record>
std::vector<vo::Item> getItemVector(const std::vector<const Record*>& records) {
    std::vector<vo::Item> items;
    for (const vo::Item* record : records) items.push_back(*record);
    return items;
}

template <class Record>
std::vector<vo::Item> getItemVector(const std::vector<Record>& records) {
    return {records.begin(), records.end()};
}

}  // namespace ComponentFactory

}  // namespace velmora

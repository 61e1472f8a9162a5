/*
 * Makes a label by raising the first character alone, which may take several bytes, and appending
 * the rest unchanged.
 */
#include "content/models/vo/Item.h"

#include "platform/core/Strings.h"
#include "platform/ports/TextPort.h"

namespace velmora::vo {

void Item::setLabel(const platform::TextPort& text, std::string_view written) {
    const std::size_t initial = platform::firstCharacterSize(written);
    label = text.toUpper(written.substr(0, initial)).append(written.substr(initial));
}

}  // namespace velmora::vo

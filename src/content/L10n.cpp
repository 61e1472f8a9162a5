/*
 * Looks a text up in the current locale, falls back to the default texts for a few kinds of id,
 * then fills the tags and makes the line breaks.
 */
#include "content/L10n.h"

#include "constants/Texts.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "util/StringsUtils.h"

namespace velmora {
namespace {

bool hasDefault(std::string_view id) {
    return id.starts_with("LINK_") || id.starts_with("VALIDATION_NONE_") || id == Texts::LEVEL_LOAD_ERROR;
}

}  // namespace

TagValue::TagValue(std::string_view name, std::string_view value) : tagname_("{"), value_(value) {
    for (const char letter : name) {
        // Upper-cases ASCII letters only: "name" becomes "{NAME}", while an accented letter stays
        // as it is.
        tagname_ += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    tagname_ += '}';
}

std::string L10n::localize(std::string_view id, std::initializer_list<TagValue> tags) const {
    std::string text(lookUp(texts_.get(), id));
    if (text.empty() && hasDefault(id)) text = lookUp(defaults_.get(), id);
    // Tags are filled in the order given, so a value that contains a later tag's placeholder has
    // it replaced as well.
    for (const TagValue& tag : tags) text = platform::replaceAll(text, tag.tagname(), tag.value());
    return StringsUtils::lineFeed(text);
}

std::string_view L10n::lookUp(const platform::XmlElement* texts, std::string_view id) const {
    if (!texts) return {};
    for (const platform::XmlElement& locale : texts->children) {
        // A locale may be split over several elements; the first matching item wins.
        if (locale.name != "locale" || locale.attribute("id") != locale_) continue;
        for (const platform::XmlElement& item : locale.children) {
            if (item.name == "item" && item.attribute("id") == id) return item.text;
        }
    }
    return {};
}

}  // namespace velmora

/*
 * Reads ids and keys out of table rows for the content model.
 */
#include "content/models/TableReading.h"

#include "platform/ports/TextPort.h"

namespace velmora::tables {

std::vector<std::string> idsIn(const platform::TextPort& text, const platform::XmlElement& row, std::string_view name) {
    std::vector<std::string> ids;
    for (const platform::XmlElement* child : row.childrenNamed(name)) {
        if (!child->text.empty()) ids.push_back(text.toLower(child->text));
    }
    return ids;
}

// Only a missing child is refused; an empty one gives an empty key. The view points into the row,
// so copy the text to keep it longer.
std::string_view keyOf(const platform::XmlElement& row, std::string_view name, std::string_view assetId) {
    const platform::XmlElement* key = row.child(name);
    if (!key) refuse(assetId, "error", row.name, "without", name);
    return key->text;
}

}  // namespace velmora::tables

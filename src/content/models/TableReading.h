#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentError.h"
#include "platform/core/Xml.h"
#include "util/Log.h"

namespace platform {
class TextPort;
}

/// What the proxies share to read their tables.
namespace velmora::tables {

/// The texts of the children of that name, in lower case, without the empty ones.
std::vector<std::string> idsIn(const platform::TextPort& text, const platform::XmlElement& row, std::string_view name);

/// Logs the words, then throws them as a ContentError of that table.
template <class... Words>
[[noreturn]] void refuse(std::string_view assetId, const Words&... words) {
    Log::d(words...);
    std::string message;
    ((message.append(message.empty() ? "" : " ").append(words)), ...);
    throw ContentError(assetId, message);
}

/// The text of the child that identifies a row; a row without it is refused.
std::string_view keyOf(const platform::XmlElement& row, std::string_view name, std::string_view assetId);

}  // namespace velmora::tables

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::test {

/// Changes one value or one element of a document and keeps it well-formed, which changes of bytes seldom do.
/// `mutateText` is the fuzzer's own way of changing a text. Nothing when the bytes are no document.
std::optional<std::string> mutateXml(std::string_view bytes, std::uint32_t seed,
                                     const std::function<std::string(std::string)>& mutateText);

}  // namespace velmora::test

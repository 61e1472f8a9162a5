#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// A content table that is absent or makes no sense.
class ContentError final : public std::runtime_error {
public:
    ContentError(std::string_view assetId, const std::string& message)
        : std::runtime_error(message), assetId_(assetId) {}

    /// The table at fault; AssetsLoader::getAssetUrl gives its file.
    const std::string& assetId() const { return assetId_; }

private:
    std::string assetId_;
};

}  // namespace velmora

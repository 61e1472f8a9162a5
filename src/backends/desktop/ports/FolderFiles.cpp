/*
 * Reads whole files into memory and reports the outcome through callbacks. `FolderFiles::read`
 * takes its bytes from `contentOf`, and has called back before it returns.
 */
#include "backends/desktop/ports/FolderFiles.h"

#include <fstream>

namespace velmora::desktop {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured gives a short read, which counts as a failure.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void FolderFiles::read(const std::string& path, platform::LoadCallbacks callbacks) {
    auto bytes = contentOf(path);
    if (!bytes) {
        callbacks.failure("the file is missing or cannot be read");
        return;
    }
    // The size is taken before the bytes are moved away.
    const auto size = static_cast<double>(bytes->size());
    callbacks.progress(size, size);
    callbacks.complete(std::move(*bytes));
}

}  // namespace velmora::desktop

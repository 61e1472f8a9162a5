#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ports/FilePort.h"

namespace velmora::desktop {

/// The whole of a regular file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Serves the files below one folder.
class FolderFiles : public platform::FilePort {
public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void read(const std::string& path, platform::LoadCallbacks callbacks) final;

protected:
    virtual std::optional<std::string> contentOf(const std::string& path) const { return readFile(folder_ / path); }

private:
    std::filesystem::path folder_;
};

}  // namespace velmora::desktop

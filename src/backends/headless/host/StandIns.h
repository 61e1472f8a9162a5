#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backends/desktop/ports/FolderFiles.h"
#include "platform/ports/PagePort.h"
#include "platform/ports/WindowPort.h"

namespace velmora::headless {

/// Contents by path below the assets folder, such as "xml/texts.xml". Nothing makes the file missing.
using FileOverrides = std::map<std::string, std::optional<std::string>>;

/// The files of a folder, some of them replaced.
class OverlaidFiles final : public desktop::FolderFiles {
public:
    OverlaidFiles(std::filesystem::path folder, FileOverrides replaced)
        : FolderFiles(std::move(folder)), overrides(std::move(replaced)) {}

    FileOverrides overrides;

private:
    std::optional<std::string> contentOf(const std::string& path) const override {
        const auto found = overrides.find(path);
        return found == overrides.end() ? FolderFiles::contentOf(path) : found->second;
    }
};

/// A window that only remembers what it is asked.
struct RecordedWindow final : platform::WindowPort {
    explicit RecordedWindow(std::string system) : operatingSystem(std::move(system)) {}

    std::string operatingSystemName() const override { return operatingSystem; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool wanted) override { fullScreen = wanted; }
    void setHandCursor(bool shown) override { handCursor = shown; }
    void openLink(std::string_view url, std::string_view /*windowName*/) override { links.emplace_back(url); }

    std::string operatingSystem;
    bool fullScreen = false;
    bool handCursor = false;
    std::vector<std::string> links;
};

/// A hosting page that remembers its calls and answers nothing.
struct RecordedPage final : platform::PagePort {
    bool isAvailable() const override { return true; }

    std::optional<std::string> call(std::string_view function, const std::vector<std::string>& arguments) override {
        std::vector<std::string>& recorded = calls.emplace_back(arguments);
        recorded.emplace(recorded.begin(), function);
        return std::nullopt;
    }

    std::vector<std::vector<std::string>> calls;  ///< Each is the function's name, then its arguments.
};

}  // namespace velmora::headless

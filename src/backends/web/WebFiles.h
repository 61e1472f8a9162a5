#pragma once

#include <emscripten/val.h>

#include "platform/ports/FilePort.h"

namespace velmora::web {

/// Downloads the game's files with page/files.js.
class WebFiles final : public platform::FilePort {
public:
    explicit WebFiles(emscripten::val files) : files_(std::move(files)) {}

    void read(const std::string& path, platform::LoadCallbacks callbacks) override;

private:
    emscripten::val files_;
};

}  // namespace velmora::web

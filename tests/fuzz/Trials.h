#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/headless/playtest/Driver.h"
#include "platform/core/Xml.h"

namespace velmora::test {

/// Gives any bytes to the reader that their root element calls for, then uses what was read: the symbols of a library
/// are made, stepped and painted, and a game is played for a few days with the file in place of its own.
class Trials {
public:
    /// Why the file was refused; nothing when it was taken.
    using Refusal = std::optional<std::string>;

    /// Throws when the file does harm, or is refused without being named.
    Refusal tryFile(std::string_view bytes);

private:
    Refusal tryLibrary(const platform::XmlElement& root, std::string_view bytes);
    Refusal tryModelTable(std::string_view file, const platform::XmlElement& root, std::string_view bytes);
    Refusal tryScript(const platform::XmlElement& root, std::string_view bytes);
    void show(const platform::Symbol& symbol);

    headless::Host host_;
    std::map<std::string_view, platform::XmlElement> shippedTables_;
    /// Starting a game takes longer than playing a script, so one serves them all.
    std::unique_ptr<headless::Driver> scriptedGame_;
};

}  // namespace velmora::test

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "presentation/decor/DecorScenes.h"
#include "presentation/decor/SpeechBubble.h"
#include "ruxa/EntitySystem.h"

namespace velmora {

class CalendarSystem;

/// Runs the persona's decor: its scenes, and the student's speech bubbles, which are its members and speak in turn.
class DecorGuiSystem final : public ruxa::EntitySystem {
public:
    using FactLog = std::function<void(std::string_view month, std::string_view message)>;

    DecorGuiSystem(DecorScenes scenes, SpeechBubble bubble, const CalendarSystem& calendar);

    /// Sets where important bubbles are written down.
    void setFactLog(FactLog log) { addImportantFact_ = std::move(log); }

    void initialize() override;
    void process() override;

private:
    void added(ruxa::Entity& bubble) override;
    void removed(ruxa::Entity& bubble) override;
    std::shared_ptr<const Message> messageOnShow() const;
    void log(const Message& message);

    DecorScenes scenes_;
    SpeechBubble bubble_;
    const CalendarSystem& calendar_;
    FactLog addImportantFact_;
    std::optional<std::pair<std::uint32_t, std::string>> lastLogged_;  ///< Its month and its text.
};

}  // namespace velmora

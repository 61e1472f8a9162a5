#pragma once

#include "presentation/GuiHandle.h"
#include "ruxa/EntitySystem.h"

namespace velmora {

class GameLevelSystem;

/// Shows the newest grade, with the persona's portrait, in the semester report or the exam result.
class NoteGuiSystem final : public ruxa::EntitySystem {
public:
    NoteGuiSystem(const ruxa::Entity& guiEntity, const GameLevelSystem& levels);

    void process() override;

private:
    template <class Window>
    void display(std::string_view noteType);

    GuiHandle gui_;
    const GameLevelSystem& levels_;
};

}  // namespace velmora

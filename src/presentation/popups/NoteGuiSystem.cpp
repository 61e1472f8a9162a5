#include "presentation/popups/NoteGuiSystem.h"

#include <algorithm>

#include "constants/Groups.h"
#include "presentation/Lookups.h"
#include "simulation/components/GameLevel.h"
#include "simulation/components/Note.h"
#include "simulation/systems/GameLevelSystem.h"
#include "views/Fill.h"
#include "views/viewComponents/ReportWindows.h"

namespace velmora {

NoteGuiSystem::NoteGuiSystem(const ruxa::Entity& guiEntity, const GameLevelSystem& levels)
    : EntitySystem(ruxa::aspect<Note>()), gui_(guiEntity), levels_(levels) {}

void NoteGuiSystem::process() {
    const Game& game = gameOf(world());
    if (game.isTopState(Game::NOTES)) display<NotesWindow>(Note::SEMESTER);
    if (game.isTopState(Game::RESULTS)) display<ResultsWindow>(Note::BAC);
}

template <class Window>
void NoteGuiSystem::display(std::string_view noteType) {
    // The group has a grade in the frame in which it is made, which is the window's first; the members a frame later.
    // Reports asked for together are graded together, so the newest grade of all may be the other window's.
    const auto notes = world().getGroupManager().getEntities(Groups::NOTE);
    const auto newest = std::find_if(notes.rbegin(), notes.rend(), [noteType](const ruxa::Entity* entity) {
        return entity->getComponent<Note>()->type == noteType;
    });
    const auto window = gui_->getViewComponent<Window>();
    if (!window || newest == notes.rend()) return;

    const ruxa::Entity& note = **newest;
    window->displayNotes(*note.getComponent<Note>());
    if (const GameLevel* level = levels_.getCurrentGameLevel()) fill::label(*window, "perso", level->name);
}

}  // namespace velmora

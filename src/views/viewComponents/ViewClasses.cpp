/*
 * Binds symbol names to factories that build the C++ view behind each. The factories own copies of
 * `tweening` and `press`, so they can run after registerViewClasses has returned. Two names may
 * share a class, as both activity box names do.
 */
#include "views/viewComponents/ViewClasses.h"

#include <memory>

#include "platform/symbols/SymbolSpace.h"
#include "views/viewComponents/ActivityBox.h"
#include "views/viewComponents/DashboardViews.h"
#include "views/viewComponents/Gui.h"
#include "views/viewComponents/PopUps.h"
#include "views/viewComponents/ReportWindows.h"

namespace velmora {

namespace {

// Takes its arguments by value and captures them by copy, since references to these parameters
// would dangle once make returns. The copies are const inside the lambda, so this does not suit a
// view whose constructor takes a non-const reference.
template <class View, class... Arguments>
platform::SymbolSpace::ClassFactory make(Arguments... arguments) {
    return [=] { return std::make_shared<View>(arguments...); };
}

}  // namespace

void registerViewClasses(platform::SymbolSpace& symbols, Tweening tweening, platform::EventType press) {
    symbols.registerClass("Gui", make<Gui>());
    symbols.registerClass("WarningPopUp", make<WarningPopUp>(press));
    symbols.registerClass("NewSemesterMessage", make<NewSemesterMessage>(press));
    symbols.registerClass("NotesWindow", make<NotesWindow>());
    symbols.registerClass("ResultsWindow", make<ResultsWindow>());
    symbols.registerClass("ValidationWindow", make<ValidationWindow>());
    symbols.registerClass("ActivityBox", make<ActivityBox>(tweening));
    symbols.registerClass("IphoneActivityBox", make<ActivityBox>(tweening));
    symbols.registerClass("ActivityEnergyBox", make<ActivityEnergyBox>());
    symbols.registerClass("IphoneActivityEnergyBox", make<ActivityEnergyBox>());
    symbols.registerClass("Dashboard", make<Dashboard>());
    symbols.registerClass("ChecklistTask", make<ChecklistTask>());
    symbols.registerClass("ImportantFact", make<ImportantFact>());
}

}  // namespace velmora

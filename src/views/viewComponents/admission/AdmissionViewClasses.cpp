/*
 * Binds the names of the admission symbols to factories, and gives each view the objects that it
 * works with. The stage and the flags are captured by reference, so both must outlive every use of
 * the factories. `press` is captured by copy, because the parameter is gone by the time a factory
 * runs.
 */
#include "views/viewComponents/admission/AdmissionViewClasses.h"

#include <memory>

#include "platform/symbols/SymbolSpace.h"
#include "views/viewComponents/admission/IphoneComboBox.h"
#include "views/viewComponents/admission/IphoneResults.h"
#include "views/viewComponents/admission/KVZForm.h"
#include "views/viewComponents/admission/KVZWindows.h"
#include "views/viewComponents/admission/UniversityPoint.h"
#include "views/viewComponents/admission/WishLine.h"

namespace velmora {

void registerAdmissionViewClasses(platform::SymbolSpace& symbols, platform::Stage& stage, KVZFormFlags& flags,
                                  platform::EventType press) {
    using std::make_shared;
    // Starts as an empty optional. The combo box factory keeps this pointer and hands it to each
    // box it makes, so a list given to one box is there for the later ones too. Another call of
    // this function would start a separate list.
    const auto items = make_shared<IphoneComboBox::SharedItems::element_type>();

    symbols.registerClass("KVZForm", [&flags, &stage, press] { return make_shared<KVZForm>(flags, stage, press); });
    symbols.registerClass("KVZConfirmWindow", [press] { return make_shared<KVZConfirmWindow>(press); });
    symbols.registerClass("KVZDetailWindow", [press] { return make_shared<KVZDetailWindow>(press); });
    symbols.registerClass("KVZNewWishWindow", [press] { return make_shared<KVZNewWishWindow>(press); });
    symbols.registerClass("KVZOrderingWindow", [press] { return make_shared<KVZOrderingWindow>(press); });
    symbols.registerClass("IphoneComboBox", [&stage, items] { return make_shared<IphoneComboBox>(stage, items); });
    symbols.registerClass("IphoneComboBoxItem", [] { return make_shared<IphoneComboBoxItem>(); });
    symbols.registerClass("IphoneResults", [&stage] { return make_shared<IphoneResults>(stage); });
    symbols.registerClass("IphoneResult", [] { return make_shared<IphoneResult>(); });
    symbols.registerClass("WishLine", [] { return make_shared<WishLine>(); });
    symbols.registerClass("UniversityPoint", [] { return make_shared<UniversityPoint>(); });
}

}  // namespace velmora

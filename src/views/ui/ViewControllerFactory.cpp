/*
 * Compares the key with each known page in turn and builds a new controller for the first match,
 * passing it just the runtime services its constructor takes. An unmatched key ends in null, which
 * make() in the header turns into an exception.
 */
#include "views/ui/ViewControllerFactory.h"

#include "constants/Assets.h"
#include "constants/Controllers.h"
#include "content/AssetsLoader.h"
#include "platform/Runtime.h"
#include "views/ui/DetailsController.h"
#include "views/ui/MapController.h"
#include "views/ui/ResultsController.h"
#include "views/ui/SearchController.h"
#include "views/ui/WishesController.h"

namespace velmora {

std::shared_ptr<DisplayObjectController> ViewControllerFactory::getViewController(std::string_view key) const {
    const platform::SymbolSpace& symbols = runtime_.symbols();
    if (key == Controllers::SEARCH) return std::make_shared<SearchController>(symbols, input_);
    if (key == Controllers::RESULTS) return std::make_shared<ResultsController>(symbols.textPort(), input_);
    if (key == Controllers::WISHES)
        return std::make_shared<WishesController>(Tweening(runtime_.tweener()), input_.press);
    if (key == Controllers::DETAILS) return std::make_shared<DetailsController>();
    if (key == Controllers::MAP) {
        // The point symbol is looked up each time a map is requested, so the assets must be able
        // to supply it by then, not when the factory is built.
        return std::make_shared<MapController>(symbols, assets_.getSymbol(Assets::UNIVERSITY_POINT), runtime_.random(),
                                               input_.press);
    }
    return nullptr;
}

}  // namespace velmora

/*
 * Checks what the page controllers have in common: how they find children in a bound view, how a
 * factory makes them by key, and how a ready-made combo box is filled. The form and the symbols
 * come from the shared fixture, and no test here depends on another. Expected labels are compared
 * as one joined string, so both content and order count.
 */
#include "content/AssetsLoader.h"
#include "platform/controls/ComboBox.h"
#include "platform/display/Shape.h"
#include "views/admission/FormFixture.h"
#include "views/ui/ComponentFactory.h"
#include "views/ui/DetailsController.h"
#include "views/ui/MapController.h"
#include "views/ui/ViewControllerFactory.h"

namespace velmora {
namespace {

using PageControllers = FormFixture;

TEST_F(PageControllers, LookUpDirectChildrenOfTheBoundViewOnly) {
    DetailsController controller;
    EXPECT_FALSE(controller.getChildById("closeButton"));

    controller.setView(showForm(KVZForm::SEARCH).shared());
    EXPECT_TRUE(controller.getButtonById("closeButton"));
    EXPECT_TRUE(controller.getChildById("attention"));
    // The child exists, as the line above shows, but it is no button, so the typed lookup comes
    // back empty.
    EXPECT_FALSE(controller.getButtonById("attention"));
    EXPECT_FALSE(controller.getChildById("attention/txt_attention"));

    controller.setView(std::make_shared<platform::Shape>());
    EXPECT_TRUE(controller.getEventDispatcher());
    EXPECT_FALSE(controller.getChildById("closeButton"));
    controller.setView();
    EXPECT_FALSE(controller.getView());
}

TEST_F(PageControllers, AreMadeAfreshForEachKnownKey) {
    const AssetsLoader assets(host.runtime());
    const ViewControllerFactory factory(host.runtime(), assets, {PRESS});
    for (const char* key : {"search", "results", "wishes", "details", "map"}) {
        // The first controller is still held while the second is made, so differing pointers do
        // prove two objects.
        const auto controller = factory.getViewController(key);
        EXPECT_TRUE(controller && controller != factory.getViewController(key)) << key;
    }
    EXPECT_FALSE(factory.getViewController("Search"));
    // The key is known but belongs to another controller type, which throws instead of returning
    // null.
    EXPECT_THROW(factory.make<MapController>("search"), std::invalid_argument);
}

// By character code capitals precede small letters and "é" follows them all, hence BTS, DUT, bts,
// école. The empty entry is put in after sorting: "tous" would otherwise stand between "bts" and
// "école".
TEST_F(PageControllers, ReadyMadeListsSortByCharacterCodeAfterTheirEmptyEntry) {
    const auto box = ComponentFactory::getComboBox(symbols, show("MapPage").child<platform::Sprite>("m_domains"), 0);
    const struct {
        ComponentFactory::ListOptions options;
        std::string labels;
    } cases[] = {
        {{}, "BTS DUT bts école "},
        {{.mustSort = false}, "école bts DUT BTS "},
        {{.emptyLabel = "tous"}, "tous BTS DUT bts école "},
        {{.emptyLabel = "tous", .fillNonEmpty = false}, "tous "},
    };
    for (const auto& c : cases) {
        ComponentFactory::setComboBox(*box, {"école", "bts", "DUT", "BTS"}, c.options);
        std::string labels;
        for (const auto& entry : box->entries()) labels += entry.label + ' ';
        EXPECT_EQ(labels, c.labels);
    }
}

}  // namespace
}  // namespace velmora

/*
 * Walks through the display tree of seven symbols and measures what it meets on the way. The walk
 * recurses from a clip into the children of each frame, and ends at text fields and at objects
 * that are not clips. Fields with known names get a long text before they are measured, while the
 * others are measured with the text they already hold.
 */
#include "views/admission/FormFixture.h"

namespace velmora {
namespace {

/// Puts every clip on each of its frames in turn, with all its children shown and the longest names in its fields.
class FormFit : public FormFixture {
protected:
    // A button is measured before its frames are run through, so its size is that of the frame on
    // which the walk finds it.
    void inspect(platform::DisplayObject& object) {
        object.setVisible(true);
        if (auto* field = dynamic_cast<platform::TextField*>(&object)) return inspectText(*field);
        auto* clip = dynamic_cast<platform::Clip*>(&object);
        if (!clip) return;
        if (dynamic_cast<platform::Button*>(clip)) {
            EXPECT_GE(std::min(clip->width(), clip->height()), 40) << clip->name();
        }
        // Frames count from 1. The children are asked for again after each jump, because another
        // frame can hold other children.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            for (const auto& child : clip->children()) inspect(*child);
        }
    }

    void inspectText(platform::TextField& field) {
        const std::string& name = field.name();
        if (name == "txt_formation" || name == "formationLabel" || name == "itemText")
            field.setText(small_schools::LONGEST_TYPE);
        if (name == "txt_university" || name == "etablissementLabel")
            field.setText("Lycée des métiers du Bois de Montclairon");
        if (name == "txt_sector" || name == "domaineLabel") field.setText("Électrotechnique et industries");
        EXPECT_TRUE(field.fits()) << name << ": " << field.text();
        EXPECT_GE(field.layout().font.size, 12) << field.text();
        // The edge is taken in stage coordinates, so the offsets of the parents count as well as
        // the field's own width.
        EXPECT_LE(field.boundsOnStage().right(), 634) << field.text();
    }
};

TEST_F(FormFit, EveryTextFitsAndEveryButtonSuitsAFinger) {
    for (const char* symbol : {"KVZForm", "IphoneComboBoxItem", "KVZNewWishWindow", "KVZConfirmWindow",
                               "KVZDetailWindow", "KVZOrderingWindow", "MapPage"}) {
        SCOPED_TRACE(symbol);
        inspect(show(symbol));
    }
}

}  // namespace
}  // namespace velmora

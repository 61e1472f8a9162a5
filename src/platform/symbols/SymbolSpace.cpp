/*
 * Turns definitions into display objects. instantiate() chooses the object for a symbol and passes
 * it the symbol and this space; place() makes one child of a clip, and goes back to instantiate()
 * when that child is itself a symbol.
 */
#include "platform/symbols/SymbolSpace.h"

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/symbols/ClipDefinition.h"

namespace platform {

void SymbolSpace::registerClass(std::string className, ClassFactory factory) {
    // A later registration under the same name replaces the earlier one.
    classes_[std::move(className)] = std::move(factory);
}

SymbolLibrary SymbolSpace::load(const XmlElement& svg, std::string_view file) {
    SymbolLibrary library = SymbolLibrary::read(svg, file);
    // insert() leaves known ids alone, so the library returned here can hold a different symbol
    // under an id than find() gives.
    all_.symbols.insert(library.symbols.begin(), library.symbols.end());
    return library;
}

std::shared_ptr<Clip> SymbolSpace::instantiate(const Symbol& symbol) const {
    std::shared_ptr<Clip> clip;
    // A registered class takes precedence over the button flag, which is then not looked at here.
    if (const auto factory = classes_.find(symbol->className); factory != classes_.end()) {
        clip = factory->second();
    } else if (symbol->isButton) {
        clip = std::make_shared<Button>();
    } else {
        clip = std::make_shared<Clip>();
    }
    // The factory has finished by now, so a view's constructor cannot yet use anything that its
    // symbol brings.
    clip->create(symbol, *this);
    return clip;
}

std::shared_ptr<DisplayObject> SymbolSpace::place(const Placement& placement) const {
    std::shared_ptr<DisplayObject> object;
    if (const auto* drawing = std::get_if<DrawingPtr>(&placement.content)) {
        object = std::make_shared<Shape>(*drawing);
    } else if (const auto* style = std::get_if<BoxStyle>(&placement.content)) {
        object = std::make_shared<Box>(*style);
    } else if (const auto* text = std::get_if<TextDefinition>(&placement.content)) {
        auto field = std::make_shared<TextField>(text_, text->format, text->box);
        field->setText(text->text);
        object = std::move(field);
    } else {
        object = instantiate(std::get<Symbol>(placement.content));
    }
    object->setName(placement.name);
    object->setMatrix(placement.matrix);
    object->setClipPath(placement.clipPath);
    // A view class may already have hidden or dimmed itself.
    object->setAlpha(object->alpha() * placement.alpha);
    // A placement can hide a view, but cannot show one that has hidden itself.
    object->setVisible(object->visible() && placement.visible);
    return object;
}

}  // namespace platform

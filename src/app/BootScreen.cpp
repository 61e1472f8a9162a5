/*
 * Parses drawings built into the program into a symbol library and puts one of its symbols on the
 * stage at a time. The constructor and showError both go through show, which takes the former clip
 * away first.
 */
#include "app/BootScreen.h"

#include <string>

#include "platform/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/TextField.h"
#include "platform/ports/XmlPort.h"

namespace velmora {

namespace {

constexpr std::string_view BOOT_LIBRARY =
#include "embedded/boot.svg.inc"
    ;

}  // namespace

BootScreen::BootScreen(platform::Runtime& runtime)
    : runtime_(runtime), library_(runtime.symbols().load(runtime.ports().xml.parse(BOOT_LIBRARY), "boot.svg")) {
    show("Velmora_LoadingClass");
}

void BootScreen::showError(std::string_view file) {
    // The texts file may be the very one at fault, so these two are written here.
    const std::string message = file.empty() ? "Une erreur inattendue s’est produite."
                                             : "Ce fichier est introuvable ou abîmé :\n" + std::string(file);
    // This must come first: show replaces shown_, and the "message" field is looked up in the new
    // clip.
    show("StartupError");
    shown_->child<platform::TextField>("message").setText(message);
}

// May run again when nothing is shown, as it does in the destructor after createGame has already
// hidden the preloader.
void BootScreen::hide() {
    if (shown_) shown_->removeFromParent();
    shown_.reset();
}

void BootScreen::show(std::string_view symbolId) {
    hide();
    shown_ = runtime_.symbols().instantiate(library_.find(symbolId));
    shown_->setName(std::string(symbolId));
    runtime_.stage().addChild(shown_);
}

}  // namespace velmora

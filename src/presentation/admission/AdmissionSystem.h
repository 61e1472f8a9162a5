#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/GuiHandle.h"
#include "ruxa/EntitySystem.h"
#include "simulation/components/Game.h"

namespace velmora {

class ActionQueue;
class EntityFactory;
class KVZForm;
class L10n;
struct FormationChoice;

/// Base of the systems behind the admission form and its windows.
class AdmissionSystem : public ruxa::EntitySystem {
public:
    /// What they all work with.
    struct Needs {
        GuiHandle gui;
        const Game& game;
        ActionQueue& actions;
        EntityFactory& factory;
        const L10n& texts;
        platform::EventType press;
    };

protected:
    AdmissionSystem(ruxa::Aspect aspect, const Needs& needs) : EntitySystem(aspect), needs_(needs) {}

    const Needs& needs() const { return needs_; }

    /// Null unless `state` is on top and its screen has such a view.
    template <class View>
    std::shared_ptr<View> viewOfTopState(std::string_view state) const {
        return needs_.game.isTopState(state) ? needs_.gui->getViewComponent<View>() : nullptr;
    }
    /// Null when the screen has none. It is also there under the messages and the windows that it opens.
    std::shared_ptr<KVZForm> form() const;

    std::string studentName() const;
    /// The text, with the student's name in it.
    std::string aboutStudent(std::string_view textId) const;
    void pushState(std::string_view state) const;
    void popState() const;
    /// Opens the window that describes the school.
    void requestDetails(const FormationChoice& choice) const;

private:
    Needs needs_;
};

/// A system that drives one page of the form. It binds its controller in the first frame in which KVZ is on top, fills
/// the page from the next frame on, and unbinds as soon as another state is on top.
class FormPageSystem : public AdmissionSystem {
public:
    void process() final;

protected:
    using AdmissionSystem::AdmissionSystem;

private:
    virtual void bind(KVZForm& form) = 0;
    virtual void fillPage() = 0;
    virtual void unbind() = 0;

    bool bound_ = false;
};

}  // namespace velmora

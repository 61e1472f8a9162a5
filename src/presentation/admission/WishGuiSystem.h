#pragma once

#include <memory>
#include <vector>

#include "presentation/admission/AdmissionSystem.h"

namespace velmora {

class BodyEvent;
class ValidationSystem;
class ViewControllerFactory;
class WishesController;
struct KVZFormFlags;

/// Runs the wishes page: lists the wishes by rank, and turns the player's decisions into their statuses.
class WishGuiSystem final : public FormPageSystem {
public:
    WishGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, ValidationSystem& validation,
                  KVZFormFlags& formFlags);

private:
    void removed(ruxa::Entity& entity) override;
    void bind(KVZForm& form) override;
    void fillPage() override;
    void unbind() override;

    void handle(const BodyEvent& event);
    void decide(platform::EventType decision, ruxa::Entity& entity);
    /// Ends the wait for an answer, and gives the form its close button back.
    void unlock();

    std::shared_ptr<WishesController> wishesController_;
    ValidationSystem& validation_;
    KVZFormFlags& formFlags_;
    std::vector<const ruxa::Entity*> addedItems_;  ///< Handed to the controller since it was bound.
    platform::Listener onDecision_;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "presentation/admission/AdmissionSystem.h"

namespace velmora {

class GameLevelSystem;
class ResultsController;
class UniversityProxy;
class ViewControllerFactory;
class WishSystem;
struct Result;

/// Runs the results page: keeps the results of the running search, and for the one that the player picks either opens
/// the new-wish window or says why it cannot be a wish.
class ResultGuiSystem final : public FormPageSystem {
public:
    ResultGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, const WishSystem& wishes,
                    const GameLevelSystem& levels);

    /// Of the running search, less those that have become wishes.
    std::size_t numResults() const { return entities_.size(); }
    /// Adds to the running search what the school offers. An empty id stands for any.
    void createResults(const UniversityProxy& school, std::string_view sectorId, std::string_view formationTypeId);
    void removeResults();
    void validateResult(const Result& result, ruxa::Entity& entity);

private:
    void removed(ruxa::Entity& entity) override;
    void bind(KVZForm& form) override;
    void fillPage() override;
    void unbind() override;

    void handle(platform::Event& event);
    /// The id of the text that explains the refusal; empty when the result may become a wish.
    std::string_view refusalOf(const Result& result) const;

    std::shared_ptr<ResultsController> resultsController_;
    const WishSystem& wishes_;
    const GameLevelSystem& levels_;
    std::vector<ruxa::EntityHandle> entities_;
    bool searchFound_ = false;  ///< The running search found something, though all of it may have become wishes since.
    std::vector<const ruxa::Entity*> addedItems_;  ///< Handed to the controller since it was bound.
    platform::Listener onChoice_{[this](platform::Event& event) { handle(event); }};
};

}  // namespace velmora

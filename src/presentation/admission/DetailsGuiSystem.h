#pragma once

#include <memory>

#include "presentation/admission/AdmissionSystem.h"

namespace velmora {

class DetailsController;
class ViewControllerFactory;

/// Fills the window that describes a school. Its members are the UniversityDetails requests, which it uses up.
class DetailsGuiSystem final : public AdmissionSystem {
public:
    DetailsGuiSystem(const Needs& needs, const ViewControllerFactory& controllers);

private:
    void processEntities(std::span<ruxa::Entity* const> requests) override;

    std::shared_ptr<DetailsController> detailsController_;
};

}  // namespace velmora

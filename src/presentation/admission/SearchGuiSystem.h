#pragma once

#include <memory>

#include "presentation/admission/AdmissionSystem.h"
#include "presentation/admission/SchoolCatalogue.h"

namespace platform {
class WindowPort;
}

namespace velmora {

class ResultGuiSystem;
class SearchController;
class ViewControllerFactory;

/// Runs the search page: offers what the schools teach, describes the formation type chosen, and searches.
/// Its members are the schools.
class SearchGuiSystem final : public FormPageSystem {
public:
    /// The background of the message that nothing was found.
    static constexpr platform::Rgb RED_COLOR = 0xE20020;

    SearchGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, ResultGuiSystem& results,
                    const platform::TextPort& text, platform::WindowPort& window);

private:
    void added(ruxa::Entity& school) override;
    void removed(ruxa::Entity& school) override;
    void bind(KVZForm& form) override;
    void fillPage() override;
    void unbind() override;

    void sendOptions();
    void narrow();
    void search();
    void openAdvice() const;

    std::shared_ptr<SearchController> searchController_;
    ResultGuiSystem& results_;
    platform::WindowPort& window_;
    SchoolCatalogue catalogue_;
    bool changed_ = false;  ///< The page has yet to get the lists of options.
    platform::Listener onChange_{[this] { narrow(); }};
    platform::Listener onSearch_{[this] { search(); }};
    platform::Listener onAdvice_{[this] { openAdvice(); }};
};

}  // namespace velmora

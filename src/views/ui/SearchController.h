#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/vo/University.h"
#include "views/ui/DisplayObjectController.h"
#include "views/ui/PageInput.h"

namespace platform {
class ComboBox;
}

namespace velmora {

class IphoneComboBox;

/// Drives the search page: offers the formation types, reports each choice with BodyEvent::CHANGE, and shows two
/// messages. The page has no list for the three other criteria, so they are never set.
class SearchController final : public ViewWithButtonController {
public:
    static constexpr platform::Rgb DEFAULT_BACKGROUND_COLOR = 0x134577;

    SearchController(const platform::SymbolSpace& symbols, PageInput input) : symbols_(symbols), input_(input) {}

    /// A criterion that is not set is empty.
    const std::string& getFormationTypeId() const { return formationTypeId_; }
    std::string getRegion() const { return {}; }
    std::string getSectorId() const { return {}; }
    std::string getUniversityType() const { return {}; }

    /// Offers them in French alphabetical order, into which it sorts the caller's list.
    void setFormationTypes(std::vector<const vo::FormationType*>& types);
    void setRegions(const std::vector<std::string>& /*regions*/) {}
    void setSectors(const std::vector<const vo::Sector*>& /*sectors*/) {}
    void setUniversityTypes(const std::vector<std::string>& /*types*/) {}

    void setMessages(std::string_view first, std::string_view second, platform::Rgb color = 0);
    /// Tints the background of the messages; 0 stands for the default colour.
    void setColor(platform::Rgb color);

    /// Clears the criteria and the messages. The touch box keeps its choice, and reports it again.
    void resetSelection();
    /// Takes the ready-made combo box away; the touch box stays as it is.
    void reset();

private:
    void onBound() override;
    void takeChoice();
    /// Null while unbound.
    std::shared_ptr<IphoneComboBox> touchBox() const;

    const platform::SymbolSpace& symbols_;
    PageInput input_;
    std::string formationTypeId_;
    std::shared_ptr<platform::ComboBox> comboBox_;
};

}  // namespace velmora

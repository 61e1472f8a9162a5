#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/host/Host.h"
#include "content/AssetsLoader.h"
#include "content/L10n.h"
#include "content/models/XML2VO.h"
#include "simulation/components/GameLevel.h"
#include "simulation/script/LevelScript.h"

namespace velmora::years {

/// A place that a persona may wish for: the three texts of its row, and what it is worth to them.
struct Place {
    std::string school;
    std::string formationType;
    std::string domain;
    int requiredNote = 0;
    int domainStars = 1;
    int typeStars = 1;

    bool isDream() const { return domainStars == 3 && typeStars == 3; }
    bool winsHard() const { return domainStars == 3 && typeStars >= 2; }
    bool operator==(const Place&) const = default;
};

/// The shipped content, read by the game's own loaders. A file that does not load is an error.
class Content {
public:
    Content();

    const AssetsLoader& assets() const { return assets_; }
    const XML2VO& tables() const { return *tables_; }
    platform::TextPort& textPort() { return host_.runtime().symbols().textPort(); }
    const L10n& texts() const { return texts_; }
    const std::vector<LevelEntry>& levels() const { return levels_; }
    const LevelEntry& level(std::string_view persona) const;

    /// Every place that the persona's baccalaureate admits.
    std::vector<Place> placesOpenTo(std::string_view persona) const;

    AssetsLoader::XmlDocument loadScript(const std::string& url);
    /// The persona's year at a difficulty from 1 to 3, as the game reads it.
    LevelScript script(std::string_view persona, int difficulty);
    /// Each makes a new instance of a drawing, without the view class that the game puts behind it.
    std::shared_ptr<platform::Clip> loadDecor(const LevelEntry& level);
    std::shared_ptr<platform::Clip> drawing(std::string_view symbolId);

private:
    void finishLoading();

    headless::Host host_;
    AssetsLoader assets_;
    std::unique_ptr<XML2VO> tables_;
    L10n texts_;
    std::vector<LevelEntry> levels_;
};

}  // namespace velmora::years

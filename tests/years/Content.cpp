/*
 * Starts a headless host, loads the game's assets and tables through it, and answers questions
 * about personas from them. The constructor does the shared loading once, while scripts and decors
 * are fetched on request. Each load is followed by finishLoading, which runs the host until
 * nothing required is pending, and only then is the result read.
 */
#include "years/Content.h"

#include <stdexcept>

#include "constants/Assets.h"
#include "platform/display/Clip.h"
#include "platform/ports/TextPort.h"
#include "simulation/script/LevelParser.h"

namespace velmora::years {

namespace {

// A domain missing from the student's preferences counts one star, which is just what winsAt asks
// on EASY.
int starsOf(const vo::Student& student, const vo::Sector& domain) {
    for (const auto& preferred : student.preferredDomains) {
        if (preferred.domainId() == domain.id) return static_cast<int>(preferred.nbStars);
    }
    return 1;
}

int starsOf(const vo::Student& student, const vo::FormationType& type) {
    for (const auto& preferred : student.preferredFormationTypes) {
        if (preferred.formationTypeId == type.id) return preferred.nbStars;
    }
    return 1;
}

}  // namespace

// The loader is built from the host's runtime, so host_ must stay declared before assets_. The
// tables wait behind a pointer because they are built from assets that are loaded only in this
// body.
Content::Content() : assets_(host_.runtime()) {
    finishLoading();
    assets_.loadRequired();
    finishLoading();
    tables_ = std::make_unique<XML2VO>(assets_, textPort());
    texts_.setData(assets_.getXml(Assets::TEXTS));
    texts_.setLocale(Assets::LOCALE);
    levels_ = parseLevelList(assets_.requireXml(Assets::GAME_LEVEL));
}

const LevelEntry& Content::level(std::string_view persona) const {
    for (const LevelEntry& entry : levels_) {
        if (entry.name == persona) return entry;
    }
    throw std::runtime_error("no level is called " + std::string(persona));
}

std::vector<Place> Content::placesOpenTo(std::string_view persona) const {
    const vo::Student& student = tables_->getStudentProxyById(persona).getStudent();
    std::vector<Place> places;
    for (const UniversityProxy& school : tables_->getUniversityProxies()) {
        for (const vo::FormationType& type : school.getFormationTypes()) {
            // The baccalaureate rules out a whole formation type at a school, so its domains are
            // not looked at. What passes gives one place per domain: two types with three domains
            // each make six.
            if (!tables_->getFormationFilter().checkFormationPerBacType(level(persona).bacType, type.id)) continue;
            for (const vo::Sector* domain : school.getSectorsPerFormationTypeId(type.id)) {
                places.push_back({.school = school.getUniversity().label,
                                  .formationType = type.label,
                                  .domain = domain->label,
                                  .requiredNote = school.getUniversity().requiredNote,
                                  .domainStars = starsOf(student, *domain),
                                  .typeStars = starsOf(student, type)});
            }
        }
    }
    return places;
}

// The url is also the id under which the document is kept, so the same string finds it again.
AssetsLoader::XmlDocument Content::loadScript(const std::string& url) {
    assets_.loadXML(url, url);
    finishLoading();
    if (!assets_.getXml(url)) throw std::runtime_error("cannot load " + url);
    return assets_.getXml(url);
}

LevelScript Content::script(std::string_view persona, int difficulty) {
    // Difficulty 1 takes the first url; at() throws when the level has none for the number given,
    // 0 included.
    const std::string url = level(persona).levelUrlsByDifficulty.at(difficulty - 1);
    return parseGameLevel(*loadScript(url), url);
}

std::shared_ptr<platform::Clip> Content::loadDecor(const LevelEntry& level) {
    const std::string id = std::string(Assets::DECOR) + "_" + textPort().toLower(level.name);
    assets_.loadItem(id, level.gfxuri, true);
    finishLoading();
    return drawing(id);
}

std::shared_ptr<platform::Clip> Content::drawing(std::string_view symbolId) {
    return host_.runtime().symbols().create(symbolId);
}

void Content::finishLoading() {
    // The host runs at least once, even when nothing is pending on entry.
    do {
        host_.run(1);
    } while (assets_.isRequiredPending());
}

}  // namespace velmora::years

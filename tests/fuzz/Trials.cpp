/*
 * Tries one file of unknown content on the part of the game that would read it, and sorts the
 * outcome into three. Nothing is returned when the file is taken, a text when it is refused with
 * the file's name, and an exception is thrown for any other failure. tryFile parses the bytes and
 * chooses by the root element between a symbol library, a model table, another table and a level
 * script. Tables and libraries may lead to a whole new game, while scripts share one game that has
 * to come back to the main menu unchanged.
 */
#include "fuzz/Trials.h"

#include <stdexcept>
#include <utility>

#include "app/Simulation.h"
#include "app/Velmora.h"
#include "constants/GameActions.h"
#include "content/ContentError.h"
#include "platform/display/Clip.h"
#include "random/player/Dice.h"
#include "random/player/Hands.h"
#include "simulation/script/LevelParser.h"

namespace velmora::test {
namespace {

using headless::Driver;

constexpr std::string_view SCRIPT = "xml/levels/Telisse_Niveau_Easy.xml";
constexpr std::string_view LIBRARY = "gfx/library.svg";

using Files = std::initializer_list<std::pair<std::string_view, std::string_view>>;
/// By their root element, in the order of ContentTables.
const Files MODEL_TABLES = {{"universities", "xml/universities.xml"},
                            {"types", "xml/formationTypes.xml"},
                            {"universityFormations", "xml/university_formation.xml"},
                            {"students", "xml/student.xml"},
                            {"formationBacTypes", "xml/formation_bac.xml"}};
const Files OTHER_TABLES = {{"assets", "xml/assets.xml"}, {"levels", "xml/levels.xml"}, {"data", "xml/texts.xml"}};
// The root of a library is the same for all, so a symbol found in it tells which shipped file the
// bytes replace. The first match wins, and a library with none of these symbols is shown but not
// played.
const Files LIBRARY_BY_SYMBOL = {{"viewComponents.implementation.Gui", "gfx/gui.svg"},
                                 {"tutorial", "gfx/tutorial.svg"},
                                 {"decor_telisse", "gfx/gfx_telisse.svg"}};

constexpr int SETTLING_FRAMES = 4;
constexpr int ROUNDS = 12;
constexpr int GESTURES_PER_ROUND = 4;
/// Enough for the symbols that a change has touched, in a library of the size that the fuzzer starts from.
constexpr int MAX_SYMBOLS_SHOWN = 6;
/// A game takes as long to start as many tables to read, so only one table in so many is played with.
constexpr std::size_t TABLES_PER_GAME = 16;
constexpr double PAINTING_SCALE = 0.25;

// Lets through an error that mentions the file and throws on one that does not, so that an
// anonymous refusal counts as harm.
std::string naming(std::string_view file, std::string error) {
    if (error.find(file) == std::string::npos) throw std::logic_error("this error names no file: " + error);
    return error;
}

/// Launches the first level, if the file has left a way to it, and lets days pass between random gestures.
void play(Driver& game, bool opensForm) {
    // Each control appears only after the one before it has been pressed and the game has run a
    // few frames. The first that cannot be pressed ends the walk, and the gestures then start from
    // whatever screen was reached.
    for (const char* control : {"jouer", "level0", "nextButton", "nextButton", "difficulty1", "nextButton"}) {
        game.run(SETTLING_FRAMES);
        if (!game.press(control)) break;
    }
    // The seed is fixed, so the same file always meets the same sequence of dice.
    Dice dice(1);
    Hands hands(game, dice);
    hands.allowQuitting(false);
    // At most 12 rounds of 4 gestures, 48 in all, cut short by the first failure. The frames
    // between them are as long as Velmora::MAX_DELTA_MS, to make the days go by quickly.
    for (int round = 0; round < ROUNDS && !game.failure(); ++round) {
        game.run(SETTLING_FRAMES, Velmora::MAX_DELTA_MS);
        if (opensForm && game.topState() == Game::INGAME) game.app().services().actions.requestPushOnce(Game::KVZ);
        for (int gesture = 0; gesture < GESTURES_PER_ROUND; ++gesture) hands.play();
    }
    game.paint(PAINTING_SCALE);
}

/// Tables refer to one another, so the file named may be another than the one that was changed.
Trials::Refusal tryInNewGame(std::string_view file, std::string_view bytes) {
    Driver game({.files = {{std::string(file), std::string(bytes)}}});
    if (!game.failure()) play(game, true);
    if (!game.failure()) return std::nullopt;
    // Only a failure that the application has caught and tied to a file is a refusal. The order of
    // the test matters, as failure() is dereferenced only once hasFailed() is true.
    if (!game.app().hasFailed() || game.app().failure()->file.empty()) {
        throw std::logic_error("this error names no file: " + *game.failure());
    }
    return game.failure();
}

int entitiesOf(Driver& game) {
    return game.state().entities;
}

}  // namespace

Trials::Refusal Trials::tryFile(std::string_view bytes) {
    platform::XmlElement root;
    try {
        root = host_.runtime().ports().xml.parse(bytes);
    } catch (const platform::XmlError& error) {
        return error.what();  // The parser is not told the file: the loader names it, whatever the error.
    }
    if (root.name == "svg") return tryLibrary(root, bytes);
    for (const auto& [rootName, file] : MODEL_TABLES) {
        if (root.name == rootName) return tryModelTable(file, root, bytes);
    }
    for (const auto& [rootName, file] : OTHER_TABLES) {
        if (root.name == rootName) return tryInNewGame(file, bytes);
    }
    // Any root that no table claims is taken for a level script, whose parser then decides.
    return tryScript(root, bytes);
}

Trials::Refusal Trials::tryLibrary(const platform::XmlElement& root, std::string_view bytes) {
    platform::SymbolLibrary library;
    try {
        library = platform::SymbolLibrary::read(root, LIBRARY);
    } catch (const platform::LibraryError& error) {
        return naming(LIBRARY, error.what());
    }
    int shown = 0;
    for (const auto& [id, symbol] : library.symbols) {
        if (++shown <= MAX_SYMBOLS_SHOWN) show(symbol);
    }
    for (const auto& [symbol, file] : LIBRARY_BY_SYMBOL) {
        if (library.find(symbol)) return tryInNewGame(file, bytes);
    }
    return std::nullopt;
}

void Trials::show(const platform::Symbol& symbol) {
    const auto clip = host_.runtime().symbols().instantiate(symbol);
    clip->setPosition(100, 100);
    host_.stage().addChild(clip);
    // The first, middle and last frames: 1, 6 and 10 for a clip of ten. A clip of a single frame
    // gives 1 three times.
    for (const int frame : {1, clip->totalFrames() / 2 + 1, clip->totalFrames()}) {
        clip->gotoAndPlay(frame);
        host_.run(2, 100);
        host_.paint(PAINTING_SCALE);
        // Some frames offer no point to touch, and the tap is then left out.
        if (const auto point = headless::pointOn(*clip)) host_.tap(*point);
    }
    // The host serves every symbol and every file, so the clip must leave the stage or the next
    // ones would be painted along with it.
    clip->removeFromParent();
}

Trials::Refusal Trials::tryModelTable(std::string_view file, const platform::XmlElement& root, std::string_view bytes) {
    const platform::Ports& ports = host_.runtime().ports();
    std::vector<const platform::XmlElement*> tables;
    for (const auto& [rootName, path] : MODEL_TABLES) {
        // A new entry is an element without a name, which marks a shipped table as not parsed yet.
        // Each is thus read once and kept for later files. The pointers collected below stay
        // valid, because a std::map does not move its elements when others are added.
        platform::XmlElement& shipped = shippedTables_[path];
        if (shipped.name.empty())
            shipped = ports.xml.parse(desktop::readFile(headless::shippedAssets() / path).value());
        tables.push_back(path == file ? &root : &shipped);
    }
    Refusal refusal;
    try {
        // Relies on MODEL_TABLES being in the order of ContentTables, with the table under trial
        // in the place of the shipped one.
        const XML2VO model({*tables[0], *tables[1], *tables[2], *tables[3], *tables[4]}, ports.text);
    } catch (const ContentError& error) {
        refusal = error.assetId() + ": " + error.what();
    }
    // The choice comes from the bytes and not from a counter, so it is not swayed by the files
    // tried before. When a game is played, its verdict replaces the one from building the model.
    return std::hash<std::string_view>()(bytes) % TABLES_PER_GAME == 0 ? tryInNewGame(file, bytes) : refusal;
}

Trials::Refusal Trials::tryScript(const platform::XmlElement& root, std::string_view bytes) {
    try {
        // Parsed once outside the game, only to learn whether it is refused. What gets past this
        // point must not make the game fail.
        parseGameLevel(root, SCRIPT);
    } catch (const std::runtime_error& error) {
        return naming(SCRIPT, error.what());
    }
    if (!scriptedGame_) scriptedGame_ = std::make_unique<Driver>();
    Driver& game = *scriptedGame_;
    // Counted before the script is put in place, to be compared once the game is back on the main
    // menu.
    const int entities = entitiesOf(game);
    game.files()[std::string(SCRIPT)] = bytes;

    play(game, false);
    game.app().services().actions.request(GameActions::RESET_GAME_STATE, Game::MAIN_MENU);
    game.run(SETTLING_FRAMES);

    if (game.failure()) throw std::logic_error("the script has stopped the game: " + *game.failure());
    // The game is used again for the next script, so an entity left over or another screen on top
    // would distort later trials.
    if (game.topState() != Game::MAIN_MENU || entitiesOf(game) != entities) {
        throw std::logic_error("the script has left something behind, on " + game.topState());
    }
    return std::nullopt;
}

}  // namespace velmora::test

/*
 * Builds a playable simulation on the headless host, with generated content files in place of the
 * real assets. Construction writes the files, creates the services, loads the assets, builds the
 * simulation and registers its systems and actions, in that order. After that, tests advance the
 * game by hand through frames(), which runs a fixed list of systems with a chosen game time. A
 * level starts by overwriting the one script file that all levels point to and then requesting the
 * LOADING state. Actions meant for screens are recorded as text instead.
 */
#include "simulation/ScreenlessGame.h"

#include "app/ActionTable.h"
#include "constants/GameActions.h"
#include "constants/Names.h"
#include "constants/Sounds.h"
#include "constants/Texts.h"

namespace velmora::test {

namespace {

// Nothing is escaped, so content may itself hold nested tags.
std::string tag(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

// The host keys its files without the leading "assets/". The prefix is cut by length and not
// checked, so callers must pass a path that starts with it.
void writeFile(headless::Host& host, std::string_view path, std::string_view content) {
    host.files()[std::string(path.substr(std::string_view("assets/").size()))] = content;
}

/// The files of a tiny game, with the manifest that lists them.
class TinyContent {
public:
    // The manifest has to be written last, because the steps before it append their items to it.
    explicit TinyContent(headless::Host& host) : host_(host) {
        addSchools();
        addPersonas();
        addTexts();
        addSounds();
        write("assets/xml/assets.xml", tag("assets", manifest_));
    }

private:
    void write(std::string_view path, std::string_view content) { writeFile(host_, path, content); }

    // Writes the table and lists it in the manifest in one go, so that the two cannot drift apart.
    void addTable(const std::string& id, const std::string& rows) {
        const std::string path = "assets/xml/" + id + ".xml";
        manifest_ += "<item id='" + id + "' required='true' source='" + path + "'/>";
        write(path, tag("table", rows));
    }

    void addSchools() {
        std::string schools;
        std::string links;
        // One school for each note from 0 to 20, so a test picks a required note simply by the
        // school's number. Each offers the same single formation.
        for (int note = 0; note <= 20; ++note) {
            const std::string id = "ecole" + std::to_string(note);
            schools += tag("university", tag("id", id) + tag("requiredNote", std::to_string(note)));
            links += tag("universityFormation",
                         tag("universityId", id) + tag("formationTypeId", "BTS") + tag("sectorId", "Arts"));
        }
        addTable("universities", schools);
        addTable("university_formation", links);
        addTable("formationTypes", tag("type", tag("id", "BTS")));
        addTable("formation_bac", "");
    }

    void addPersonas() {
        std::string students;
        std::string levels;
        int id = 0;
        for (const auto& [name, decor] : {std::pair<std::string, std::string>{"Telisse", "decor_telisse"},
                                          {"Torvin", "decor_torvin"},
                                          {"Sivane", "decor_sivane"}}) {
            const std::string library = "assets/gfx/" + decor + ".svg";
            // The 3 and 2 stars are what the wish tests expect for a confirmed wish in arts and
            // bts.
            students += tag("student", tag("name", name) + tag("note", "12") +
                                           "<preferredDomain stars='3'>Arts</preferredDomain>"
                                           "<preferredFormationType stars='2'>BTS</preferredFormationType>");
            // Ids run 0, 1, 2 in the order of the names. Level 0 has no "unlocked" element, the
            // others say FALSE. All share one script path, so only one script exists at a time.
            levels += tag("level", tag("id", std::to_string(id)) + tag("name", name) + tag("difficulty", "1") +
                                       (id > 0 ? tag("unlocked", "FALSE") : "") +
                                       tag("levelUrl", std::string(ScreenlessGame::SCRIPT_PATH)) + tag("gfx", library));
            manifest_ += "<item id='" + decor + "' required='true' symbol='" + decor + "'/>";
            // The symbol in the drawing must have the name that the manifest item asks for.
            write(library, "<svg><symbol id='" + decor + "'><rect width='9' height='9'/></symbol></svg>");
            ++id;
        }
        addTable("student", students);
        addTable("gameLevels", levels);
    }

    /// Each text is its own id, followed by its tag.
    void addTexts() {
        std::string items = "<item id='LEVEL_LOAD_ERROR'>LEVEL_LOAD_ERROR {FILE}</item>";
        for (const std::string id : {"SAME", "UP", "UP2", "DOWN", "DOWN2", "BAC_0_10", "BAC_10_12", "BAC_12_14",
                                     "BAC_14_16", "BAC_16_18", "BAC_18_20"}) {
            items += "<item id='COMMENT_" + id + "'>" + id + " {NAME}</item>";
        }
        addTable("texts", "<locale id='FR'>" + items + "</locale>");
    }

    void addSounds() {
        // All ids share one dummy file: tests look at which ids play, not at what they contain.
        for (const std::string_view id :
             {Sounds::SOUND_JAUGE_100, Sounds::SOUND_JAUGE_ENERGY_100_F, Sounds::SOUND_JAUGE_ENERGY_100_M,
              Sounds::SOUND_JAUGE_ENERGY_0_F, Sounds::SOUND_JAUGE_ENERGY_0_M, Sounds::SOUND_JAUGE_MORAL_0,
              Sounds::SOUND_BAC_OK, Sounds::SOUND_BAC_KO}) {
            manifest_ += "<item id='" + std::string(id) + "' source='assets/sound/any.mp3'/>";
        }
        write("assets/sound/any.mp3", "beep");
    }

    headless::Host& host_;
    std::string manifest_;
};

// Lets the files be written inside the constructor's initializer list, before the services get the
// runtime. The builder object may go afterwards, since the files stay in the host.
platform::Runtime& withTinyContent(headless::Host& host) {
    const TinyContent content(host);
    return host.runtime();
}

}  // namespace

// Members are initialized in the order of their declaration in the class: host, services, sim, and
// clock_ last. loadAssets() relies on the first two and runs before the simulation is built, and
// the clock is made by the finished simulation. Reordering the declarations would break this
// chain.
ScreenlessGame::ScreenlessGame() : services(withTinyContent(host)), sim(loadAssets()), clock_(sim.makeClock(nullptr)) {
    const std::shared_ptr<ruxa::EntitySystem> systems[] = {sim.assetManagement, sim.movement,
                                                           sim.calendar,        sim.mood,
                                                           sim.energy,          sim.activityCompletion,
                                                           sim.activities,      sim.inscriptionLauncher,
                                                           sim.categories,      sim.categoryCompletion,
                                                           sim.expiration,      clock_,
                                                           sim.gameActions,     sim.levels,
                                                           sim.wishes,          sim.noting,
                                                           sim.validation};
    for (const auto& system : systems) sim.world.getSystemManager().setSystem(system);

    std::vector<ActionBinding> table = simulationActions(services, sim);
    for (const std::string_view id :
         {GameActions::HIGHTLIGHT_ACTIVITY, GameActions::VALIDATE_CHECKLIST_EVENT, GameActions::CHECKLIST_EVENT_START,
          GameActions::CHECKLIST_WARNING, GameActions::CHECKLIST_MISSED, GameActions::PURGE_CHECKLIST}) {
        table.push_back({id, [this, id](const ActionArguments& arguments) {
                             screenRequests.push_back(std::string(id).append(" ").append(arguments.text(0)));
                         }});
    }
    sim.createPermanentEntities(table);
    frames();
}

// Returns the services so that the call can serve as the argument of the simulation's initializer.
// The host runs before the load is requested and again after it, to let the loading proceed.
Services& ScreenlessGame::loadAssets() {
    host.run(3);
    services.assets.loadAll();
    host.run(3);
    return services;
}

// Systems run in this fixed order, with the levels first and the game actions last. The other
// registered systems get no direct call here. A delta of 0 runs everything without game time
// passing, which tests use to let effects settle.
void ScreenlessGame::frames(int count, int deltaMs) {
    ruxa::EntitySystem* const order[] = {sim.levels.get(),     sim.movement.get(),   sim.wishes.get(),
                                         sim.noting.get(),     sim.validation.get(), clock_.get(),
                                         sim.gameActions.get()};
    for (int frame = 0; frame < count; ++frame) {
        // Loads go on, but the platform's clock stands still, so that sounds last until a test has heard them.
        host.run(1, 0);
        // The loop start and the new delta must precede the systems, which work with the delta of
        // the current frame.
        sim.world.loopStart();
        sim.world.setDelta(deltaMs);
        for (ruxa::EntitySystem* system : order) system->process();
    }
}

// The script has to be in place before the level is launched. The level id must exist, since the
// lookup is dereferenced unchecked. The player becomes the student whose name the level bears.
void ScreenlessGame::startLoading(std::string_view script, std::uint32_t levelId) {
    writeFile(host, SCRIPT_PATH, script);
    GameLevel& level = *sim.levels->getLevelById(levelId);
    sim.factory.createStudent(*sim.world.getEntityByName(Names::PLAYER), level.name);
    level.launch();
    actions.request(GameActions::PUSH_GAME_STATE, Game::LOADING);
    frames();
}

void ScreenlessGame::launch(std::string_view script, std::uint32_t levelId) {
    startLoading(script, levelId);
    // Gives up after 10 more frames, so a level that never leaves LOADING ends the wait instead of
    // hanging the test. The caller gets no signal of it and has to check the state where it
    // matters.
    for (int waited = 0; waited < 10 && game.isTopState(Game::LOADING); ++waited) frames();
}

// The reset is only requested here; the three frames without game time carry it out.
void ScreenlessGame::leaveLevel() {
    actions.request(GameActions::RESET_GAME_STATE, Game::MAIN_MENU);
    frames(3, 0);
}

}  // namespace velmora::test

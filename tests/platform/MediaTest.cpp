/*
 * Checks file loading and sound playback, whose outcomes arrive while the host runs.
 */
#include "Scene.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Media : public Scene {
protected:
    void load(std::string_view path) {
        host.runtime().loader().load(
            path, owner,
            {.progress = [this](double loaded,
                                double total) { heard.emplace_back(loaded == total ? "all in" : "some in"); },
             .complete = [this](const std::string& bytes) { heard.push_back(bytes); },
             .failure = [this](const std::string&) { heard.emplace_back("failed"); }});
    }

    // Loads are tied to the life of this object and its value is not used; once it is reset,
    // callbacks still due are dropped.
    std::shared_ptr<int> owner = std::make_shared<int>();
};

TEST_F(Media, LoadsReportLaterAndOnlyToTheLiving) {
    host.files()["note.txt"] = "content";
    load("assets/note.txt");
    load("assets/missing.txt");
    EXPECT_THAT(heard, ElementsAre());
    host.run();
    // The bytes arrive in one piece, so progress is reported once, ahead of completion, and a
    // failed load reports none.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("all in", "content", "failed"));

    load("assets/note.txt");
    owner.reset();
    host.run();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Media, NoPathLeadsOutOfTheAssets) {
    const std::string outside = VELMORA_SOURCE_DIR "/CMakeLists.txt";
    // Two paths climb out with dots, one puts a full path behind the prefix and one gives it bare.
    for (const std::string& path : {std::string("assets/../CMakeLists.txt"),
                                    std::string("assets/xml/../../CMakeLists.txt"), "assets/" + outside, outside}) {
        load(path);
        host.run();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed")) << path;
    }
}

TEST_F(Media, AChannelEndsAfterItsLoopsUnderBothVolumes) {
    SoundMixer& mixer = host.runtime().mixer();
    const auto second = mixer.createSound("lasts a second");
    const auto twice = mixer.play(second, 2);
    const auto stopped = mixer.play(second, 0);
    note(*twice, Event::COMPLETE, "twice");
    note(*stopped, Event::COMPLETE, "stopped");
    twice->setVolume(0.5);
    mixer.setVolume(0.5);
    // The first channel's 0.5 times the mixer's 0.5 is 0.25; the second has only the mixer's 0.5.
    EXPECT_THAT(host.audio().volumes(), ElementsAre(0.25, 0.5));

    stopped->stop();
    // Two loops of a second last 2000 ms, so 1999 is just too early. The channel stopped by hand
    // reports no completion.
    host.run(1, 1999);
    EXPECT_THAT(heard, ElementsAre());
    host.run(2, 1);
    EXPECT_THAT(heard, ElementsAre("twice"));
    EXPECT_THAT(host.audio().volumes(), ElementsAre());
}

}  // namespace
}  // namespace platform

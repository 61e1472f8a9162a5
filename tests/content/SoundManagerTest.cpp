/*
 * Plays a one-second sound on a headless host and reads the mixer's volumes to see what is
 * audible: an empty list means that nothing plays. Time moves only when a test calls wait(), so
 * fades and endings fall on known frames.
 */
#include <gmock/gmock.h>

#include "backends/headless/host/Host.h"
#include "content/AssetsLoader.h"
#include "content/SoundManager.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

/// Its one sound lasts a second.
struct SoundManagerTest : testing::Test {
    // The host must run once for the loading to finish before a test asks for the sound.
    SoundManagerTest() {
        assets.loadItem("tune", "assets/tune.mp3", false);
        host.run();
    }

    // Counts in whole frames of 50 ms, so 600 gives 12 frames and a remainder under 50 is dropped.
    void wait(int ms) { host.run(ms / 50, 50); }
    std::vector<double> volumes() const { return host.audio().volumes(); }

    headless::Host host{{.files = {{"tune.mp3", "la"}}}};
    AssetsLoader assets{host.runtime()};
    SoundManager sounds{assets, host.runtime().mixer(), host.runtime().tweener()};
};

TEST_F(SoundManagerTest, AnIdPlaysOnceAtATime) {
    sounds.playSound("unknown");
    sounds.stopSound("unknown", true);
    sounds.playSound("tune");
    wait(600);
    // This call must change nothing. Had it restarted the sound, only 600 of its 1000 ms would
    // have passed after the next wait and it would still be playing.
    sounds.playSound("tune");
    EXPECT_THAT(volumes(), ElementsAre(1));

    wait(600);
    EXPECT_FALSE(sounds.isSoundPlaying("tune"));
    sounds.playSound("tune");
    EXPECT_TRUE(sounds.isSoundPlaying("tune"));
    sounds.stopSound("tune");
    EXPECT_THAT(volumes(), IsEmpty());
}

TEST_F(SoundManagerTest, MusicFadesOverASecondHoweverOftenItIsAsked) {
    sounds.playSound("tune", SoundManager::FOR_EVER);
    // Five times the length of the sound, which proves that it loops.
    wait(5000);
    // The 19 frames last 950 ms, just short of the fade's second. Neither asking again to stop nor
    // asking to play may restart or cancel the fade, so 100 ms more bring silence.
    for (int frame = 0; frame < 19; ++frame) {
        sounds.stopSound("tune", true);
        sounds.playSound("tune");
        wait(50);
        EXPECT_THAT(volumes(), ElementsAre(AllOf(Gt(0), Lt(1))));
    }
    wait(100);
    EXPECT_THAT(volumes(), IsEmpty());
    EXPECT_FALSE(sounds.isSoundPlaying("tune"));
}

TEST_F(SoundManagerTest, AFadeCutShortLeavesTheNextPlaybackAlone) {
    // The fade is cut either by an immediate stop or by the sound running out, 600 + 500 ms after
    // its start. In both cases a leftover fade would lower the volume of the next playback, which
    // is why two seconds are waited before it is measured.
    const std::function<void()> endings[] = {[&] { sounds.stopSound("tune"); }, [&] { wait(500); }};
    for (const auto& end : endings) {
        sounds.playSound("tune");
        wait(600);
        sounds.stopSound("tune", true);
        end();

        sounds.playSound("tune", SoundManager::FOR_EVER);
        wait(2000);
        EXPECT_THAT(volumes(), ElementsAre(1));
        sounds.stopSound("tune", true);
        wait(1100);
        EXPECT_THAT(volumes(), IsEmpty());
    }
}

TEST_F(SoundManagerTest, UnmutingRestoresTheFullVolume) {
    sounds.playSound("tune");
    sounds.setVolume(0.5);
    sounds.setMute(true);
    EXPECT_TRUE(sounds.getMute());
    EXPECT_THAT(volumes(), ElementsAre(0));
    sounds.setMute(false);
    // The volume returns to 1, not to the 0.5 set before muting.
    EXPECT_THAT(volumes(), ElementsAre(1));
}

}  // namespace
}  // namespace velmora

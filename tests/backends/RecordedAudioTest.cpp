#include <gtest/gtest.h>

#include "backends/desktop/ports/FolderFiles.h"
#include "backends/headless/host/Host.h"
#include "backends/headless/host/RecordedAudio.h"

namespace velmora::headless {
namespace {

// Music keeps the players' rate, in MPEG-1 frames; the other sounds are at a lower rate, in MPEG-2 frames.
TEST(RecordedAudio, ASoundLastsAsLongAsItsFileAtEitherRate) {
    struct Case {
        const char* file;
        double seconds;
    };
    for (const auto& [file, seconds] : {Case{"music_tutorial.mp3", 26.67}, Case{"scene_gouter.mp3", 6.0}}) {
        double now = 0;
        RecordedAudio audio(now);
        const auto voice =
            audio.play(audio.createSound(desktop::readFile(shippedAssets() / "sound" / file).value()), 1, 1);
        now = 1000 * seconds - 50;
        EXPECT_FALSE(voice->hasEnded()) << file;
        // The encoder's own frame and padding add a few hundredths.
        now = 1000 * seconds + 100;
        EXPECT_TRUE(voice->hasEnded()) << file;
    }
}

}  // namespace
}  // namespace velmora::headless

/*
 * Plays shipped sounds through SDL without being heard, and checks when voices end, what a broken
 * file does and how large the cache may stay. The fixture's tests open the audio with a driver of
 * their choice, load and play, then poll with eventually, which calls update between short waits.
 * The last test stands apart and checks which addresses count as web pages.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "backends/common/WebAddress.h"
#include "backends/desktop/ports/FolderFiles.h"
#include "backends/desktop/sdl/SdlAudio.h"
#include "backends/headless/host/Host.h"

namespace velmora::desktop {
namespace {

/// Plays on SDL's device that takes the samples and sounds nothing.
struct SdlAudioTest : testing::Test {
    void open(const char* driver, std::size_t cacheBytes = SdlAudio::CACHE_BYTES) {
        // The hint has to be set before the audio is constructed, and the override priority makes
        // it win over the SDL_AUDIODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio.emplace(cacheBytes);
    }

    std::shared_ptr<platform::Sound> load(const std::string& file = "clic_Menu_02c.mp3") {
        return audio->createSound(readFile(headless::shippedAssets() / "sound" / file).value());
    }

    /// Decoding and playing run on other threads. The limit is only there to end a test that has failed.
    template <class Condition>
    bool eventually(Condition holds) {
        // 6000 rounds of 5 ms give the condition at least 30 seconds.
        for (int frame = 0; frame < 6000 && !holds(); ++frame) {
            audio->update();
            SDL_Delay(5);
        }
        return holds();
    }

    // Empty until open is called, so load and eventually may only be used after it.
    std::optional<SdlAudio> audio;
};

TEST_F(SdlAudioTest, WithoutADeviceNothingPlays) {
    open("no such driver");
    EXPECT_EQ(audio->play(load(), 1, 1), nullptr);
}

TEST_F(SdlAudioTest, ASoundEndsButItsLoopGoesOnUntilItsVoiceIsDropped) {
    open("dummy");
    const auto click = load();
    auto loop = audio->play(click, 1'000'000, 0.5);
    auto twice = audio->play(click, 2, 1);
    EXPECT_FALSE(twice->hasEnded()) << "waiting for the decoder is not the end";
    ASSERT_TRUE(eventually([&] { return twice->hasEnded(); }));

    twice.reset();
    EXPECT_FALSE(loop->hasEnded());
    loop.reset();
    // Channel -1 asks for the number of all playing channels. No update runs in between, so
    // dropping the voice must itself stop the channel.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, ABrokenFileIsSilenceAndIsNotTriedAgain) {
    open("dummy");
    const auto broken = audio->createSound("not an MP3 file");
    const auto voice = audio->play(broken, 1, 1);
    EXPECT_TRUE(eventually([&] { return voice->hasEnded(); }));
    // The first play still gave a voice, as the fault shows only in decoding. Once it is known,
    // play returns null.
    EXPECT_EQ(audio->play(broken, 1, 1), nullptr);
}

TEST_F(SdlAudioTest, TheCacheStaysBoundedWithoutCuttingWhatPlays) {
    constexpr std::size_t CAPACITY = 100'000;
    open("dummy", CAPACITY);
    const auto music = audio->play(load("music_menu.mp3"), 1000, 1);
    // The music alone takes the cache past its capacity, so the limit can be met later only by
    // letting the music go.
    ASSERT_TRUE(eventually([&] { return audio->cachedBytes() > CAPACITY; }));

    const auto click = audio->play(load(), 1, 1);
    ASSERT_TRUE(eventually([&] { return click->hasEnded(); }));
    EXPECT_LE(audio->cachedBytes(), CAPACITY);
    EXPECT_FALSE(music->hasEnded());
}

TEST(WebAddress, OnlyWebPagesMayBeOpened) {
    for (const char* url : {"https://example.org/a?b", "http://example.org"}) EXPECT_TRUE(backends::isWebAddress(url));
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert('https://')", "--help", "httpx://example.org"}) {
        EXPECT_FALSE(backends::isWebAddress(url)) << url;
    }
}

}  // namespace
}  // namespace velmora::desktop

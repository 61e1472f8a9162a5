/*
 * Checks which sounds play as screens come and go, how the sound and full screen toggles look,
 * which links the buttons open, and where the hand and the backdrop appear. Music fades over many
 * frames, so its tests run a whole fade before asking what still plays, whereas the short sounds
 * of screens are read right after the click.
 */
#include <gmock/gmock.h>

#include <set>

#include "constants/Links.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Must outlast a fade, or music on its way out would still count as playing.
constexpr int FADE_FRAMES = 70;

// Gives the music in the order of the list below, not in the order it started. An empty result
// means that none of the four plays.
States musicOnceFaded(PlayedGame& game) {
    game.run(FADE_FRAMES);
    States music;
    for (const char* id : {"MAIN_MENU", "OPTIONS", "KVZ", "DASHBOARD"}) {
        if (game.plays(id)) music.emplace_back(id);
    }
    return music;
}

TEST(ScreenSounds, TheMusicFollowsTheStack) {
    PlayedGame game;
    EXPECT_THAT(musicOnceFaded(game), ElementsAre("MAIN_MENU"));
    game.startLevel();
    EXPECT_TRUE(game.plays("MAIN_MENU")) << "it fades rather than stops";
    EXPECT_THAT(musicOnceFaded(game), ElementsAre());

    for (const auto& [open, music, close] :
         {std::array{"options", "OPTIONS", "resume"}, std::array{"dashboard_button", "DASHBOARD", "closeButton"}}) {
        game.click(open);
        EXPECT_THAT(musicOnceFaded(game), ElementsAre(music));
        game.click(close);
        EXPECT_THAT(musicOnceFaded(game), ElementsAre());
    }

    game.request(GameActions::PUSH_GAME_STATE, Game::KVZ);
    // A message over the form must leave the form's music playing.
    game.request(GameActions::CREATE_MESSAGE, "Refus", 0, "KVZ_MESSAGE");
    EXPECT_THAT(musicOnceFaded(game), ElementsAre("KVZ"));
}

TEST(ScreenSounds, TheMenuMusicStaysOffUnderAPauseOutsideALevel) {
    PlayedGame game;
    game.click("invite");
    game.click("options");
    // Three fades in a row, 210 frames, would reveal menu music that starts again once the first
    // fade has ended.
    for (int fade = 0; fade < 3; ++fade) EXPECT_THAT(musicOnceFaded(game), ElementsAre("OPTIONS"));
}

TEST(ScreenSounds, AScreenSoundsOnceButNotTheFirstAfterAVictory) {
    PlayedGame game;
    game.startLevel();
    game.request(GameActions::LEVEL_END, true, "Bravo");
    EXPECT_TRUE(game.plays("VICTORY"));
    game.click("nextButton");
    game.run(FADE_FRAMES);
    EXPECT_FALSE(game.plays("VICTORY"));

    // The first screen after the victory stays silent and the next one sounds. That sound then
    // ends while its screen is still open, so it isn't looped.
    game.click("jouer");
    EXPECT_FALSE(game.plays("LEVEL_MENU"));
    game.click("level0");
    EXPECT_TRUE(game.plays("LEVEL_DESC"));
    game.run(10, 500);
    EXPECT_FALSE(game.plays("LEVEL_DESC"));
}

TEST(Toggles, MutingOnTheMenuShowsInThePauseToo) {
    PlayedGame game;
    game.click("sound");
    EXPECT_TRUE(game.app().services().sounds.getMute());
    EXPECT_TRUE(game.clip("soundOn").filters().glow);

    game.startLevel();
    game.click("options");
    EXPECT_FALSE(game.find("invite"));
    // Muted, `soundOn` is dimmed to 0.3 and `soundOff` is full, although the press was made on
    // another screen.
    EXPECT_EQ(game.clip("soundOn").alpha(), 0.3);
    EXPECT_EQ(game.clip("soundOff").alpha(), 1);
    game.click("sound");
    EXPECT_FALSE(game.app().services().sounds.getMute());
    EXPECT_EQ(game.clip("soundOn").alpha(), 1);
}

TEST(Toggles, FullScreenIconsFollowTheWindowEvenWithoutAPress) {
    PlayedGame game;
    game.startLevel();
    game.click("options");
    game.click("fullscreen");
    EXPECT_TRUE(game.window().fullScreen);
    EXPECT_EQ(game.clip("fullscreenOn").alpha(), 1);

    // Full screen ends here without a press in the game, and a single frame must be enough for the
    // icons to follow.
    game.window().fullScreen = false;
    game.run();
    EXPECT_EQ(game.clip("fullscreenOn").alpha(), 0.3);
    EXPECT_EQ(game.clip("fullscreenOff").alpha(), 1);
}

TEST(LinkButtons, EachOpensAnAddressOfItsOwn) {
    PlayedGame game;
    game.click("sites");
    for (const char* link : {"velmora", "velmora_mobile", "litteraire", "scientifique", "pro", "economique",
                             "orientation", "procedure_kvz"})
        game.click(link);
    game.click("closeButton");
    game.startLevel();
    game.request(GameActions::LEVEL_END, false, "Fin");
    game.click("tessaline");

    const auto& links = game.window().links;
    // Eight links from the sites screen and one from the defeat screen. The set drops duplicates,
    // so a size of 9 proves that no two buttons share an address.
    EXPECT_EQ(links.size(), 9U);
    EXPECT_EQ(std::set(links.begin(), links.end()).size(), 9U);
    EXPECT_EQ(links.back(), game.app().services().texts.localize(Links::LINK_TESSALINE));
}

TEST(MenuScreens, TheFooterAndTheSoundToggleShowAHand) {
    PlayedGame game;
    // The second visit checks that the hands are still there after the menu has been left and
    // entered again.
    for (int visit = 0; visit < 2; ++visit) {
        for (const std::string_view button : {"footer", "sound", "sound/fond"}) {
            EXPECT_TRUE(game.find(button)->handCursor()) << button;
        }
        game.click("credits");
        game.click("closeButton");
    }
}

TEST(MenuScreens, TheBackdropShowsOnlyWithoutALevel) {
    PlayedGame game;
    game.click("invite");
    EXPECT_THAT(game.text("text"), HasSubstr("Il faut se connecter"));
    EXPECT_TRUE(game.find("menuBackdrop"));
    game.click("closeButton");

    game.startLevel();
    // The same `sites` screen can be opened from the main menu, but here a level lies beneath the
    // pause, so no backdrop may hide it.
    game.click("options");
    game.click("sites");
    EXPECT_FALSE(game.find("menuBackdrop"));
}

}  // namespace
}  // namespace velmora::test

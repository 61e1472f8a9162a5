#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Services.h"
#include "app/Velmora.h"
#include "backends/headless/playtest/Driver.h"
#include "constants/GameActions.h"
#include "content/models/proxy/UniversityProxy.h"
#include "platform/display/Clip.h"
#include "simulation/Scripts.h"
#include "simulation/components/Wish.h"

namespace velmora::test {

using States = std::vector<std::string>;

/// The real game and its drawings, on the main menu, with a short year of the test's own as the easy level of the
/// first two personas. A step that cannot be taken throws, which fails the test there.
///
/// Its activities: Dormir and Vacances in MORAL; Cours, Réviser and Rentrée in TRAVAILLER; Salon, which is not
/// available, in S'INFORMER; Vœux, which opens the form, and Dossier in S'INSCRIRE.
class PlayedGame final : public headless::Driver {
public:
    static constexpr int DAY_MS = 400;

    /// `calendar` is a sum of `event(...)`.
    explicit PlayedGame(std::string_view calendar = {}, headless::HostOptions options = {});

    /// Runs the few frames after which whatever was asked for is on screen and takes presses.
    void settle();
    /// Presses the object whose path ends so, then settles.
    void click(std::string_view pathEnd);
    /// Presses the box of a category or an activity, and lets the boxes slide.
    void clickBox(std::string_view label);
    /// From the main menu to the screen that launches the level of a tile.
    void configureLevel(std::string_view tile = "level0");
    /// From the main menu to the first frames of the year, before day 0 is played.
    void startLevel(std::string_view tile = "level0");
    /// From the year to the main menu, through the pause.
    void leaveLevel();
    /// Plays until the events of that day have fired, then settles.
    void playDay(int day);
    /// Runs until that state is on top, then settles.
    void runUntil(std::string_view state);

    /// Requests a game action as a script would, then settles.
    template <class... Values>
    void request(std::string_view actionId, Values&&... values) {
        app().services().actions.request(actionId, std::forward<Values>(values)...);
        settle();
    }

    using Suits = std::function<bool(const vo::University&, const vo::Sector&, const vo::FormationType&)>;
    /// Makes a wish of the first formation that suits, without going through the form.
    Wish& makeWish(const Suits& suits);

    const States& states() { return app().game().getStateStack(); }
    bool plays(std::string_view soundId) { return app().services().sounds.isSoundPlaying(soundId); }
    /// The visible clip whose path ends so.
    platform::Clip& clip(std::string_view pathEnd);
    /// The box of a category or an activity, shown or not.
    platform::Clip& box(std::string_view label);
};

}  // namespace velmora::test

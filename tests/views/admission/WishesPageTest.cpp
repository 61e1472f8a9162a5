/*
 * Tests the wishes page, where the status of a wish, its place in the list and the phase together
 * decide what is shown and offered. A test lists its wishes with open(), then taps lines and panel
 * buttons and reads the frame labels of lines, captions, guide and footer. The order and status of
 * the listed wishes are shared between test and controller, so a change by either side is seen by
 * the other. Deleting, refusing and finishing are observed through the recorded events.
 */
#include "views/admission/FormFixture.h"
#include "views/ui/WishesController.h"

namespace velmora {
namespace {

const std::string PAGE = "wishesViewComponent/";

class WishesPage : public FormFixture {
protected:
    /// Lists wishes of these statuses. From phase 0 on the ordering is closed, and from phase 1 on an answer is
    /// awaited.
    void open(const std::vector<Wish::Status>& statuses, int phase = -1, bool anotherPhase = false) {
        // One controller serves all calls within a test, so what it listed for the previous case
        // has to go first.
        controller.reset();
        controller.setView(showForm(KVZForm::WISHES).wishesViewComponent().shared());
        record(controller, {BodyEvent::DELETE, BodyEvent::REFUSE, BodyEvent::WISH_FINISHED});
        controller.setValidationPhase(phase);
        controller.expectAnotherPhase(anotherPhase);
        controller.closeOrdering(phase >= 0);
        controller.closeValidation(phase < 1);
        wishes.clear();
        // The reports are cleared before the listing and not after it, because finishing the list
        // can itself send an event that tests look for.
        reports.clear();
        for (const Wish::Status status : statuses) {
            ruxa::Entity& entity = world.createEntity();
            const auto wish = entity.emplaceComponent<Wish>(school(wishes.size() % 3), "art", "bts");
            wish->status = status;
            // The order equals the index, so each wish starts on the line of the same number.
            wish->order = static_cast<int>(wishes.size());
            wishes.push_back(wish);
            controller.addItem(entity, wish);
        }
        controller.finishListing();
    }

    static std::string line(int index) { return PAGE + "m_wish" + std::to_string(index); }
    static std::string panel(int index) { return PAGE + "m_wishButtons" + std::to_string(index); }
    void tapLine(int index) { press(PAGE + "btn_wishSelect" + std::to_string(index)); }

    // Names come in the order of this list, not in that of the screen. The panel is checked as
    // well, since a button may be marked visible inside a hidden panel.
    std::string buttons(int index) const {
        std::string names;
        for (const std::string name :
             {"validate", "delete", "wish_order_up", "wish_order_down", "accept", "acceptBut", "refuse", "panic"}) {
            if (visible(panel(index)) && visible(panel(index) + "/btn_" + name))
                names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }

    bool glows(int index) {
        // The host runs for a while before the filter is read, so that the controller's animation
        // has had time to act.
        host.run(5);
        return shown->child(line(index)).filters().glow.has_value();
    }

    WishesController controller{Tweening(host.runtime().tweener()), PRESS};
    std::vector<std::shared_ptr<Wish>> wishes;
};

TEST_F(WishesPage, TheLastLineLooksAndOffersWhatItsStatusAllows) {
    using enum Wish::Status;
    // The wishes before the last one only set the scene. In phase 1 an available wish is a
    // proposal when alone or below an unavailable one, but merely favourable below another
    // available one. Under a confirmed wish it is dropped, whatever its own status says.
    const struct {
        std::vector<Wish::Status> statuses;
        int phase;
        std::string look, caption, buttons, footer;
        // When another phase is expected, an unavailable wish reads "notYet" instead of
        // "unavailable", unless a confirmed wish above it has already dropped it.
        bool anotherPhase = false;
    } cases[] = {
        {{UNSET}, -1, "new", "unset", "validate delete", "beforeValidating"},
        {{UNSET, UNSET}, -1, "new", "unset", "validate delete wish_order_up wish_order_down", "blank"},
        {{VALIDATED}, -1, "ok", "validated", "", "validated"},
        {{UNSET, VALIDATED}, -1, "ok", "validated", "wish_order_up wish_order_down", "movable"},
        {{VALIDATED, UNSET}, 0, "new", "unset", "validate delete", "beforeValidating"},
        {{AVAILABLE}, 0, "ok", "favourable", "", "favourable"},
        {{AVAILABLE}, 1, "ok", "proposal", "accept acceptBut refuse panic", "blank"},
        {{INDISPONIBLE, AVAILABLE}, 2, "ok", "proposal", "accept acceptBut refuse panic", "blank"},
        {{INDISPONIBLE, AVAILABLE}, 3, "ok", "proposal", "accept acceptBut refuse panic", "blank"},
        {{AVAILABLE, AVAILABLE}, 1, "ok", "favourable", "", "favourable"},
        {{CONFIRMED, AVAILABLE}, 2, "ok", "dropped", "", "dropped"},
        {{ACCEPTED_BUT}, 2, "unavailable", "held", "", "held"},
        {{INDISPONIBLE}, 1, "red", "unavailable", "", "unavailable"},
        {{INDISPONIBLE}, 0, "red", "notYet", "", "notYet", true},
        {{INDISPONIBLE}, 2, "red", "notYet", "", "notYet", true},
        {{CONFIRMED, INDISPONIBLE}, 2, "red", "dropped", "", "dropped", true},
        {{CONFIRMED}, 2, "ok", "confirmed", "", "confirmed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + " in phase " + std::to_string(c.phase));
        open(c.statuses, c.phase, c.anotherPhase);
        const int last = static_cast<int>(c.statuses.size()) - 1;
        // The look has to be read before the tap, which puts the line on its "selected" frame.
        EXPECT_EQ(label(line(last)), c.look);
        EXPECT_EQ(label(line(last) + "/status"), c.caption);
        EXPECT_EQ(glows(last), c.caption == "proposal");
        tapLine(last);
        EXPECT_EQ(label(line(last)), "selected");
        EXPECT_EQ(buttons(last), c.buttons);
        // The footer now speaks of the opened line. With no line open it speaks of the whole list:
        // a single validated wish gives "validated" here, but "alone" when nothing is tapped.
        EXPECT_EQ(label(PAGE + "footer"), c.footer);
    }
}

// The three answers and renouncing are offered alike; only the frame says what holding or refusing the place means
// there.
TEST_F(WishesPage, TheAnswerPanelTellsTheTopLineAndTheLastPhaseApart) {
    using enum Wish::Status;
    // The top line keeps its "bestWish" frame even in phase 3, so its place in the list goes
    // before the phase. Below it, phases 1 and 2 share one frame and phase 3 has its own.
    const struct {
        std::vector<Wish::Status> statuses;
        int phase;
        std::string frame;
    } cases[] = {
        {{AVAILABLE}, 1, "bestWish"},
        {{AVAILABLE}, 3, "bestWish"},
        {{INDISPONIBLE, AVAILABLE}, 1, "answer"},
        {{INDISPONIBLE, AVAILABLE}, 2, "answer"},
        {{INDISPONIBLE, AVAILABLE}, 3, "lastPhase"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame + " in phase " + std::to_string(c.phase));
        open(c.statuses, c.phase);
        const int last = static_cast<int>(c.statuses.size()) - 1;
        tapLine(last);
        EXPECT_EQ(label(panel(last)), c.frame);
        EXPECT_EQ(buttons(last), "accept acceptBut refuse panic");
        EXPECT_TRUE(visible(panel(last) + "/acceptButNote"));
        EXPECT_TRUE(visible(panel(last) + "/refuseNote"));
    }
}

TEST_F(WishesPage, SaysWhatToDoNextAndReportsWhenNothingCanBeAnswered) {
    using enum Wish::Status;
    // Finished means that answers are awaited but no wish can take one. In phase 0 nothing can be
    // answered either, yet no event is sent. An available wish counts as unanswerable once another
    // is confirmed, even when the confirmed one stands lower.
    const struct {
        std::vector<Wish::Status> statuses;
        int phase;
        std::string guide, footer;
        bool finished;
    } cases[] = {
        {{}, -1, "ranking", "empty", false},
        {{VALIDATED}, -1, "ranking", "alone", false},
        {{VALIDATED, UNSET}, -1, "ranking", "validate", false},
        {{VALIDATED, VALIDATED}, -1, "ranking", "rank", false},
        {{INDISPONIBLE}, 0, "closed", "wait", false},
        {{INDISPONIBLE, AVAILABLE}, 1, "phase1", "answer", false},
        {{ACCEPTED_BUT, AVAILABLE}, 2, "worseProposal", "answer", false},
        {{INDISPONIBLE, ACCEPTED_BUT}, 2, "phase2", "wait", true},
        {{AVAILABLE, CONFIRMED}, 2, "admitted", "wait", true},
        {{REFUSED, PANIC}, 3, "phase3", "noneLeft", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide + ", " + c.footer);
        open(c.statuses, c.phase);
        EXPECT_EQ(label(PAGE + "guide"), c.guide);
        EXPECT_EQ(label(PAGE + "footer"), c.footer);
        EXPECT_EQ(!reports.empty(), c.finished);
    }
}

TEST_F(WishesPage, ANewWishBlinksAndStaysReadable) {
    open({Wish::UNSET});
    const auto ink = [&] { return shown->child<platform::TextField>(line(0) + "/txt_sector").format().color.rgb; };
    // Equal runs of the host fall in alternate halves of the blink, so the text goes from white to
    // black and back.
    for (const platform::Rgb expected : {0xFFFFFFU, 0x000000U, 0xFFFFFFU}) {
        host.run(11, 34);
        EXPECT_EQ(ink(), expected);
    }
    tapLine(0);
    host.run(11, 34);
    EXPECT_EQ(ink(), 0x000000U);
}

TEST_F(WishesPage, OneLineIsOpenAtATimeAndFollowsItsWish) {
    open({Wish::UNSET, Wish::UNSET, Wish::UNSET});
    tapLine(0);
    tapLine(2);
    EXPECT_FALSE(visible(panel(0)));
    press(panel(2) + "/btn_wish_order_down");
    press(panel(2) + "/btn_wish_order_up");
    press(panel(1) + "/btn_wish_order_up");
    press(panel(0) + "/btn_wish_order_up");
    EXPECT_THAT((std::vector{wishes[0]->order, wishes[1]->order, wishes[2]->order}), testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(text(line(0) + "/txt_university"), "Campus Sud");

    press(panel(0) + "/btn_delete");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].entity()->getComponent<Wish>(), wishes[2].get());
    EXPECT_EQ(text(line(0) + "/txt_university"), "Lycée Ouvert");
    EXPECT_TRUE(visible(panel(0)));
    EXPECT_FALSE(visible(line(2)));
    tapLine(0);
    EXPECT_FALSE(visible(panel(0)));
}

TEST_F(WishesPage, TakesOneAnswerPerBindingAndFiveLinesAtMost) {
    open(std::vector(6, Wish::AVAILABLE), 1);
    tapLine(0);
    wishes[0]->status = Wish::REFUSED;  // As the wishes screen does when it hears of the press.
    press(panel(0) + "/btn_refuse");
    EXPECT_EQ(label(line(0) + "/status"), "refused");
    tapLine(1);
    // The second wish is still available, but after one answer no further one is offered until the
    // page is bound again, and no line glows.
    EXPECT_EQ(buttons(1), "");
    EXPECT_FALSE(glows(0) || glows(1));

    controller.removeItem(*reports.front().entity());
    // Only five of the six wishes were taken in. Removing one leaves four lines, and the sixth
    // wish does not move up into the gap.
    EXPECT_FALSE(visible(line(4)));
}

}  // namespace
}  // namespace velmora

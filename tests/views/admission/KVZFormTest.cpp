/*
 * Tests the form and its windows as drawn, with no page controller bound. What a form shows
 * depends on the page it is sent to and on the fixture's flags, which live longer than a single
 * form. Tests therefore put a second instance on the stage to see what carries over. Most page and
 * tab expectations are written in the compact notation of tabs().
 */
#include "views/admission/FormFixture.h"

namespace velmora {
namespace {

class AdmissionForm : public FormFixture {
protected:
    /// For each page: '*' when it shows, then its tab as '+' or '-', then its caption's alpha in tenths.
    std::string tabs() const {
        // As an example, "*+10 -2 -2" means that the search page shows with its tab and a fully
        // opaque caption, while the other two tabs are hidden and their captions stand at alpha
        // 0.2.
        const struct {
            const char *view, *name;
        } pages[] = {{"search", "recherche"}, {"results", "resultats"}, {"wishes", "voeux"}};
        std::string seen;
        for (const auto& page : pages) {
            seen += visible(page.view + std::string("ViewComponent")) ? " *" : " ";
            seen += visible(std::string("btn_onglet_") + page.name) ? '+' : '-';
            // Rounding keeps a small error in a stored alpha from changing the digit.
            seen += std::to_string(std::lround(shown->child(std::string("tf_") + page.name).alpha() * 10));
        }
        return seen.substr(1);
    }
};

TEST_F(AdmissionForm, TabsComeWithTheirPagesAndOutliveTheForm) {
    auto& form = show<KVZForm>("KVZForm");
    EXPECT_EQ(tabs(), "*+10 -2 -2");
    form.gotoLabel(KVZForm::RESULTS);
    EXPECT_EQ(tabs(), "+10 *+10 -2");
    // This visits the last of the three pages, so that the new form below has all tabs to take
    // over.
    form.gotoLabel(KVZForm::WISHES);

    show("KVZForm");
    EXPECT_EQ(tabs(), "*+10 +10 +10");
    press("btn_onglet_resultats");
    EXPECT_EQ(tabs(), "+10 *+10 +10");
}

TEST_F(AdmissionForm, DisablingHidesTheTabAndLeavesThePage) {
    auto& form = show<KVZForm>("KVZForm");
    form.disableSearch();
    // The page stays although its tab is gone, with the caption at half strength. Once the page is
    // left, the caption fades to 0.2 like that of a page not yet reached.
    EXPECT_EQ(tabs(), "*-5 -2 -2");
    form.gotoLabel(KVZForm::WISHES);
    EXPECT_EQ(tabs(), "-2 -2 *+10");
}

TEST_F(AdmissionForm, AClosedListOpensOnItsWishesWithTheNoteUntilOneIsValidated) {
    flags.resultsEnable = flags.staticClose = true;
    for (const bool validated : {false, true}) {
        flags.oneWishValidated = validated;
        // The flags are set before the form is made, because the test is about the page on which a
        // new form opens.
        show("KVZForm");
        EXPECT_EQ(tabs(), "-2 -2 *+10");
        EXPECT_EQ(visible("attention"), !validated);
    }
}

TEST_F(AdmissionForm, TheWishesGuideStandsUnderTheAttentionNoteOrInTheRoomThatItLeaves) {
    auto& form = showForm(KVZForm::WISHES);
    auto& guide = shown->child<platform::Clip>("wishesViewComponent/guide");
    const double listTop = shown->child("wishesViewComponent/m_wish0").boundsOnStage().y;
    // The note is measured once, so both rounds compare the guide with the same edge, even when
    // the note is hidden.
    const platform::Rect note = form.attention().boundsOnStage();
    for (const bool noted : {true, false}) {
        form.showAttention(noted);
        EXPECT_EQ(visible("attention"), noted);
        for (int frame = 2; frame <= guide.totalFrames(); ++frame) {
            guide.gotoAndStop(frame);
            const platform::Rect line = guide.boundsOnStage();
            EXPECT_LE(line.bottom(), listTop) << guide.currentLabel();
            // This holds in both directions: with the note, the guide starts at or below its lower
            // edge, and without it the guide must start higher up.
            EXPECT_EQ(line.y >= note.bottom(), noted) << guide.currentLabel();
        }
    }
}

TEST_F(AdmissionForm, EachWayOutSendsOneClose) {
    // The accepting and selecting buttons expect 0, since pressing them must not send a close by
    // itself.
    const struct {
        const char *symbol, *button;
        int closes;
    } cases[] = {
        {"KVZForm", "closeButton", 1},           {"KVZDetailWindow", "closeButton", 1},
        {"KVZConfirmWindow", "closeButton", 1},  {"KVZConfirmWindow", "cancelButton", 1},
        {"KVZConfirmWindow", "acceptButton", 0}, {"KVZNewWishWindow", "closeButton", 1},
        {"KVZNewWishWindow", "cancelButton", 1}, {"KVZNewWishWindow", "selectButton", 0},
        {"KVZOrderingWindow", "closeButton", 1}, {"KVZOrderingWindow", "nextButton", 1},
    };
    for (const auto& c : cases) {
        // The counter and its listener are new for each case, so a close from an earlier window
        // cannot be counted here.
        int closes = 0;
        const platform::Listener onClose([&] { ++closes; });
        show(c.symbol).addEventListener(ViewComponentEvent::CLOSE, onClose);
        press(c.button);
        EXPECT_EQ(closes, c.closes) << c.symbol << ' ' << c.button;
    }
}

}  // namespace
}  // namespace velmora

/*
 * Puts small SVG drawings on a headless stage and follows their clips from frame to frame: which
 * children exist and in what order, when actions and events fire, how keys and loops move things,
 * and how a text is laid out. Scene supplies the host, show(), note() and the list of what was
 * heard. Time moves only through host.run(), mostly by way of advance(), which counts in frames of
 * the timeline.
 */
#include <set>

#include "Scene.h"
#include "platform/display/TextField.h"
#include "platform/ports/TextPort.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Clips : public Scene {
protected:
    // The tiny excess keeps rounding from leaving a step just short of its frame.
    void advance(int timelineFrames) { host.run(timelineFrames, Stage::TIMELINE_FRAME_MS + 1e-6); }
};

TEST_F(Clips, AChildLastsWhileTheTimelineStaysAmongItsFrames) {
    Clip& clip = show("<g data-frames='a b'><text data-name='title'>drawn</text></g>", "data-labels='a b:5 c:9'");
    const auto title = clip.find<TextField>("title");
    title->setText("written");

    // Label b covers frames 5 to 8, and the title belongs to a and b. It is therefore the same
    // object here, with the text that code gave it.
    clip.gotoAndStop(8);
    EXPECT_EQ(clip.currentLabel(), "b");
    EXPECT_EQ(clip.find("title"), title);
    EXPECT_FALSE(clip.gotoAndStop("missing"));
    // A frame past the end lands under the last label, where the title does not exist. Going back
    // to a makes a new one, with the drawn text.
    clip.gotoAndStop(500);
    EXPECT_EQ(clip.currentLabel(), "c");
    EXPECT_EQ(clip.find("title"), nullptr);
    clip.gotoAndStop("a");
    EXPECT_EQ(clip.child<TextField>("title").text(), "drawn");
}

TEST_F(Clips, ChildrenComeBackAtTheirDrawnDepthBelowThoseOfCode) {
    Clip& clip =
        show("<g data-name='low'/><g data-name='middle' data-frames='2'/><g data-name='high' data-frames='2'/>",
             "data-length='2'");
    const auto added = std::make_shared<Sprite>();
    added->setName("added");
    clip.addChild(added);
    // Middle and high are created on this frame, after the child added by code, yet have to be
    // placed beneath it.
    clip.gotoAndStop(2);
    for (const auto& child : clip.children()) heard.push_back(child->name());
    EXPECT_THAT(heard, ElementsAre("low", "middle", "high", "added"));
}

TEST_F(Clips, ConstructedIsToldOnceAfterTheFrameEvenWhenNothingMoved) {
    Clip& clip = show("");
    // The listener needs a name, as the same one must be handed over again to be removed. Both
    // jumps go to the frame where the clip already is, and still lead to one notice, after the
    // frame's own listeners.
    const Listener game([&] {
        clip.gotoAndStop(1);
        clip.gotoAndStop(1);
        heard.emplace_back("frame");
    });
    host.stage().addEventListener(Event::ENTER_FRAME, game);
    note(clip, Event::FRAME_CONSTRUCTED, "constructed");
    host.run();
    host.stage().removeEventListener(Event::ENTER_FRAME, game);
    // A second frame without any jump must add nothing to the list.
    host.run();
    EXPECT_THAT(heard, ElementsAre("frame", "constructed"));
}

TEST_F(Clips, NestedTimelinesPlayLoopAndObeyTheirActions) {
    Clip& clip = show(
        "<g data-name='blink' data-length='9' data-play='' data-actions='4: play 2; 7: stop'/>"
        "<g data-name='trap' data-length='3' data-play='' data-actions='2: play 3'/>");
    Clip& trap = clip.child<Clip>("trap");
    // With the drawn action on frame 2, the two frames send the trap to each other without end.
    // The timeline must still get through each advance.
    trap.setFrameAction(3, [&] { trap.gotoAndPlay(2); });
    Clip& blink = clip.child<Clip>("blink");
    blink.setFrameAction(3, [&] { heard.emplace_back("third"); });
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        advance(1);
        frames.push_back(blink.currentFrame());
    }
    // Reaching frame 4 sends the clip to 2 within the same step, so 4 is never seen. Frame 3 is
    // entered twice, hence two notes.
    EXPECT_THAT(frames, ElementsAre(2, 3, 2, 3));
    EXPECT_EQ(heard.size(), 2U);

    // Starting beyond frame 4 avoids the loop, and the stop on 7 holds although ten frames go by.
    blink.gotoAndPlay(5);
    advance(10);
    EXPECT_EQ(blink.currentFrame(), 7);
    EXPECT_FALSE(blink.isPlaying());
}

TEST_F(Clips, KeyFramesInterpolateAndLoopsLeaveThePositionToCode) {
    Clip& clip = show(
        "<rect data-name='bar' x='5' height='10' data-keys='1: width=0; 101: width=200'/>"
        "<rect data-name='pen' width='10' height='10' data-loop='1: y=0; 5: y=8; 9: y=0'/>",
        "data-length='101'");
    // Frame 26 is 25 of the 100 steps from 1 to 101, so the width is a quarter of 200, which is
    // 50.
    clip.gotoAndStop(26);
    EXPECT_EQ(clip.child("bar").boundsInParent(), (Rect{5, 0, 50, 10}));

    DisplayObject& pen = clip.child("pen");
    pen.setY(100);
    // One turn of nine frames and two more lead to frame 3, halfway from 0 to 8. The loop adds 4
    // to what is drawn, while the y set by code stays 100. It runs on although the parent is
    // stopped.
    advance(9 + 2);
    EXPECT_EQ(pen.y(), 100);
    EXPECT_EQ(pen.boundsInParent().y, 104);
}

TEST_F(Clips, AViewClassBacksItsSymbolAndFindsItsChildrenWhenCreated) {
    struct Badge final : Clip {
        // Finds its child at once, so the children have to exist before onCreated is called.
        void onCreated() override { child<TextField>("count").setText("3"); }
    };
    // The class must be registered before show() makes the symbol. "Badge" matches the last part
    // of the id "views.Badge".
    host.runtime().symbols().registerClass("Badge", [] { return std::make_shared<Badge>(); });
    Clip& clip = show(
        "<symbol id='views.Badge'><text data-name='count'/></symbol>"
        "<use href='#views.Badge' data-name='badge' x='7'/>");
    EXPECT_EQ(clip.child<Badge>("badge").x(), 7);
    EXPECT_EQ(clip.child<TextField>("badge/count").text(), "3");
    EXPECT_THROW(clip.child<Badge>("badge/count"), std::runtime_error);
}

TEST(TextLayout, AHugeTextShrinksInAFewSteps) {
    struct : TextPort {
        // The width is the font size itself, so a box of width 1 is never satisfied and the size
        // falls to its floor of 4. The set counts each size once: one point at a time from 500
        // would take nearly 500 of them.
        double measure(std::string_view, const Font& font) override { return *sizesTried.insert(font.size).first; }
        std::string toLower(std::string_view) const override { return {}; }
        std::string toUpper(std::string_view) const override { return {}; }
        int collate(std::string_view, std::string_view) const override { return 0; }
        std::set<double> sizesTried;
    } port;
    const auto layout = TextLayout::of("A", {.font = {500}}, {.width = 1, .height = 1, .shrinkTo = 4}, port);
    EXPECT_EQ(layout.font.size, 4);
    EXPECT_LT(port.sizesTried.size(), 30U);
}

TEST_F(Clips, TextWrapsAsFrenchDoesAndSaysWhetherItFits) {
    auto& field =
        show("<text data-name='t' data-box='0 0 100 44' font-size='18' data-shrink='12'/>").child<TextField>("t");
    EXPECT_EQ(field.numLines(), 1);

    field.setText("Prêt pour la rentrée, toi ?");
    ASSERT_EQ(field.numLines(), 2);
    EXPECT_TRUE(field.fits());
    field.setText("Aujourd’hui ? Oui");
    // The question mark must not start a line: it stays on the first with the word before it.
    EXPECT_THAT(field.layout().lines.front().text, testing::HasSubstr("?"));

    field.setText("un\ndeux\ntrois");
    // Three lines fit the height of 44 only once the font has shrunk almost to its floor of 12. A
    // fourth does not fit even there, and fits() says so.
    EXPECT_TRUE(field.fits());
    EXPECT_LT(field.layout().font.size, 13);
    field.setText("un\ndeux\ntrois\nquatre");
    EXPECT_FALSE(field.fits());

    field.setText("mot");
    const double width = field.layout().bounds.width;
    field.setLetterSpacing(-1);
    // A spacing of -1 takes 2 from three letters if only the gaps count and 3 if each letter does.
    // The tolerance accepts both.
    EXPECT_NEAR(field.layout().bounds.width, width - 2.5, 0.6);
}

}  // namespace
}  // namespace platform

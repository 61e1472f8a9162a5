/*
 * Checks the view classes on the drawings of the shipped library, without starting the game. The
 * fixture registers the classes, loads the library and creates views by symbol id; the tests then
 * call a view's methods and read the result from its named children: frames, labels, tints,
 * positions and visibility. Where an effect takes time, the headless host runs the frames.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "backends/headless/host/Host.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "simulation/components/Message.h"
#include "views/viewComponents/ActivityBox.h"
#include "views/viewComponents/DashboardViews.h"
#include "views/viewComponents/Gui.h"
#include "views/viewComponents/PopUps.h"
#include "views/viewComponents/ReportWindows.h"
#include "views/viewComponents/ViewClasses.h"
#include "views/viewComponents/ViewComponentEvent.h"

namespace velmora {
namespace {

using platform::Clip;
using platform::PointerEvent;
using platform::TextField;

constexpr platform::Rgb BLUE = 0x2B6FC4;

/// The views on the game's own drawings.
class ViewComponents : public testing::Test {
protected:
    ViewComponents() {
        // Ties the classes to their symbols, which make relies on to get a view of the right type.
        // CLICK is the event the views listen to for presses, so a test must dispatch that one to
        // press a button.
        registerViewClasses(host.runtime().symbols(), Tweening(host.runtime().tweener()), PointerEvent::CLICK);
        host.loadLibraryFile(headless::shippedAssets() / "gfx/gui.svg");
    }

    template <class View>
    std::shared_ptr<View> make(std::string_view id) {
        return host.runtime().symbols().create<View>(id);
    }
    std::shared_ptr<ActivityBox> makeBox() { return make<ActivityBox>("viewComponents.implementation.ActivityBox"); }

    headless::Host host;
};

TEST_F(ViewComponents, TheRootFindsItsLowestDirectChildOfAClass) {
    const auto gui = make<Gui>("viewComponents.implementation.Gui");
    const auto wrapper = std::make_shared<platform::Sprite>();
    // This window sits inside a wrapper and not directly in the root, so the lookup must miss it
    // and return null.
    wrapper->addChild(make<Clip>("NotesWindow"));
    gui->addChild(wrapper);
    EXPECT_EQ(gui->getViewComponent<IWindow>(), nullptr);

    const auto report = make<NotesWindow>("NotesWindow");
    const auto popUp = make<WarningPopUp>("WarningPopUp");
    gui->addChild(report);
    gui->addChild(popUp);
    // Both children are windows; the report was added first and so lies lower, which makes it the
    // one returned.
    EXPECT_EQ(gui->getViewComponent<IWindow>(), report);
    EXPECT_EQ(gui->getViewComponent<IMessageDisplayer>(), popUp);
    EXPECT_THAT(gui->getViewComponents<IWindow>(), testing::ElementsAre(report, popUp));
}

TEST_F(ViewComponents, APopUpKeepsItsTintAndItsMessageUntilBothCloseEventsAreHeard) {
    const auto popUp = make<WarningPopUp>("WarningPopUp");
    popUp->displayMessage(std::make_shared<Message>("Bleu", Message::MESSAGE, BLUE));
    // This message names no colour, so the blue of the one before must remain on the background.
    popUp->displayMessage(std::make_shared<Message>("Neutre"));
    EXPECT_EQ(popUp->child("background").tint(), BLUE);

    std::string heard;
    const platform::Listener listener([&](platform::Event& event) {
        // Reads the message from inside the listener: it has to be there still during both events,
        // and is null only once close has finished.
        heard += std::string(event.type()) + ":" + popUp->currentMessage()->text + " ";
    });
    popUp->addEventListener(WarningPopUp::CLOSING, listener);
    popUp->addEventListener(ViewComponentEvent::CLOSE, listener);
    popUp->close().dispatchEvent(PointerEvent(PointerEvent::CLICK));
    // CLOSE comes first although its listener was added last, so the order is that of the pop-up
    // and not of the registrations.
    EXPECT_EQ(heard, "CLOSE:Neutre CLOSING:Neutre ");
    EXPECT_EQ(popUp->currentMessage(), nullptr);
}

TEST_F(ViewComponents, AGaugeTruncatesItsRatioAndStopsAtItsEnds) {
    const auto box = makeBox();
    // The frame is the whole part of ratio x 100, plus 1, held between 1 and 101: 0.507 gives 50 +
    // 1 = 51 and 0.999 gives 99 + 1 = 100. NaN goes to the first frame, and 1e30, far beyond an
    // int, to the last.
    for (const auto& [ratio, frame] :
         {std::pair{0.507, 51}, {0.0, 1}, {0.999, 100}, {-0.5, 1}, {1.0, 101}, {std::nan(""), 1}, {1e30, 101}}) {
        box->setCompletion(ratio);
        EXPECT_EQ(box->child<Clip>("completion").currentFrame(), frame) << ratio;
    }
}

TEST_F(ViewComponents, AGlowWaitsWhileTheBoxIsGrey) {
    const auto box = makeBox();
    const auto glowsOn = [&](platform::Rgb color) {
        box->setColor(color);
        // Gives the glow a few frames to appear before it is looked for.
        host.run(5);
        return box->filters().glow.has_value();
    };
    EXPECT_FALSE(glowsOn(BLUE));
    EXPECT_FALSE(glowsOn(ActivityBox::UNAVAILABLE_COLOR));
    // Returns false as the grey box cannot glow yet, but the request is remembered: the next
    // colour lights it, grey puts it out, and blue lights it again without a new call.
    EXPECT_FALSE(box->setHighlight());
    EXPECT_TRUE(glowsOn(BLUE));
    EXPECT_FALSE(glowsOn(ActivityBox::UNAVAILABLE_COLOR));
    EXPECT_TRUE(glowsOn(BLUE));
}

TEST_F(ViewComponents, ABoxLabelContrastsWithEveryTintAndALockSaysWhatGreyMeans) {
    // Relative luminance with 0.05 already added, so that dividing two results gives a contrast
    // ratio; white yields 1.05.
    const auto luminance = [](platform::Rgb color) {
        const auto channel = [color](int shift) {
            return std::pow((((color >> shift) & 0xFF) / 255.0 + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0) + 0.05;
    };
    const auto box = makeBox();
    for (const platform::Rgb tint : {ActivityBox::UNAVAILABLE_COLOR, BLUE, ActivityBox::OBLIGATION_COLOR}) {
        box->setColor(tint);
        const double ratio = luminance(tint) / luminance(box->child<TextField>("label").format().color.rgb);
        // The label may be lighter or darker than the tint, so the larger of the ratio and its
        // inverse is held against 4.5.
        EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << std::hex << tint;
        EXPECT_EQ(box->child("lock").visible(), tint == ActivityBox::UNAVAILABLE_COLOR);
    }
}

TEST_F(ViewComponents, ABoxTakesItsNeighboursOnce) {
    const auto box = makeBox();
    box->setOccupiedNeighbors(ActivityBox::UP | ActivityBox::LEFT);
    // Comes too late: the box keeps the neighbours of the first call, so the background stays
    // upleft and the lower reflex, with no neighbour below, is still shown as "with".
    box->setOccupiedNeighbors(ActivityBox::ALL);
    EXPECT_EQ(box->child<Clip>("background").currentLabel(), "upleft");
    EXPECT_EQ(box->child<Clip>("upReflex").currentLabel(), "without");
    EXPECT_EQ(box->child<Clip>("downReflex").currentLabel(), "with");
}

TEST_F(ViewComponents, ATextOfOneLineMovesBesideItsNeighbour) {
    for (const std::string_view text : {"Une ligne", "Deux\nlignes"}) {
        // With one line the text must share the height of its neighbour; with two lines the
        // heights must differ.
        const bool oneLine = text == "Une ligne";
        const auto task = make<ChecklistTask>("ChecklistTask");
        task->setLabel(text);
        EXPECT_EQ(task->child("label").y() == task->child("dates").y(), oneLine);

        const auto fact = make<ImportantFact>("ImportantFact");
        fact->display("Mars", text);
        EXPECT_EQ(fact->child("message").y() == fact->child("month").y(), oneLine);
    }
}

// A message that the log's tighter letters would fit on one line was judged before them, and keeps the place of two.
TEST_F(ViewComponents, ALogRowJudgesItsLengthBeforeTighteningItsLetters) {
    // Measures on a fresh row, so that neither the spacing nor the text of one probe affects the
    // next or the row under test.
    const auto linesOf = [this](const std::string& text, double spacing) {
        const auto row = make<ImportantFact>("ImportantFact");
        auto& probe = row->child<TextField>("message");
        probe.setLetterSpacing(spacing);
        probe.setText(text);
        return probe.numLines();
    };
    // Grows the message by one short word at a time until it just wraps at normal spacing, which
    // leaves it short enough to fit one line when tightened.
    std::string message = "Un conseil";
    while (linesOf(message, 0) == 1) message += " a";
    // The rest proves something only if the tighter letters do bring the message back to one line,
    // so the test stops here otherwise.
    ASSERT_EQ(linesOf(message, ImportantFact::LETTER_SPACING), 1) << message;

    const auto fact = make<ImportantFact>("ImportantFact");
    fact->display("Mars", message);
    const auto& field = fact->child<TextField>("message");
    // The field ends with one line and yet not at the height of the month, as its place was chosen
    // while it still had two.
    EXPECT_NE(field.y(), fact->child("month").y());
    EXPECT_EQ(field.format().font.letterSpacing, ImportantFact::LETTER_SPACING);
    EXPECT_EQ(field.numLines(), 1);
}

TEST_F(ViewComponents, OnlyAnOutcomeTakesTheMarkOffATask) {
    const auto task = make<ChecklistTask>("ChecklistTask");
    // Both outcomes run on the same task, so in the second round active and warning must show the
    // mark again on a task that was already done.
    for (const auto outcome : {&ChecklistTask::done, &ChecklistTask::missed}) {
        task->active();
        task->warning();
        EXPECT_TRUE(task->child("newCheck").visible());
        (*task.*outcome)();
        EXPECT_FALSE(task->child("newCheck").visible());
    }
}

}  // namespace
}  // namespace velmora

/*
 * Moves a simulated pointer over small drawings and checks what it hits and which events reach the
 * listeners. A press lives on between calls, so what a move or a release does depends on the calls
 * before it. Clicks, button looks, dragging and rolling all rest on the hits that the first test
 * settles.
 */
#include "Scene.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Pointer = Scene;

constexpr const char* TWO_BUTTONS =
    "<g data-name='a' data-button=''><rect data-name='face' width='50' height='50' fill='#fff'/></g>"
    "<g data-name='b' data-button=''><rect x='50' width='50' height='50'/></g>";

TEST_F(Pointer, HitsDrawnShapesTopFirst) {
    Clip& clip = show(
        "<rect data-name='floor' width='600' height='100'/>"
        "<circle data-name='disc' cx='50' cy='50' r='40'/>"
        "<rect data-name='clear' x='100' width='50' height='100' opacity='0'/>"
        "<rect data-name='hidden' x='150' width='50' height='100' display='none'/>"
        "<text data-name='caption' data-box='200 0 50 100'>Oui</text>"
        "<rect data-name='hole' x='250' width='50' height='20'/>"
        "<g data-name='masked' data-mask='hole'><rect x='250' width='50' height='100'/></g>"
        "<g data-name='off'><rect x='300' width='100' height='100'/>"
        "  <rect data-name='child' x='350' width='50' height='100'/></g>"
        "<path data-name='wire' d='M400 50h50' fill='none' stroke='#000' stroke-width='10'/>");
    clip.child("off").setPointerEnabled(false);
    // (14, 14) is inside the disc's bounding box but 51 from its centre, with a radius of 40, so
    // the floor is hit. Opacity 0 still takes hits, while captions and what the mask cuts away let
    // them through. The wire is 10 thick around y = 50, so 54 is on it.
    const struct {
        Point point;
        const char* name;
    } cases[] = {
        {{50, 50}, "disc"},    {{14, 14}, "floor"},  {{120, 50}, "clear"}, {{170, 50}, "floor"}, {{210, 10}, "floor"},
        {{270, 10}, "masked"}, {{270, 50}, "floor"}, {{320, 50}, "floor"}, {{370, 50}, "child"}, {{420, 54}, "wire"},
    };
    for (const auto& c : cases) EXPECT_EQ(nameAt(c.point), c.name) << c.point.x << ", " << c.point.y;
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneButton) {
    Clip& clip = show(TWO_BUTTONS);
    note(clip.child("a"), PointerEvent::CLICK, "a");
    note(clip.child("b"), PointerEvent::CLICK, "b");

    host.down({20, 20});
    host.up({80, 20});
    host.down({20, 20});
    // Losing activity cancels the press, so the release on the same button is no click.
    host.runtime().setActive(false);
    host.up({20, 20});
    EXPECT_THAT(heard, ElementsAre());

    // The release at x = 52 is two pixels past the edge, already over b, yet it still clicks a.
    // Hiding the clip for a moment does not cancel the press, and the tap of a second pointer on b
    // is ignored meanwhile.
    host.down({48, 20});
    clip.setVisible(false);
    clip.setVisible(true);
    host.runtime().pointer().down({80, 20}, 2);
    host.runtime().pointer().up({80, 20}, 2);
    host.up({52, 20});
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Pointer, AButtonShowsTheHandAndDarkensWhilePressed) {
    show(TWO_BUTTONS);
    host.move({20, 20});
    EXPECT_TRUE(host.window().handCursor);
    host.down({20, 20});
    // Pressed, the white face shows at 80 percent: 255 * 0.8 = 204 = 0xCC.
    EXPECT_EQ(colorAt(20, 20), 0xCCCCCCU);
    host.move({20, 200});
    EXPECT_EQ(colorAt(20, 20), 0xFFFFFFU);
    EXPECT_FALSE(host.window().handCursor);
}

TEST_F(Pointer, MovesAreReportedStepByStepAndALeapIsOneMove) {
    note(show("<rect width='400' height='400'/>"), PointerEvent::MOVE, "move");
    host.down({100, 100});
    for (int i = 0; i < 20; ++i) host.move({100, 100.0 + (i % 2 == 0 ? 4 : -4)});
    EXPECT_EQ(heard.size(), 0U);
    // Sixty-six moves a pixel apart give three reports, while the single jump from 165 to 225
    // gives one.
    for (int y = 100; y <= 165; ++y) host.move({100, 1.0 * y});
    EXPECT_EQ(heard.size(), 3U);
    host.move({100, 225});
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(Pointer, AMouseIsATouchPointThatDragsWithinBoundsUntilReleased) {
    DisplayObject& list =
        show("<g transform='scale(2)'><g data-name='list'><rect width='50' height='300'/></g></g>").child("list");
    // The negative height lets y run from 0 to -100, and the zero width holds x at 0.
    const Listener grab([&] { list.startDrag(Rect{0, 0, 0, -100}); });
    list.addEventListener(PointerEvent::TOUCH_BEGIN, grab);
    note(list, PointerEvent::TOUCH_END, "end");
    host.tap({20, 300});
    EXPECT_THAT(heard, ElementsAre());

    host.stage().inputMode = InputMode::TOUCH_POINTS;
    host.down({20, 300});
    host.move({60, 270});
    EXPECT_EQ(Point({list.x(), list.y()}), Point({0, -30}));
    // From the press at 300 this would be y = -290, which the bounds hold at -100. The move after
    // it finds the drag ended.
    host.up({60, 10});
    host.move({60, 300});
    EXPECT_EQ(list.y(), -100);
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(Pointer, RollingIgnoresTheBordersBetweenChildren) {
    Clip& clip = show(TWO_BUTTONS);
    note(clip, PointerEvent::ROLL_OVER, "enter");
    note(clip, PointerEvent::OUT, "out");
    note(clip, PointerEvent::ROLL_OUT, "leave");
    // Passing from a to b, only the OUT of a bubbles up to the clip. At 200 the clip itself is
    // left, so ROLL_OUT follows the second OUT.
    for (const double x : {20, 80, 200}) host.move({x, 20});
    EXPECT_THAT(heard, ElementsAre("enter", "out", "out", "leave"));
}

}  // namespace
}  // namespace platform

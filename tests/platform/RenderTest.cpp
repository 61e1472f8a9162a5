/*
 * Paints small scenes and checks how little is painted for a change, when images are made, and
 * that a patched picture matches one painted from scratch. Some tests use the runtime's renderer,
 * others a local Renderer whose image port or canvas is wrapped to count calls. The usual course
 * is to paint once so that the renderer knows the scene, change something, paint again and look at
 * rectangles, counts or pixels. A renderer remembers what it painted, so repaintAll or
 * forgetCanvas comes before a painting that must cover everything.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "Scene.h"
#include "platform/display/Shape.h"
#include "platform/render/ImageCache.h"
#include "platform/render/OpaqueInterior.h"
#include "platform/render/Renderer.h"
#include "support/PixelGaps.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Makes images as another port does, and counts them.
struct CountingImages final : ImagePort {
    // Holds the wrapped port by reference, so that port must outlive this one. The flag replaces
    // the port's own answer, which lets a test take either course on the same backend.
    CountingImages(ImagePort& real, bool broadImages) : images(real), broadImages(broadImages) {}
    std::unique_ptr<Canvas> createImage(int width, int height) override {
        ++made;
        return images.createImage(width, height);
    }
    bool blendsBroadAreasFaster() const override { return broadImages; }
    double mergingAllowance() const override { return allowance; }

    ImagePort& images;
    bool broadImages;
    // The qualified call bypasses the override and yields the default of ImagePort itself, not the
    // figure of the wrapped port.
    double allowance = ImagePort::mergingAllowance();
    // Counts creations, and dropping an image does not lower it. Canvases that the fixture makes
    // come from the real port and are not counted.
    std::size_t made = 0;
};

/// Paints on another canvas, and counts what it paints there.
struct CountingCanvas final : Canvas {
    // Only fills, strokes, texts and images raise the count; clips, tints, transforms and pixel
    // transfers are passed on uncounted. Copies paint on the same canvas, since only a reference
    // is held.
    explicit CountingCanvas(Canvas& real) : canvas(real) {}
    int width() const override { return canvas.width(); }
    int height() const override { return canvas.height(); }
    void save() override { canvas.save(); }
    void restore() override { canvas.restore(); }
    void setTransform(const Matrix& matrix) override { canvas.setTransform(matrix); }
    void clip(const Path& path) override { canvas.clip(path); }
    void fill(const Path& path, const Paint& paint, FillRule rule) override {
        ++painted;
        canvas.fill(path, paint, rule);
    }
    void stroke(const Path& path, const Stroke& stroke) override {
        ++painted;
        canvas.stroke(path, stroke);
    }
    void drawText(std::string_view text, const Font& font, Color color, Point origin) override {
        ++painted;
        canvas.drawText(text, font, color, origin);
    }
    void drawImage(const Canvas& image, int x, int y, double alpha) override {
        ++painted;
        if (alpha < 1) ++translucent;
        canvas.drawImage(image, x, y, alpha);
    }
    void tint(Color color) override { canvas.tint(color); }
    Pixels readRows(int first, int count) const override { return canvas.readRows(first, count); }
    void writePixels(const Pixels& pixels) override { canvas.writePixels(pixels); }

    Canvas& canvas;
    int painted = 0;
    int translucent = 0;  ///< Images blended at less than full opacity.
};

class Rendering : public Scene {
protected:
    // Goes through the runtime's renderer and answers the rectangles that it painted anew, none if
    // the picture would stay the same.
    std::vector<PixelRect> paint() { return host.runtime().paint(*canvas); }
    std::unique_ptr<Canvas> image(int width, int height) {
        return host.runtime().ports().images.createImage(width, height);
    }

    /// The stage as a renderer of its own paints it on a new canvas.
    Pixels paintedAfresh(int width, int height) {
        // A new renderer has neither images nor the memory of a canvas, which makes its picture
        // the yardstick for patched ones.
        const auto fresh = image(width, height);
        Renderer(host.runtime().ports().images).paint(host.stage(), *fresh);
        return fresh->readPixels();
    }

    /// Paints the stage, moves `mover` a few pixels to the right and paints again: answers what that painting painted.
    CountingCanvas paintedOnMoving(DisplayObject& mover, bool broadImages) {
        CountingImages images(host.runtime().ports().images, broadImages);
        Renderer renderer(images);
        CountingCanvas counted(*canvas);
        renderer.paint(host.stage(), counted);
        mover.setX(mover.x() + 5);
        // Drops the counts of the first, full painting, so that only those of the move remain.
        counted.painted = counted.translucent = 0;
        renderer.paint(host.stage(), counted);
        // The port and the renderer end here, but the canvas behind the counter belongs to the
        // fixture and lives on.
        return counted;
    }

    std::unique_ptr<Canvas> canvas = image(650, 433);
    Clip& clip = show(
        "<rect width='650' height='433'/>"
        "<g data-name='box' transform='translate(100 100)'><rect width='60' height='40' fill='#c00'/></g>");
    DisplayObject& box = clip.child("box");
};

TEST_F(Rendering, OnlyWhatLooksDifferentIsPainted) {
    EXPECT_THAT(paint(), ElementsAre(PixelRect{0, 0, 650, 433}));
    // Hiding and showing again, and setting the x that the box already has, cancel out before the
    // next painting, so nothing is due.
    box.setVisible(false);
    box.setVisible(true);
    box.setX(100);
    host.run();
    EXPECT_THAT(paint(), ElementsAre());

    box.setX(110);
    // The places from 100 to 160 and from 110 to 170 join to 70 by 40; a border of one pixel on
    // each side makes 72 by 42 from (99, 99).
    EXPECT_THAT(paint(), ElementsAre(PixelRect{99, 99, 72, 42}));
    host.runtime().repaintAll();
    EXPECT_THAT(paint(), ElementsAre(PixelRect{0, 0, 650, 433}));
}

TEST_F(Rendering, WhatMovesFarIsPaintedWithoutTheCornersBetween) {
    const auto area = [](const std::vector<PixelRect>& rects) {
        double sum = 0;
        for (const PixelRect& rect : rects) sum += rect.area();
        return sum;
    };
    // Overlapping rectangles would have the same pixels painted twice, and their summed areas
    // would no longer be the area covered.
    const auto overlap = [](const std::vector<PixelRect>& rects) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].intersected(rects[j]).isEmpty()) return true;
            }
        }
        return false;
    };
    // With its border the box takes 62 by 42. After the leap to (150, 130) the two places share x
    // 149 to 161 and y 129 to 141, hence 12 * 12 taken off once. The step joins 100 to 165, and
    // two pixels of border make 67.
    const struct {
        double x, y;
        double painted;
    } cases[] = {
        {105, 100, 67 * 42},                // a step: the two places are painted as one
        {150, 130, 2 * 62 * 42 - 12 * 12},  // a leap: both places, and not the corners between
        {400, 300, 2 * 62 * 42},            // apart: two places
    };
    for (const auto& c : cases) {
        // Back to the start and painted there, so each case measures a single move from the same
        // place.
        box.setPosition(100, 100);
        paint();
        box.setPosition(c.x, c.y);
        const std::vector<PixelRect> rects = paint();
        EXPECT_DOUBLE_EQ(area(rects), c.painted) << c.x;
        EXPECT_FALSE(overlap(rects)) << c.x;
    }
}

TEST_F(Rendering, WhereEachImageCostsMuchBesidesItsPixelsALeapIsPaintedAsOne) {
    CountingImages images(host.runtime().ports().images, true);
    // The rectangle around both places has 112 * 72 = 8064 pixels, about 1.59 times the 5064 that
    // the places themselves cover, which is just within 1.6.
    images.allowance = 1.6;
    Renderer renderer(images);
    renderer.paint(host.stage(), *canvas);
    box.setPosition(150, 130);
    EXPECT_THAT(renderer.paint(host.stage(), *canvas), ElementsAre(PixelRect{99, 99, 112, 72}));
}

TEST_F(Rendering, PaintingChangesLeavesTheSamePictureAsPaintingAfresh) {
    Clip& toys = show(
        "<circle data-name='a' r='40' fill='#f00' opacity='.6'/><rect data-name='b' width='90' height='50' "
        "fill='#0f0'/>"
        "<text data-name='c' font-size='30' fill='#fff'>Vœux</text><rect data-name='hole' width='150' height='150' "
        "rx='40'/>"
        "<g data-name='d' data-mask='hole'><circle r='70' fill='#00f' data-loop='1: x=0; 9: x=40'/></g>");
    // The fixed seed replays the same rounds on each run, so a failure can be found again by its
    // round number.
    Random random(3);
    const auto upTo = [&](double limit) { return random.next() * limit; };
    for (int round = 0; round < 150; ++round) {
        const auto toy = toys.children()[static_cast<std::size_t>(upTo(5))];
        // Draws 0 to 6: the five listed changes get one share each and moving gets two. Alpha is
        // drawn up to 1.5, so values above full opacity are tried too.
        switch (static_cast<int>(upTo(7))) {
            case 0: toy->setVisible(!toy->visible()); break;
            case 1: toy->setRotation(upTo(360)); break;
            case 2: toys.addChild(toy); break;
            case 3: toy->setFilters({.glow = GlowFilter{0xFFFFFF, upTo(1), 5, 5, upTo(4)}}); break;
            case 4: toy->setAlpha(upTo(1.5)); break;
            default: toy->setPosition(upTo(200), upTo(200));
        }
        host.run();
        paint();
        // Ten rounds of patches pile up before a comparison, so that what an early one left wrong
        // has time to show. The full repaint after it gives the next ten a fresh start.
        if (round % 10 != 9) continue;
        const Pixels patched = canvas->readPixels();
        host.runtime().repaintAll();
        paint();
        ASSERT_TRUE(PixelGaps(patched, canvas->readPixels()).areNegligible()) << "round " << round;
    }
}

TEST_F(Rendering, AChangeHiddenBeneathSomethingOpaqueThatStaysIsNotPainted) {
    Clip& card =
        show("<g data-name='card'><rect x='300' y='200' width='200' height='120' rx='12' fill='#2b6fc4'/></g>");
    DisplayObject& face = card.child("card");
    const auto painted = [&](double glowAlpha, double cardAlpha) {
        // The card is painted with its full glow first, so that the second painting has only the
        // halving of the glow as its change.
        face.setAlpha(cardAlpha);
        face.setFilters({.glow = GlowFilter{0xFFFFFF, glowAlpha, 8, 8, 2}});
        paint();
        face.setFilters({.glow = GlowFilter{0xFFFFFF, glowAlpha / 2, 8, 8, 2}});
        const std::vector<PixelRect> rects = paint();
        double area = 0;
        for (const PixelRect& rect : rects) area += rect.area();
        // (400, 260) is the centre of the card, which runs from 300 to 500 and from 200 to 320.
        const bool middlePainted = std::any_of(rects.begin(), rects.end(), [](const PixelRect& rect) {
            return !rect.intersected({400, 260, 1, 1}).isEmpty();
        });
        const Pixels patched = canvas->readPixels();
        host.runtime().repaintAll();
        paint();
        EXPECT_EQ(patched.values, canvas->readPixels().values) << "the picture is the same as one painted afresh";
        return std::pair{area, middlePainted};
    };
    // The halo pulses behind the card: only the ring around its middle is painted again.
    const auto [behindOpaque, middleOfOpaque] = painted(1, 1);
    EXPECT_FALSE(middleOfOpaque);
    // Behind a translucent card the halo shows through, and all of it is painted again.
    const auto [behindTranslucent, middleOfTranslucent] = painted(1, 0.6);
    EXPECT_TRUE(middleOfTranslucent);
    EXPECT_LT(behindOpaque, behindTranslucent / 2);
}

TEST_F(Rendering, ADrawingIsRasterisedOnceToMoveAndNeverToTurn) {
    CountingImages images(host.runtime().ports().images, false);
    Renderer renderer(images);
    for (int step = 0; step < 20; ++step) {
        // Ten steps only move the box, to fractions of a pixel such as 3.3 as well, and ten more
        // turn it too. The image from the first painting has to serve them all.
        box.setX(step * 3.3);
        box.setRotation(step < 10 ? 0 : step);
        renderer.paint(host.stage(), *canvas);
    }
    EXPECT_EQ(images.made, 1) << "the box's image; the backdrop is filled";
}

TEST_F(Rendering, WhereBlendingIsFasterABroadFlatAreaIsFilledOnlyUntilItsImageIsMade) {
    // Keeps the fixture's own drawings out of the counts.
    clip.setVisible(false);
    show(
        "<g data-name='back'><rect width='650' height='433' fill='#234'/></g>"
        "<g data-name='front'><rect x='20' y='20' width='600' height='380' fill='#456'/></g>"
        "<g data-name='card'><rect x='100' y='100' width='60' height='40' fill='#c00'/></g>");
    CountingImages images(host.runtime().ports().images, true);
    Renderer renderer(images);
    std::vector<std::size_t> made;
    std::vector<Pixels> pictures;
    for (int painting = 0; painting < 4; ++painting) {
        // Without this, the second painting would find nothing changed and have nothing to do.
        renderer.forgetCanvas();
        renderer.paint(host.stage(), *canvas);
        made.push_back(images.made);
        pictures.push_back(canvas->readPixels());
    }
    // The card needs its image at once. The two backdrops, broad and flat, are filled from their vectors while they
    // wait for their images: one a painting, in those that made no other.
    EXPECT_THAT(made, ElementsAre(1, 2, 3, 3));
    for (const Pixels& picture : pictures) {
        EXPECT_EQ(pictures.front().values, picture.values) << "filled or blended, they look alike";
    }
}

TEST_F(Rendering, AnUpcomingObjectHasItsImagesMadeAheadOneAFrameAndNoneOnceOnShow) {
    const auto library = host.loadLibrary(
        "<svg><symbol id='next'>"
        "<g data-name='card'><rect width='80' height='60' rx='8' fill='#2b6fc4'/></g>"
        "<g data-name='dot' transform='translate(40 30)'><circle r='20' fill='#fc0'/></g>"
        "<g data-name='away' transform='translate(900 0)'><circle r='30' fill='#fc0'/></g>"
        "</symbol></svg>");
    const auto upcoming = host.runtime().symbols().instantiate(library.find("next"));
    // Shifted by 200, the away circle stands at x = 1100, outside the stage's 650, while the card
    // and the dot fall on it.
    upcoming->setMatrix(Matrix::translation(200, 150));
    CountingImages images(host.runtime().ports().images, false);
    Renderer renderer(images);
    renderer.paint(host.stage(), *canvas);
    std::vector<std::size_t> made;
    for (int frame = 0; frame < 4; ++frame) {
        renderer.prepare(upcoming);
        made.push_back(images.made);
    }
    // The box's image was made by the painting, whose frame has no time left. The card's and the dot's follow, one a
    // frame; what would stand off the stage waits.
    EXPECT_THAT(made, ElementsAre(1, 2, 3, 3));

    // On show, even where the dot has moved to, they serve.
    host.stage().addChild(upcoming);
    upcoming->child("dot").setX(100);
    renderer.paint(host.stage(), *canvas);
    // Null stands for nothing upcoming and makes no image, so the count of 3 also shows that the
    // moved dot was painted from the image it had.
    renderer.prepare(nullptr);
    EXPECT_EQ(images.made, 3);
    EXPECT_EQ(canvas->readPixels().values, paintedAfresh(650, 433).values);
}

/// A band that repaints a good part of the stage each time that it swaps sides, as scenery flying in does.
class BusyRendering : public Rendering {
protected:
    // The band is 300 by 200 and its two places lie side by side, so a swap touches about 120000
    // of the stage's 281450 pixels, over 40 percent.
    void swapSides() { band.setX(band.x() == 0 ? 300 : 0); }

    // The band ends at y = 200 and the card begins at 220, so the swaps themselves do not change
    // what is seen of the card.
    Clip& scene = show(
        "<g data-name='band'><rect width='300' height='200' fill='#0a6'/></g>"
        "<g data-name='card' transform='translate(360 220)'>"
        "<rect width='200' height='120' rx='12' fill='#2b6fc4'/></g>");
    DisplayObject& band = scene.child("band");
    DisplayObject& card = scene.child("card");
};

TEST_F(BusyRendering, WhileMuchOfTheStageIsRepaintedNothingIsMadeAhead) {
    const auto library = host.loadLibrary(
        "<svg><symbol id='next'><g data-name='a'><circle cx='100' cy='100' r='30' fill='#fc0'/></g>"
        "<g data-name='b'><circle cx='200' cy='100' r='30' fill='#c0f'/></g></symbol></svg>");
    const auto upcoming = host.runtime().symbols().instantiate(library.find("next"));
    CountingImages images(host.runtime().ports().images, false);
    Renderer renderer(images);
    const auto madeAhead = [&](const std::function<void()>& change) {
        // A null change stands for a frame in which nothing was painted. An empty lambda is not
        // null, so it still brings a painting.
        if (change) {
            change();
            renderer.paint(host.stage(), *canvas);
        }
        // Read after the painting, so that images made by the painting itself are left out.
        const std::size_t before = images.made;
        renderer.prepare(upcoming);
        return images.made - before;
    };
    EXPECT_EQ(madeAhead([] {}), 0U) << "painting from scratch";
    EXPECT_EQ(madeAhead([&] { swapSides(); }), 0U);
    EXPECT_EQ(madeAhead(nullptr), 1U) << "a frame without change";
    EXPECT_EQ(madeAhead([&] { box.setX(box.x() + 5); }), 1U) << "a small change";
}

TEST_F(BusyRendering, WhileMuchOfTheStageIsRepaintedNoImageIsReadBack) {
    // Behind the opaque card, a glow's pulse is painted only where the card is not known to hide it: its image must be
    // read back to tell.
    const auto pulsePaintsTheMiddle = [&](double strength) {
        // Each call has to pass another strength than the last one, or nothing would change and
        // the answer would be false for that reason alone.
        card.setFilters({.glow = GlowFilter{0xFFFFFF, 1, 8, 8, strength}});
        const std::vector<PixelRect> rects = paint();
        return std::any_of(rects.begin(), rects.end(), [](const PixelRect& r) { return r.contains({460, 280, 1, 1}); });
    };
    // Hidden for the first paintings, so that the card's image is new, and not yet read, when the
    // band next swaps sides.
    card.setVisible(false);
    paint();
    swapSides();
    paint();
    // The card comes while the band swaps sides again.
    card.setVisible(true);
    swapSides();
    // The answer is ignored: this painting shows the card and the swapped band together, and
    // serves as the busy one before the next call.
    pulsePaintsTheMiddle(2);
    EXPECT_TRUE(pulsePaintsTheMiddle(1)) << "after a painting that repainted much";
    EXPECT_FALSE(pulsePaintsTheMiddle(2)) << "after one that repainted little";

    const Pixels patched = canvas->readPixels();
    host.runtime().repaintAll();
    paint();
    EXPECT_EQ(patched.values, canvas->readPixels().values);
}

TEST_F(Rendering, AnUpcomingBroadImageIsMadeSomeRowsAFrameAndComesOutWhole) {
    const auto library = host.loadLibrary(
        "<svg><symbol id='next'>"
        "<g data-name='wall'><rect width='640' height='430' fill='#2b6fc4'/>"
        "<circle cx='320' cy='215' r='200' fill='#fc0' fill-opacity='0.5'/></g>"
        "</symbol></svg>");
    clip.setVisible(false);
    // Twice the stage each way, 1300 * 866 = 1125800 pixels, of which the wall covers 1280 by 860.
    const auto large = image(1300, 866);
    const auto upcoming = host.runtime().symbols().instantiate(library.find("next"));
    // Prepares it for so many frames, then shows it, and leaves it on show.
    const auto madeOnShowAfter = [&](int frames) {
        // Takes the object off the stage, where the previous call left it; otherwise the first
        // painting would already show it.
        upcoming->removeFromParent();
        // A new port and a new renderer for each call, so no image carries over from one to the
        // next.
        CountingImages images(host.runtime().ports().images, true);
        Renderer renderer(images);
        renderer.paint(host.stage(), *large);
        for (int frame = 0; frame < frames; ++frame) renderer.prepare(upcoming);
        host.stage().addChild(upcoming);
        // Taken just before the painting that shows the object: a difference of 1 means that its
        // image was not ready and had to be made then, 0 that preparing had finished it.
        const std::size_t before = images.made;
        renderer.paint(host.stage(), *large);
        return images.made - before;
    };
    // Over a million pixels: a frame makes only some of its rows, and the image is kept once it is whole.
    EXPECT_EQ(madeOnShowAfter(2), 1U);
    EXPECT_EQ(madeOnShowAfter(8), 0U);
    EXPECT_EQ(large->readPixels().values, paintedAfresh(1300, 866).values) << "as if made at once";
}

TEST_F(Rendering, NothingBeneathTheTopmostOpaqueImageThatHidesAChangeIsPainted) {
    Clip& cards = show(
        "<g data-name='ground'><rect width='650' height='400' fill='#234'/></g>"
        "<g data-name='middle'><rect x='50' y='40' width='550' height='350' fill='#456'/></g>"
        "<g data-name='top'><rect x='80' y='60' width='480' height='300' fill='#2b6fc4'/></g>"
        "<g data-name='dot'><circle cx='300' cy='200' r='20' fill='#fc0'/></g>");
    DisplayObject& dot = cards.child("dot");
    CountingImages images(host.runtime().ports().images, true);
    Renderer renderer(images);
    CountingCanvas counted(*canvas);
    // Until the broad areas have their images, which tell where they are opaque.
    for (int painting = 0; painting < 5; ++painting) {
        renderer.forgetCanvas();
        renderer.paint(host.stage(), counted);
    }

    const struct {
        double x, y;
        int painted;
    } cases[] = {
        {10, 0, 2},      // within the top card: the card and the dot
        {-220, 0, 3},    // across its edge: the middle card beneath them too
        {-280, 200, 3},  // across the ground's edge, where nothing hides the stage: its own colour, the ground, the dot
    };
    // The circle is drawn around (300, 200). A shift of -220 puts its centre at x = 80, on the top
    // card's left edge, and (-280, 200) puts it at (20, 400), on the ground's lower edge and left
    // of the middle card, which starts at 50.
    for (const auto& c : cases) {
        dot.setPosition(c.x, c.y);
        renderer.paint(host.stage(), counted);
        // Only this move by 2 is counted; the jump to the new place was painted before the count
        // is reset.
        dot.setX(c.x + 2);
        counted.painted = 0;
        renderer.paint(host.stage(), counted);
        EXPECT_EQ(counted.painted, c.painted) << c.x;
        const Pixels patched = canvas->readPixels();
        renderer.forgetCanvas();
        renderer.paint(host.stage(), counted);
        EXPECT_EQ(patched.values, canvas->readPixels().values) << c.x;
    }
}

TEST_F(Rendering, ADrawingKnowsTheUprightRectangleThatItPaintsOpaque) {
    // Of two opaque rectangles the larger is kept, not the box around both: 40 by 20 wins over 30
    // by 10. Under translate(5 5) scale(2), 30 by 10 becomes 60 by 20 at (5, 5). An empty Rect
    // means that nothing is known to be opaque.
    const struct {
        const char* svg;
        Rect opaque;
    } cases[] = {
        {"<rect x='10' y='20' width='300' height='100' fill='#234'/>", {10, 20, 300, 100}},
        {"<g transform='translate(5 5) scale(2)'><rect width='30' height='10' fill='#234' stroke='#fff' "
         "stroke-opacity='0.5'/></g>",
         {5, 5, 60, 20}},
        {"<rect width='30' height='10' fill='#234'/><rect y='20' width='40' height='20' fill='#456'/>",
         {0, 20, 40, 20}},
        {"<linearGradient id='sky' x2='0' y2='1'><stop offset='0' stop-color='#123'/><stop offset='1' "
         "stop-color='#456'/></linearGradient><rect width='30' height='10' fill='url(#sky)'/>",
         {0, 0, 30, 10}},
        // Nothing is known opaque of what may let some of the stage show through.
        {"<rect width='30' height='10' fill='#234' fill-opacity='0.5'/>", {}},
        {"<rect width='30' height='10' rx='3' fill='#234'/>", {}},
        {"<g transform='rotate(10)'><rect width='30' height='10' fill='#234'/></g>", {}},
        {"<g opacity='0.9'><rect width='30' height='10' fill='#234'/></g>", {}},
        {"<radialGradient id='glow'><stop offset='0' stop-color='#123'/><stop offset='1' stop-color='#456'/>"
         "</radialGradient><rect width='30' height='10' fill='url(#glow)'/>",
         {}},
    };
    for (const auto& c : cases) {
        // The shape may lie inside further groups, so the loop follows first children down to
        // something that is not a Sprite. The cast to Shape is checked before it is used.
        const DisplayObject* drawn = &show("<g data-name='it'>" + std::string(c.svg) + "</g>").child("it");
        while (const auto* group = dynamic_cast<const Sprite*>(drawn)) drawn = group->children().at(0).get();
        const auto* shape = dynamic_cast<const Shape*>(drawn);
        ASSERT_TRUE(shape && shape->drawing()) << c.svg;
        EXPECT_EQ(shape->drawing()->opaqueRect(), c.opaque) << c.svg;
    }
}

TEST_F(Rendering, ABackdropPaintedFromItsVectorsHidesWhatIsBeneathAChange) {
    // The dot covers y 80 to 120, well within the 300 rows of the sky, so the two things painted
    // are the sky and the dot.
    Clip& scene = show(
        "<g data-name='sky'><rect width='650' height='300' fill='#234'/></g>"
        "<g data-name='dot'><circle cx='300' cy='100' r='20' fill='#fc0'/></g>");
    // The sky has no image to read, yet the stage's colour and the fixture's drawings beneath it are left alone.
    EXPECT_EQ(paintedOnMoving(scene.child("dot"), false).painted, 2);
}

TEST_F(Rendering, WhereItsVectorsTellOfOnlyAPartAnImageShowsWhereElseItIsOpaque) {
    // A band of sky, and below it a hill whose curved outline tells nothing without its image.
    Clip& scene = show(
        "<g data-name='land'><rect x='20' width='600' height='40' fill='#4fa8ea'/>"
        "<rect x='20' y='40' width='600' height='380' rx='30' fill='#452'/></g>"
        "<g data-name='dot'><circle cx='300' cy='220' r='20' fill='#fc0'/></g>");
    CountingImages images(host.runtime().ports().images, true);
    Renderer renderer(images);
    CountingCanvas counted(*canvas);
    // Until the land has its image, and that has been read, a share a painting.
    for (int painting = 0; painting < 8; ++painting) {
        // The dot swings between 0 and 5 to give each painting a change to deal with above the
        // land. It ends at 5, so the later move to 3 is a change as well.
        scene.child("dot").setX(painting % 2 * 5);
        renderer.paint(host.stage(), counted);
    }
    scene.child("dot").setX(3);
    counted.painted = 0;
    renderer.paint(host.stage(), counted);
    EXPECT_EQ(counted.painted, 2) << "the land and the dot";
}

TEST_F(Rendering, AChangeAcrossTwoBackdropsIsPaintedFromEachWhereItLies) {
    // The dot spans y 220 to 380, across the horizon at 300, so neither backdrop alone hides the
    // haze behind it. The haze is the only translucent thing in the scene, so a single blend of it
    // would show in the count.
    Clip& scene = show(
        "<g data-name='haze' opacity='0.5'><rect width='650' height='433' fill='#fff'/></g>"
        "<g data-name='sky'><rect width='650' height='300' fill='#234'/></g>"
        "<g data-name='ground'><rect y='300' width='650' height='133' fill='#452'/></g>"
        "<g data-name='dot'><circle cx='300' cy='300' r='80' fill='#fc0'/></g>");
    // Above the horizon from the sky, below it from the ground: the haze beneath them is not painted.
    EXPECT_EQ(paintedOnMoving(scene.child("dot"), false).translucent, 0);
    EXPECT_EQ(canvas->readPixels().values, paintedAfresh(650, 433).values);
}

TEST_F(Rendering, TheOpaqueMiddleOfAnImageIsFoundABandAtATimeAsIfAtOnce) {
    // In the second case the upright part, 180 * 160 = 28800, beats the wide top with 280 * 80 =
    // 22400. Around the window, the left wall's 120 * 160 = 19200 beats the 16000 of the right one
    // and the 11200 of the strip above.
    const struct {
        const char* shape;
        std::vector<Rect> parts;
        double alpha;
        PixelRect interior;
    } cases[] = {
        {"a card", {{10, 20, 280, 160}}, 1, {10, 20, 280, 160}},
        {"a wide top on a narrower foot", {{10, 20, 280, 80}, {60, 100, 180, 80}}, 1, {60, 20, 180, 160}},
        {"a tab too narrow to keep", {{10, 20, 280, 150}, {140, 170, 20, 20}}, 1, {10, 20, 280, 150}},
        {"a see-through card", {{10, 20, 280, 160}}, 0.5, {}},
        {"a wall with a window in its middle, the wider side kept",
         {{10, 20, 120, 160}, {190, 20, 100, 160}, {130, 20, 60, 40}, {130, 140, 60, 40}},
         1,
         {10, 20, 120, 160}},
    };
    for (const auto& c : cases) {
        const auto picture = image(300, 200);
        picture->setTransform({});
        for (const Rect& part : c.parts)
            picture->fill(Path::rectangle(part), {{0x336699, c.alpha}}, FillRule::NON_ZERO);
        const Pixels pixels = picture->readPixels();

        OpaqueInterior atOnce;
        // A share of 1 comes first, so the search also has to resume after next to nothing; the
        // two huge shares must then bring it to its end.
        atOnce.advance(*picture, 1);
        atOnce.advance(*picture, 1e9);
        atOnce.advance(*picture, 1e9);
        EXPECT_TRUE(atOnce.isComplete()) << c.shape;
        EXPECT_EQ(atOnce.found(), c.interior) << c.shape;

        OpaqueInterior byBands;
        double grown = 0;
        while (!byBands.isComplete()) {
            // 2100 pixels are seven rows of this picture, a share into which its 200 rows do not
            // divide evenly.
            byBands.advance(*picture, 7 * 300);
            const PixelRect found = byBands.found();
            // The answer must hold at each stage on the way: it may grow but not shrink, and each
            // pixel in it has the full alpha, 0xFF in the top byte.
            EXPECT_GE(found.area(), grown) << c.shape;
            grown = found.area();
            for (int y = found.y; y < found.y + found.height; ++y) {
                for (int x = found.x; x < found.x + found.width; ++x) {
                    ASSERT_EQ(pixels.values[static_cast<std::size_t>(y * 300 + x)] >> 24, 0xFFU) << c.shape;
                }
            }
        }
        EXPECT_EQ(byBands.found(), c.interior) << c.shape;
    }
}

TEST_F(Rendering, TintAlphaAndFiltersChangeTheColours) {
    box.setTint(0x2B6FC4);
    EXPECT_EQ(colorAt(130, 120), 0x2B6FC4U);
    box.setTint(std::nullopt);
    box.setAlpha(0.5);
    // Half of the box's 0xCC over black is 0x66.
    EXPECT_EQ(colorAt(130, 120), 0x660000U);
    box.setAlpha(1);

    box.setFilters({.glow = GlowFilter{0xFFFFFF, 1, 5, 5, 4}});
    EXPECT_EQ(colorAt(130, 120), 0xCC0000U);
    // Rows 99 and 85 lie 1 and 15 pixels above the box's upper edge at 100, the one within the
    // glow's reach and the other beyond it.
    EXPECT_EQ(colorAt(130, 99), 0xFFFFFFU);
    EXPECT_EQ(colorAt(130, 85), 0U);

    box.setFilters({.blur = BlurFilter{20, 0}});
    // The blur runs sideways only. At the left edge, x = 100, about half of what is gathered is
    // red and half is black, so red comes near 0x66, while the row above the box stays black.
    EXPECT_NEAR(colorAt(100, 120) >> 16U, 0x66, 8);
    EXPECT_EQ(colorAt(130, 99), 0U);

    // The rows of five give red, green, blue and alpha in turn, with the last number of each
    // added. Red becomes 0, green takes over the red of 0xCC, blue is 16 = 0x10 and alpha stays.
    box.setFilters({.colorMatrix = ColorMatrixFilter{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 1, 0}}});
    EXPECT_EQ(colorAt(130, 120), 0x00CC10U);
}

TEST_F(Rendering, ALongLineOfTextIsDrawnToItsEnd) {
    show("<text y='300' font-size='20' fill='#fff'>" + std::string(120, 'l') + "</text>");
    int lit = 0;
    // Ten neighbouring columns are read, as a single one could fall into the gap between two
    // letters.
    for (int x = 480; x < 490; ++x) lit += colorAt(x, 295) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0);
}

TEST_F(Rendering, TheStageFitsBetweenBarsThatNothingSpillsOnto) {
    // The height allows a scale of 2 and the width more, so the stage is 1300 wide and (2000 -
    // 1300) / 2 = 350 is left on each side. The point at 1650 is then (1650 - 350) / 2 = 650 on
    // the stage.
    const Viewport wide = Viewport::fitting(2000, 866);
    EXPECT_EQ(wide.stage, (PixelRect{350, 0, 1300, 866}));
    EXPECT_EQ(wide.toStage({1650, 866}), (Point{650, 433}));

    canvas = image(850, 433);
    paint();
    // At scale 1 the bars are (850 - 650) / 2 = 100 wide. The box's left half would cover x 70 to
    // 99 of the left bar, so 99 must keep the bar's colour while 100 shows the box.
    box.setPosition(-30, 0);
    paint();
    const Pixels pixels = canvas->readPixels();
    EXPECT_EQ(pixels.values[99], pixels.values[0]);
    EXPECT_EQ(pixels.values[100], 0xFFCC0000U);
}

TEST_F(Rendering, TheCacheDropsWhatWasUnusedForLongest) {
    ImageCache cache;
    for (const unsigned key : {1U, 2U, 3U}) cache.add(key, image(1000, 100));
    // Looking an image up counts as using it, which leaves 2 as the one unused for longest. Three
    // images of 100000 pixels exceed 250000 and two do not, so just one has to go.
    cache.find(1);
    cache.shrinkTo(250000);
    EXPECT_TRUE(cache.find(1) && cache.find(3));
    EXPECT_FALSE(cache.find(2));
}

}  // namespace
}  // namespace platform

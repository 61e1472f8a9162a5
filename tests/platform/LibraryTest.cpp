/*
 * Feeds malformed and well-formed drawings to the library loader. The malformed ones must raise an
 * error that names the place and the problem. The others are painted and compared pixel by pixel
 * with the output of rsvg-convert, which must be installed for those tests. Both renderers get the
 * same shapes, cut from one drawing file, so the gaps measured come from the rendering.
 */
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "Scene.h"
#include "backends/desktop/ports/CairoCanvas.h"
#include "support/PixelGaps.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Library = Scene;

/// Each of `count` symbols holds the next, `times` over.
std::string nestedSymbols(int count, int times, const std::string& attributes = "") {
    // With count 3 and times 2, s0 holds two uses of s1, s1 two of s2 and s2 two of s3, which is
    // empty: s3 is reached 2 * 2 * 2 = 8 times. The text grows by addition while the drawing grows
    // by powers.
    std::string symbols = "<use href='#s0'/>";
    for (int i = 0; i < count; ++i) {
        symbols += "<symbol id='s" + std::to_string(i) + "'>";
        for (int k = 0; k < times; ++k) symbols += "<use href='#s" + std::to_string(i + 1) + "' " + attributes + "/>";
        symbols += "</symbol>";
    }
    return symbols + "<symbol id='s" + std::to_string(count) + "'/>";
}

TEST_F(Library, AMalformedOneIsAnErrorThatNamesTheFileAndTheElement) {
    // The content ends up in a symbol with the id "it" in library.svg, which is why a use of #it
    // contains itself and a second id "it" is a clash.
    const struct {
        std::string content;
        const char* element;
        const char* problem;
    } cases[] = {
        {"<image/>", "<image> in <symbol id=\"it\">", "no element"},
        {"<rect data-name='box' style='fill:red'/>", "<rect data-name=\"box\">", "no attribute \"style\""},
        {"<g><use href='#it'/></g>", "<symbol id=\"it\">", "contains itself"},
        {"<use href='#nowhere'/>", "<use href=\"#nowhere\">", "no element has the id"},
        {"<use href='other.svg#it'/>", "<use", "into this file"},
        {"<g id='it'/>", "<g id=\"it\">", "two elements"},
        {"<path d='M0 0L5'/>", "<path>", "expected a number"},
        {"<path d='M0 0Z 5'/>", "<path>", "expected a path command"},
        {"<path d='L5 5'/>", "<path>", "must open with M"},
        {"<circle r='1e99'/>", "<circle>", "out of range"},
        {"<circle r='5' fill='reddish'/>", "<circle>", "bad colour"},
        {"<circle r='5' fill='url(#it)'/>", "<circle>", "not a gradient"},
        {"<g transform='spin(3)'/>", "<g>", "bad transform"},
        {"<g data-frames='winter'/>", "<g>", "no frame \"winter\""},
        {"<g data-length='3' data-actions='1: play 2; 2: stop 3'/>", "<g>", "another jump"},
        {"<g data-loop='1: width=3'/>", "<g>", "only a rect"},
        {"<g data-name='list' data-mask='list'/>", "<symbol", "a mask cannot have a mask"},
        {"<text data-box='0 0 10'/>", "<text>", "expected 4"},
        {nestedSymbols(3000, 1), "<symbol", "nested too deep"},
        {nestedSymbols(12, 10), "<symbol", "too much is drawn"},
        {nestedSymbols(12, 10, "data-name='x'"), "<symbol", "too much is drawn"},
    };
    // Twelve levels of ten uses come to 10^12 uses of the last symbol, so the refusal has to come
    // before they are all expanded.
    for (const auto& c : cases) {
        EXPECT_THAT(
            [&] { show(c.content); },
            ThrowsMessage<LibraryError>(AllOf(HasSubstr("library.svg: "), HasSubstr(c.element), HasSubstr(c.problem))));
    }
}

TEST_F(Library, XmlThatIsNotWellFormedIsRefused) {
    std::string deep;
    // This is well formed, but nesting 500 deep is refused with the same type of error.
    for (int i = 0; i < 500; ++i) deep = "<g>" + deep + "</g>";
    for (const std::string& text : {std::string(), deep, std::string("<svg><g></svg>"), std::string("<svg/><svg/>"),
                                    std::string("<svg id='a' id='b'/>"), std::string("<svg>\xE9</svg>")}) {
        EXPECT_THROW(host.loadLibrary(text), XmlError);
    }
}

/// The content of a test drawing without its texts, which two renderers never set quite alike.
std::string shapesOf(const std::string& name) {
    std::istringstream file(
        velmora::desktop::readFile(VELMORA_SOURCE_DIR "/tests/platform/drawings/" + name + ".svg").value());
    std::string shapes;
    for (std::string line; std::getline(file, line);) {
        // Elements are dropped by how their line starts, so a text must open at the first column
        // and fit on one line.
        if (!line.starts_with("<text") && !line.starts_with("<svg") && !line.starts_with("</svg")) shapes += line;
    }
    return shapes;
}

Pixels referenceRendering(const std::string& name, const std::string& shapes) {
    // The process id keeps test processes that run side by side from writing to the same picture.
    const std::string png = testing::TempDir() + "velmora-" + name + std::to_string(getpid()) + ".png";
    FILE* converter = popen(("rsvg-convert -w 1300 -h 866 -o '" + png + "'").c_str(), "w");
    std::fputs(("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 650 433'>" + shapes + "</svg>").c_str(),
               converter);
    // Waits for the converter to end, so the PNG is complete before it is read.
    EXPECT_EQ(pclose(converter), 0);
    velmora::desktop::PangoText text;
    using velmora::desktop::CairoCanvas;
    const CairoCanvas image(text, CairoCanvas::Surface(cairo_image_surface_create_from_png(png.c_str())));
    std::filesystem::remove(png);
    return image.readPixels();
}

class Drawings : public Scene, public testing::WithParamInterface<std::string> {};

TEST_P(Drawings, MatchThoseOfAnotherSvgRenderer) {
    const std::string shapes = shapesOf(GetParam());
    show(shapes);
    const Pixels ours = host.paint(2).readPixels();
    const Pixels theirs = referenceRendering(GetParam(), shapes);
    // Both are 1300 by 866, the stage of 650 by 433 at scale 2.
    ASSERT_EQ(ours.values.size(), theirs.values.size());

    const PixelGaps gaps(ours, theirs);
    EXPECT_LT(gaps.visible, 50);
    EXPECT_LT(gaps.mean, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Library, Drawings, testing::Values("school-year", "level-menu", "every-feature"));

}  // namespace
}  // namespace platform

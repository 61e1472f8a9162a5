/*
 * Checks logging, string and number conversion, random ranges, device detection and statistics by
 * their results for chosen inputs, many of them at the limits. Log entries are caught by sinks
 * that are put back at the end of the test, and statistics by a page that records its calls.
 */
#include <gmock/gmock.h>

#include <array>

#include "backends/headless/host/Host.h"
#include "platform/events/PointerEvent.h"
#include "support/CapturedLog.h"
#include "util/DeviceDetector.h"
#include "util/GAStatistics.h"
#include "util/StringsUtils.h"
#include "util/utils.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Log, SpellsEachValueAndNamesObjectsByTheirRealClass) {
    CapturedLog log;
    const platform::Stage stage;
    const platform::DisplayObject* object = &stage;
    const char* nothing = nullptr;

    // object is declared as a DisplayObject but points to a Stage, and the entry must name the
    // latter. A literal nullptr and a null const char* are both spelled null.
    Log::d(object, 12, 0.25, true, nullptr, nothing, "word", std::string("été"));
    // Without arguments an entry is still made, an empty one.
    Log::d();

    EXPECT_THAT(
        log.entries,
        ElementsAre(ElementsAre("platform::Stage", "12", "0.25", "true", "null", "null", "word", "été"), IsEmpty()));
}

TEST(Log, AWarningAlsoReachesItsOwnSink) {
    const CapturedLog log;
    const CapturedLog warnings(Log::setWarningSink);
    Log::d("day", 3);
    Log::w("the tutorial has no frame", "tuto_x");
    EXPECT_THAT(warnings.entries, ElementsAre(ElementsAre("the tutorial has no frame", "tuto_x")));
    EXPECT_THAT(log.entries, ElementsAre(ElementsAre("day", "3"), ElementsAre("the tutorial has no frame", "tuto_x")));
}

TEST(StringsUtils, IdsMatchWhateverTheirCaseAndTheirFirstApostrophe) {
    const desktop::PangoText text;
    EXPECT_TRUE(StringsUtils::isEqual(text, "ÉCOLE D’ART", "école d'art"));
    // Each string has two apostrophes and only the first is evened out, so the second still tells
    // them apart.
    EXPECT_FALSE(StringsUtils::isEqual(text, "l’école d’art", "l'école d'art"));
    EXPECT_FALSE(StringsUtils::isEqual(text, "école", "ecole"));
}

TEST(StringsUtils, TurnsEscapesAndAccentsIntoPlainText) {
    // Of the escapes in the raw string only backslash n becomes a line feed; backslash t and the
    // lone backslash at the end stay as they are.
    EXPECT_EQ(StringsUtils::lineFeed(R"(a\nb\tc\n\)"), "a\nb\\tc\n\\");
    // One letter may become two: Œ gives Oe and ß gives ss. The curly apostrophe is kept.
    EXPECT_EQ(StringsUtils::decomposeUnicode("Œuvre à Noël, vœux reçus ÉÈ ß ’"), "Oeuvre a Noel, voeux recus EE ss ’");
}

TEST(Utils, OnlyFalseIsFalse) {
    for (const char* no : {"false", "FALSE", "fAlSe"}) EXPECT_FALSE(utils::stringToBoolean(no)) << no;
    // Only the whole word counts: fals and falsely are true, and so are the empty string and 0.
    for (const char* yes : {"", "no", "0", "true", "falsely", "fals"}) EXPECT_TRUE(utils::stringToBoolean(yes)) << yes;
}

TEST(Utils, WholeNumbersLoseTheirFractionAndNonsenseIsZero) {
    // Fractions are cut towards zero, so -3.7 gives -3 and not -4; 1e999, too large for a double,
    // gives 0.
    const std::pair<const char*, int> cases[] = {{"12.9", 12}, {"-3.7", -3}, {"", 0}, {"douze", 0}, {"1e999", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(utils::stringToInt(text), number) << text;
}

TEST(Utils, TheEndsOfARandomRangeComeHalfAsOften) {
    // The fixed seed repeats the same draws on each run, so the tolerances below do not fail by
    // chance.
    platform::Random random(7);
    std::array<int, 3> counts{};
    // Adding 1 turns the results -1, 0 and 1 into the indexes 0, 1 and 2; at throws if a draw
    // leaves the range.
    for (int draw = 0; draw < 4000; ++draw) ++counts.at(utils::randomIntBetween(random, -1, 1) + 1);

    // An even spread from -1 to 1, once rounded, leaves a quarter at each end and half in the
    // middle: 1000, 2000 and 1000 of the 4000 draws.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[1], 2000, 100);
    EXPECT_NEAR(counts[2], 1000, 100);
    EXPECT_EQ(utils::randomIntBetween(random, 3, 3), 3);
}

TEST(DeviceDetector, PhonesPressOnTheWayDown) {
    using platform::PointerEvent;
    // Android must be told from plain Linux although its system string holds both words, and the 5
    // of iPhone5,2 stays in the device name.
    const struct {
        std::string_view system, device, event;
    } cases[] = {
        {"iPhone OS iPhone5,2", "iphone5", PointerEvent::DOWN},
        {"iPhone", "iphone", PointerEvent::DOWN},
        {"Linux Android 9", "linux android 9", PointerEvent::DOWN},
        {"Mac OS X", "mac os", PointerEvent::CLICK},
        {"Windows 11", "windows", PointerEvent::CLICK},
        {"Linux", "linux", PointerEvent::CLICK},
    };
    const desktop::PangoText text;
    for (const auto& c : cases) {
        const DeviceDetector detector(text, c.system);
        EXPECT_EQ(detector.currentDevice(), c.device);
        EXPECT_EQ(detector.eventToListen(), c.event) << c.system;
    }
}

TEST(GAStatistics, TellsThePageOfTheLastLevelLaunched) {
    headless::RecordedPage page;
    GAStatistics statistics(page);

    statistics.setData("Telisse", 2);
    statistics.sendStatistics(true);
    statistics.setData("Kolan", 1);
    statistics.sendStatistics(false);
    // There is no name for level 4: ERROR is sent in its place, and the call still goes out.
    statistics.setData("Durmo", 4);
    statistics.sendStatistics(false);

    EXPECT_THAT(page.calls, ElementsAre(ElementsAre("sendResult", "Telisse", "Niveau Moyen", "Victoire"),
                                        ElementsAre("sendResult", "Kolan", "Niveau Débutant", "Défaite"),
                                        ElementsAre("sendResult", "Durmo", "ERROR", "Défaite")));
}

}  // namespace
}  // namespace velmora

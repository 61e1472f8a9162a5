/*
 * Tests the assets loader on a file port that holds each request until the test answers it, so the
 * test decides the order of arrivals and failures. The fixture delivers the manifest in its
 * constructor and collects completions, failures and the waiter's calls as words in heard. A test
 * starts loads, answers them with deliver or lose, which also run one tick so that the runtime
 * passes the answer on, and compares the words. takeHeard empties the list as well, so the next
 * comparison sees only what came later.
 */
#include <gmock/gmock.h>

#include "backends/headless/host/Host.h"
#include "content/AssetsLoader.h"
#include "content/ContentError.h"
#include "support/CapturedLog.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Only the exact word true makes an item required: music with True and click with 1 are loaded
// among the delayed ones. The item decor has a symbol but no source, so loadAll asks for no file
// on its behalf.
constexpr char MANIFEST[] = R"(<assets bytesTotal="3204740302" key="123456789012345">
    <item id="music" required="True" source="assets/music.mp3"/>
    <item id="decor" required="true" symbol="b"/>
    <item id="first" required="true" symbol="a" source="assets/gui.svg"/>
    <item id="second" required="true" symbol="b" source="assets/gui.svg"/>
    <item id="absent" required="true" symbol="z" source="assets/gui.svg"/>
    <item id="table" required="true" source="assets/table.xml"/>
    <item id="jingle" source="assets/music.mp3"/>
    <item id="click" required="1" source="assets/click.mp3"/>
</assets>)";
// There is no symbol z, which the item absent asks for.
constexpr char LIBRARY[] = R"(<svg><symbol id="a"><rect width="1" height="1"/></symbol>
                                   <symbol id="b"><rect width="2" height="2"/></symbol></svg>)";

/// Files that arrive when the test says so.
struct SlowFiles final : platform::FilePort {
    void read(const std::string& path, platform::LoadCallbacks callbacks) override {
        requested.push_back(path);
        // A second request for the same path replaces the callbacks of the first, so an answer
        // goes to the latest one.
        pending[path] = std::move(callbacks);
    }

    std::vector<std::string> requested;
    std::map<std::string, platform::LoadCallbacks> pending;
};

struct AssetsLoaderTest : testing::Test {
    AssetsLoaderTest() {
        assets->addEventListener(platform::Event::COMPLETE, onComplete);
        assets->addEventListener(LoadFailureEvent::FAILED, onFailed);
        // The loader asks for its manifest on construction, so the request is already pending
        // here. Its completion and its path are then cleared away, and tests start with empty
        // lists.
        deliver("xml/assets.xml", MANIFEST);
        EXPECT_THAT(takeHeard(), ElementsAre("complete"));
        files.requested.clear();
    }

    platform::Ports ports() {
        const platform::Ports& p = host.runtime().ports();
        // Everything comes from the headless host except the files.
        return {p.window, p.images, p.text, p.xml, files, p.audio, p.page, p.webSocial, p.mobileSocial};
    }

    void tick() { runtime.tick(runtime.scheduler().now() + 16); }
    void deliver(const std::string& path, const std::string& bytes) {
        files.pending.at(path).complete(bytes);
        tick();
    }
    void lose(const std::string& path) {
        files.pending.at(path).failure("not found");
        tick();
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // ports() draws on host and files, so both have to be constructed before runtime, and assets
    // needs runtime in turn. Moving these members would break the set-up.
    headless::Host host;
    SlowFiles files;
    platform::Runtime runtime{ports(), 1};
    std::optional<AssetsLoader> assets{runtime};
    std::vector<std::string> heard;
    platform::Listener onComplete{[this] { heard.emplace_back("complete"); }};
    platform::Listener onFailed{[this](platform::Event& event) {
        const LoadFailure& failure = event.as<LoadFailureEvent>().failure;
        heard.push_back((failure.required ? "required " : "delayed ") + failure.source);
    }};
    std::shared_ptr<LoadWaiter> waiter = std::make_shared<LoadWaiter>(LoadWaiter{
        [this] { heard.emplace_back("mine"); }, [this](const LoadFailure&) { heard.emplace_back("mine failed"); }});
};

TEST_F(AssetsLoaderTest, LoadsEachFileOnceAndRequiredOnesFirst) {
    EXPECT_EQ(assets->facebookKey(), "123456789012345");
    // 3204740302 is beyond 2147483647, the largest signed 32-bit integer, so the total must not
    // pass through one.
    EXPECT_EQ(assets->bytesTotal(), 3204740302.0);

    assets->loadAll();
    // Three items share gui.svg and two share music.mp3, yet each file is asked for once. The
    // required gui.svg and table.xml go ahead of music.mp3, although music stands first in the
    // manifest.
    EXPECT_THAT(files.requested, ElementsAre("gui.svg", "table.xml", "music.mp3", "click.mp3"));
    EXPECT_THAT(takeHeard(), ElementsAre("complete", "complete")) << "one for each further item of the library";

    const CapturedLog log;
    deliver("gui.svg", LIBRARY);
    deliver("music.mp3", "la");
    EXPECT_EQ(assets->getSymbol("first"), runtime.symbols().find("a"));
    EXPECT_EQ(assets->getSymbol("second"), runtime.symbols().find("b"));
    // A symbol that the library lacks gives null and a log entry, while the other items of the
    // same file stay usable.
    EXPECT_EQ(assets->getSymbol("absent"), nullptr);
    EXPECT_THAT(log.text(), HasSubstr("asset symbol error assets/gui.svg absent"));
    EXPECT_NE(assets->getSound("jingle"), nullptr);
    EXPECT_EQ(assets->getAssetUrl("jingle"), "assets/music.mp3");

    // A symbol is not given out as XML, decor was never loaded, and table.xml has not arrived yet.
    // The get methods answer with an empty result, whereas requireXml throws.
    EXPECT_EQ(assets->getXml("first"), nullptr);
    EXPECT_EQ(assets->getAsset("decor"), nullptr);
    EXPECT_EQ(assets->getAssetUrl("table"), std::nullopt);
    EXPECT_THROW(assets->requireXml("table"), ContentError);
}

TEST_F(AssetsLoaderTest, CompletesAfterEveryLoadThatEndsWithNoRequiredOnePending) {
    assets->loadAll();
    takeHeard();

    // table.xml is required and still pending, so these two arrivals complete nothing. Later
    // click.mp3 completes again on its own, as no required load is left.
    deliver("music.mp3", "la");
    deliver("gui.svg", LIBRARY);
    EXPECT_THAT(heard, IsEmpty());
    deliver("table.xml", "<table/>");
    EXPECT_THAT(takeHeard(), ElementsAre("complete"));
    deliver("click.mp3", "tic");
    EXPECT_THAT(takeHeard(), ElementsAre("complete"));
}

TEST_F(AssetsLoaderTest, ACompletionThatWasDueIsNotTakenForThatOfALaterLoad) {
    assets->loadDelayed();
    // Answering without a tick leaves the completion due but not yet sent when loadXML begins. The
    // tick that follows must then stay silent, because level.xml is now pending.
    files.pending.at("click.mp3").complete("tic");
    runtime.loader().deliver();
    assets->loadXML("assets/level.xml", "level");
    tick();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AssetsLoaderTest, ASourceAlreadyInServesANewIdAtOnce) {
    assets->loadItem("first", "assets/gui.svg", true);
    deliver("gui.svg", LIBRARY);
    takeHeard();

    // The manifest gives decor the symbol b, and the call supplies the source. As the file is
    // already in, the waiter and then the completion are heard before loadItem returns, with no
    // tick.
    assets->loadItem("decor", "assets/gui.svg", true, false, waiter);
    EXPECT_EQ(assets->getSymbol("decor"), runtime.symbols().find("b"));
    EXPECT_THAT(heard, ElementsAre("mine", "complete"));
    EXPECT_THAT(files.requested, ElementsAre("gui.svg"));
}

TEST_F(AssetsLoaderTest, ScriptsAndForcedItemsAreReadAfresh) {
    for (const std::string version : {"old", "new"}) {
        assets->loadXML("assets/level.xml", "level");
        deliver("level.xml", "<" + version + "/>");
        // The second true forces a new read, which loadXML does unasked. In the second round both
        // ids must give the new root element, not the old one.
        assets->loadItem("table", "assets/table.xml", true, true);
        deliver("table.xml", "<" + version + "/>");
        EXPECT_EQ(assets->requireXml("level").name, version);
        EXPECT_EQ(assets->requireXml("table").name, version);
    }
}

TEST_F(AssetsLoaderTest, AFailedLoadIsReportedHoldsNothingUpAndCanBeTriedAgain) {
    // The file is missing, is not well-formed XML, or parses but holds an element that no symbol
    // can be made from.
    const std::function<void()> faults[] = {
        [&] { lose("decor.svg"); },
        [&] { deliver("decor.svg", "<svg><unclosed></svg>"); },
        [&] { deliver("decor.svg", R"(<svg><symbol id="b"><blink/></symbol></svg>)"); },
    };
    for (const auto& fault : faults) {
        const CapturedLog log;
        assets->loadItem("decor", "assets/decor.svg", true, false, waiter);
        fault();
        // The waiter hears of the failure before the listeners do, and no completion follows.
        EXPECT_THAT(takeHeard(), ElementsAre("mine failed", "required assets/decor.svg"));
        EXPECT_THAT(log.text(), HasSubstr("asset error assets/decor.svg"));
        EXPECT_EQ(assets->getAsset("decor"), nullptr);
    }

    // The same id and source load normally after three failures, so a failed source must not be
    // remembered as loaded or pending.
    assets->loadItem("decor", "assets/decor.svg", true, false, waiter);
    deliver("decor.svg", LIBRARY);
    EXPECT_THAT(takeHeard(), ElementsAre("mine", "complete"));
}

TEST_F(AssetsLoaderTest, NoWaiterIsLeftWaiting) {
    // This source is turned down on the spot: the waiter is told without any answer from the
    // files, and no failure event is sent.
    assets->loadItem("decor", "assets/decor.png", true, false, waiter);
    EXPECT_THAT(takeHeard(), ElementsAre("mine failed"));

    assets->loadItem("music", "assets/music.mp3", false);
    // The item jingle joins the load that music began, so its waiter has to be told when that
    // shared load fails. The event is still sent only once.
    assets->loadItem("jingle", "assets/music.mp3", false, false, waiter);
    lose("music.mp3");
    EXPECT_THAT(takeHeard(), ElementsAre("mine failed", "delayed assets/music.mp3"));
}

TEST_F(AssetsLoaderTest, ALoadBegunByAWaiterHoldsTheCompletionBack) {
    // The waiter is called before the completion is sent, so a required load that it begins still
    // counts and puts the completion off until decor.svg is in.
    waiter->loaded = [&] { assets->loadItem("decor", "assets/decor.svg", true); };
    assets->loadXML("assets/level.xml", "level", waiter);
    deliver("level.xml", "<level/>");
    EXPECT_THAT(heard, IsEmpty());
    deliver("decor.svg", LIBRARY);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(AssetsLoaderTest, PassesProgressOnAndAddsItUpUntilTheCompletion) {
    std::vector<double> shares;
    const platform::Listener onProgress([&](platform::Event& event) {
        shares.push_back(event.as<ProgressEvent>().bytesLoaded / event.as<ProgressEvent>().bytesTotal);
    });
    assets->addEventListener(ProgressEvent::PROGRESS, onProgress);
    assets->loadDelayed();

    // The shares are passed on file by file: 100/400, 10/20 and 300/400. The sum keeps only the
    // latest count of each file, so it is 300 + 10 = 310 and not 410.
    files.pending.at("music.mp3").progress(100, 400);
    files.pending.at("click.mp3").progress(10, 20);
    files.pending.at("music.mp3").progress(300, 400);
    tick();
    EXPECT_THAT(shares, ElementsAre(0.25, 0.5, 0.75));
    EXPECT_EQ(assets->bytesLoaded(), 310);

    deliver("click.mp3", "tic");
    // The completion sets the sum back to 0 even though music.mp3 is still on its way.
    EXPECT_EQ(assets->bytesLoaded(), 0);
}

TEST_F(AssetsLoaderTest, NothingIsCalledOnceItHasGone) {
    assets->loadXML("assets/level.xml", "level", waiter);
    assets->loadXML("assets/other.xml", "other", waiter);
    // This drops the test's only reference, and the loader's must not keep the waiter alive.
    // other.xml is still pending when level.xml arrives, so no completion is due either.
    waiter.reset();
    deliver("level.xml", "<level/>");
    // The callbacks for other.xml are still held by the file port and must do nothing once the
    // loader is destroyed.
    assets.reset();
    deliver("other.xml", "<level/>");
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace velmora

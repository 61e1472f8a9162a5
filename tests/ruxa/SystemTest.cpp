/*
 * Checks how systems are registered, when they process, and how interval systems count time. The
 * two local systems record their hooks as text, so one string comparison covers both which hooks
 * ran and in what order.
 */
#include <gmock/gmock.h>

#include <string>

#include "ruxa/IntervalEntitySystem.h"
#include "ruxa/Probes.h"

namespace ruxa::test {
namespace {

/// Writes a letter for each hook that runs.
class Tracer final : public Probe {
public:
    Tracer() : Probe(aspect<Position>()) {}
    void initialize() override { trace += 'i'; }

    std::string trace;

private:
    void begin() override { trace += '('; }
    // Two members write "ee", so the trace also tells how many were handed over.
    void processEntities(std::span<Entity* const> members) override { trace.append(members.size(), 'e'); }
    void end() override { trace += ')'; }
};

class Ticker final : public IntervalEntitySystem {
public:
    explicit Ticker(int interval) : IntervalEntitySystem(interval) {}

    /// One character a frame: 'x' when the system ran.
    std::string run(std::initializer_list<int> deltas) {
        frames_.clear();
        for (const int delta : deltas) {
            // The dot must be there before process(), as begin() overwrites the last character
            // when the system runs.
            frames_ += '.';
            world().setDelta(delta);
            process();
        }
        return frames_;
    }

private:
    void begin() override { frames_.back() = 'x'; }

    std::string frames_;
};

TEST(Systems, AreRegisteredOnceAndFoundByTheirExactClass) {
    World world;
    SystemManager& systems = world.getSystemManager();
    const auto tracer = std::make_shared<Tracer>();
    EXPECT_EQ(systems.setSystem(tracer), tracer.get());
    // The same instance is refused with null and not initialized again, so its trace stays "i".
    EXPECT_EQ(systems.setSystem(tracer), nullptr);
    EXPECT_EQ(tracer->trace, "i");
    EXPECT_EQ(systems.getSystem<Probe>(), nullptr);

    const Tracer& second = systems.emplaceSystem<Tracer>();
    EXPECT_EQ(second.getId(), 1);
    // A second instance of the class gets its own id and takes over the lookup.
    EXPECT_EQ(systems.getSystem<Tracer>(), &second);
}

TEST(Systems, ProcessOnlyWhileTheyHaveMembers) {
    World world;
    Tracer& tracer = world.getSystemManager().emplaceSystem<Tracer>();
    // Without members not even begin() and end() run, so this call and the last one leave no
    // parentheses.
    tracer.process();
    spawn<Position>(world);
    spawn<Position>(world);
    world.loopStart();
    tracer.process();
    world.deleteEntities(0);
    world.loopStart();
    tracer.process();
    EXPECT_EQ(tracer.trace, "i(ee)");
}

TEST(IntervalSystems, RunOnceAFrameAtMostAndCarryTheSurplus) {
    World world;
    Ticker& ticker = world.getSystemManager().emplaceSystem<Ticker>(2000);
    EXPECT_EQ(ticker.run({1999, 1}), ".x");
    // 12000 ms are worth six runs. The surplus grows by 1000 in each of the four long frames to
    // 4000, and two frames of 0 ms use it up.
    EXPECT_EQ(ticker.run({3000, 3000, 3000, 3000, 0, 0, 0}), "xxxxxx.");
}

TEST(IntervalSystems, BuildNoBacklogWhileStoppedOrWithoutLength) {
    World world;
    Ticker& ticker = world.getSystemManager().emplaceSystem<Ticker>(100);
    ticker.stop();
    // Time that passes while stopped is not counted, or the frame of 0 ms after resume() would
    // run.
    EXPECT_EQ(ticker.run({100, 100, 100}), "...");
    ticker.resume();
    EXPECT_EQ(ticker.run({0, 100}), ".x");

    ticker.setInterval(0);
    // An interval of 0 runs each frame, even one of 0 ms. The 500 ms are not saved up either:
    // afterwards 50 ms are too few and 100 are needed.
    EXPECT_EQ(ticker.run({500, 0}), "xx");
    ticker.setInterval(100);
    EXPECT_EQ(ticker.run({50, 50}), ".x");
}

}  // namespace
}  // namespace ruxa::test

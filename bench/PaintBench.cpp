// What painting a frame of the school year costs, in full-window blends measured in the same run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "Measure.h"
#include "platform/display/Clip.h"
#include "util/Tweening.h"

namespace velmora::bench {
namespace {

using platform::Clip;

/// The real game in its second week, with the game's own frames stopped so that the benchmark decides what moves.
struct SchoolYear {
    SchoolYear() {
        launchLevel(game, 0);
        while (game.state().day.value_or(0) < 10 || game.topState() != "INGAME") {
            closeWindow(game);
            game.run(3);
        }
        game.run(2);
        game.runtime().tweener().advance(1000);
        game.paint(SCALE);
    }

    template <class Change>
    void measure(benchmark::State& state, Change change) {
        platform::Runtime& runtime = game.runtime();
        const auto window = runtime.ports().images.createImage(game.paint(SCALE).width(), game.paint(SCALE).height());
        runtime.repaintAll();
        runtime.paint(*window);

        int frame = 0;
        double pixels = 0;
        const double total = millisecondsOf([&] {
            for ([[maybe_unused]] auto iteration : state) {
                change(++frame);
                for (const platform::PixelRect& rect : runtime.paint(*window)) pixels += rect.area();
            }
        });
        const double blend = blendMilliseconds(game);
        state.counters["blends"] = total / frame / blend;
        state.counters["blend_ms"] = blend;
        state.counters["pixels"] = pixels / frame;
    }

    Clip& box(std::size_t category) {
        return dynamic_cast<Clip&>(*game.stage().child<platform::Sprite>("hudLayer").children().at(category));
    }

    headless::Driver game;
};

/// The worst case: the gauge takes a new length on every frame, and it is in the very box that glows.
void gaugeInGlowingBox(benchmark::State& state) {
    SchoolYear year;
    platform::Tweener& tweener = year.game.runtime().tweener();
    Clip& box = year.box(1);
    Tweening(tweener).tweenTo(box);
    year.measure(state, [&](int frame) {
        box.child<Clip>("completion").gotoAndStop(frame % 101 + 1);
        tweener.advance(headless::Host::FRAME_MS);
    });
}
BENCHMARK(gaugeInGlowingBox)->Unit(benchmark::kMillisecond);

void allSceneryMoving(benchmark::State& state) {
    SchoolYear year;
    const auto& decor = dynamic_cast<Clip&>(*year.game.stage().child<platform::Sprite>("gameLayer").children().at(0));
    year.measure(state, [&](int frame) {
        const double step = 3 * std::cos(frame / 5.0);
        for (const char* name : {"skyline", "objet1", "objet2", "objet3", "objet4", "objet5", "mot", "perso"}) {
            platform::DisplayObject& part = decor.child(name);
            part.setPosition(part.x() + step, part.y() + step);
        }
    });
}
BENCHMARK(allSceneryMoving)->Unit(benchmark::kMillisecond);

void noChange(benchmark::State& state) {
    SchoolYear().measure(state, [](int) {});
}
BENCHMARK(noChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

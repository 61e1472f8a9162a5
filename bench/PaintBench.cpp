// What painting a frame of the school year costs: in full-window blends measured in the same run, and in the pixels
// that its figures and images cover, counted in whole windows, which no other load on the machine can change.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CountingCanvas.h"
#include "Measure.h"
#include "platform/display/Clip.h"
#include "platform/render/Renderer.h"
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

    /// Paints with a renderer of its own, whose images count what is painted on them.
    template <class Change>
    void measure(benchmark::State& state, Change change) {
        platform::Runtime& runtime = game.runtime();
        CountingImages images(runtime.ports().images);
        platform::Renderer renderer(images);
        const platform::Canvas& screen = game.paint(SCALE);
        const auto window = images.createImage(screen.width(), screen.height());
        renderer.paint(game.stage(), *window);
        images.covered = 0;

        int frame = 0;
        double pixels = 0;
        double total = 0;
        for ([[maybe_unused]] auto iteration : state) {
            change(++frame);
            total += millisecondsOf([&] {
                for (const platform::PixelRect& rect : renderer.paint(game.stage(), *window)) pixels += rect.area();
                renderer.prepare(game.stage().upcoming());
            });
        }
        const double blend = blendMilliseconds(game);
        state.counters["blends"] = total / frame / blend;
        state.counters["blend_ms"] = blend;
        state.counters["pixels"] = pixels / frame;
        state.counters["covered"] = images.covered / frame / (window->width() * window->height());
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

/// The game running its own frames while the player changes activity every 2.5 s, as on the phone: boxes open and
/// close, scenes change, scenery flies in, and the student lives between.
void restlessYear(benchmark::State& state) {
    SchoolYear year;
    headless::Driver& game = year.game;
    const auto boxOf = [&](const std::string& label) -> std::optional<platform::Point> {
        const auto objects = game.tree();
        const auto caption = std::find_if(objects.begin(), objects.end(), [&](const headless::TreeObject& object) {
            return object.path.starts_with("hudLayer") && object.text && object.text->content == label;
        });
        if (caption == objects.end()) return std::nullopt;
        const std::string button = caption->path.substr(0, caption->path.rfind('/')) + "/button";
        const auto box = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.path == button; });
        return box == objects.end() ? std::nullopt : box->press;
    };
    std::vector<std::pair<std::string, std::string>> choices;  // category, activity
    for (const auto& activity : game.state().activities) {
        if (activity.available && !activity.hidden) choices.emplace_back(activity.category, activity.name);
    }
    constexpr int CHANGE_EVERY = 150;
    constexpr int BOXES_SLIDE = 24;
    std::size_t turn = 0;
    year.measure(state, [&](int frame) {
        const auto& [category, activity] = choices[turn % choices.size()];
        if (frame % CHANGE_EVERY == 0 || frame % CHANGE_EVERY == BOXES_SLIDE) {
            if (const auto box = boxOf(frame % CHANGE_EVERY == 0 ? category : activity)) game.tap(*box);
            if (frame % CHANGE_EVERY == BOXES_SLIDE) ++turn;
        }
        closeWindow(game);
        game.run();
    });
}
BENCHMARK(restlessYear)->Unit(benchmark::kMillisecond)->Iterations(3000);

void noChange(benchmark::State& state) {
    SchoolYear().measure(state, [](int) {});
}
BENCHMARK(noChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

// What a decor costs: reading its library, and the frame in which one of its scenes first appears.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "Measure.h"
#include "platform/display/Clip.h"

namespace velmora::bench {
namespace {

using headless::Host;

constexpr int SCENES = 23;
constexpr std::array PERSONAS{"telisse", "torvin", "sivane", "durmo", "navelle", "ricamo", "liraine", "kolan"};

std::shared_ptr<platform::Clip> loadDecor(Host& host, const std::string& persona) {
    const auto file = headless::shippedAssets() / ("gfx/gfx_" + persona + ".svg");
    return host.runtime().symbols().instantiate(host.loadLibraryFile(file).find("decor_" + persona));
}

void decorLoading(benchmark::State& state) {
    Host host;
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(loadDecor(host, "durmo"));
}
BENCHMARK(decorLoading)->Unit(benchmark::kMillisecond);

/// Each round has a new host, so that none of the scene's images is in the cache.
void sceneFirstAppearance(benchmark::State& state) {
    const std::string persona = PERSONAS.at(static_cast<std::size_t>(state.range(0)));
    const int scene = static_cast<int>(state.range(1));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        auto decor = loadDecor(*host, persona);
        host->stage().addChild(decor);
        decor->gotoAndStop(scene % SCENES + 1);
        host->paint(SCALE);
        state.ResumeTiming();

        decor->gotoAndStop(scene);
        host->paint(SCALE);

        state.PauseTiming();
        state.SetLabel(persona + " " + std::string(decor->currentLabel()));
        decor.reset();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(sceneFirstAppearance)
    ->ArgsProduct({benchmark::CreateDenseRange(0, PERSONAS.size() - 1, 1), benchmark::CreateDenseRange(1, SCENES, 1)})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

// What a decor costs: reading its library, and the frame in which one of its scenes first appears.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Measure.h"
#include "platform/display/Clip.h"

namespace velmora::bench {
namespace {

using headless::Host;

constexpr int SCENES = 23;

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
    const int scene = static_cast<int>(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        auto decor = loadDecor(*host, "durmo");
        host->stage().addChild(decor);
        decor->gotoAndStop(scene % SCENES + 1);
        host->paint(SCALE);
        state.ResumeTiming();

        decor->gotoAndStop(scene);
        host->paint(SCALE);

        state.PauseTiming();
        state.SetLabel(std::string(decor->currentLabel()));
        decor.reset();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(sceneFirstAppearance)->DenseRange(1, SCENES)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::bench

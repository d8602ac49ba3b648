// Start-up cost of the art: every drawing rasterised into its textures at the pixel size of a
// 1280x720 window, and at 1920x1080.
#include <benchmark/benchmark.h>

#include "art/art_library.h"

static void BM_RasteriseAll(benchmark::State& state) {
  const float pixelsPerUnit = static_cast<float>(state.range(0)) / 6.4f;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    ArtLibrary::RasteriseAll(
        MF_SOURCE_DATA_DIR, pixelsPerUnit, [&](const Picture& p) { bytes += p.rgba.size(); },
        nullptr);
  }
  state.counters["texture_MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_RasteriseAll)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

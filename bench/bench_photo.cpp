// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon traced from a 12-megapixel fisheye photo (4000 x 3000, the circle 1450 pixels
// across its radius): decoding the JPEG, finding the image circle, the trace itself. The target
// is the circle and the trace together within 1 s. Then the small files that would cost more
// than they are worth.
#include <benchmark/benchmark.h>

#include "photo/HorizonTrace.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoRead.h"
#include "tests/photo/HostilePhotos.h"
#include "tests/photo/SyntheticSky.h"

namespace {

const std::string& Jpeg() {
    static const std::string Bytes = [] {
        TRenderSetup Setup;
        Setup.Width = 4000, Setup.Height = 3000, Setup.Cx = 2000, Setup.Cy = 1500, Setup.R = 1450;
        return RenderSkyPhoto(Street(true), Setup);
    }();
    return Bytes;
}

const TPhotoImage& Photo() {
    static const TPhotoImage Image = DecodePhoto(Jpeg(), "bench.jpg").Image;
    return Image;
}

void BM_DecodePhoto12MP(benchmark::State& State) {
    const std::string& Bytes = Jpeg();
    for (auto _ : State) benchmark::DoNotOptimize(DecodePhoto(Bytes, "bench.jpg").Image.Width);
}
BENCHMARK(BM_DecodePhoto12MP)->Unit(benchmark::kMillisecond);

void BM_FindImageCircle12MP(benchmark::State& State) {
    const TPhotoImage& Image = Photo();
    for (auto _ : State) benchmark::DoNotOptimize(FindImageCircle(Image).Circle.R);
}
BENCHMARK(BM_FindImageCircle12MP)->Unit(benchmark::kMillisecond);

void BM_TraceHorizon12MP(benchmark::State& State) {
    TPhotoGeometry Geometry;
    Geometry.Lens = TPhotoLens::Equisolid;
    Geometry.Circle = FindImageCircle(Photo()).Circle;
    for (auto _ : State)
        benchmark::DoNotOptimize(TraceHorizon(Photo(), Geometry).Elevations.size());
}
BENCHMARK(BM_TraceHorizon12MP)->Unit(benchmark::kMillisecond);

// Each small hostile file refused, or read within the budget, and the costliest a small file may
// be: the target is any file of at most 1 MB decoded or refused within 2 s (its memory, within
// 300 MB, is measured by scripts/bench-memory.sh).
void BM_DecodeSmallFile(benchmark::State& State, const THostilePhoto& Photo) {
    for (auto _ : State) benchmark::DoNotOptimize(DecodePhoto(Photo.Bytes, Photo.Name).Image.Width);
    State.SetLabel(std::to_string(Photo.Bytes.size() / 1024) + " KB");
}

const bool Registered = [] {
    static std::vector<THostilePhoto> Photos = HostilePhotos();
    for (THostilePhoto& Photo : CostliestPhotos()) Photos.push_back(std::move(Photo));
    for (const THostilePhoto& Photo : Photos)
        benchmark::RegisterBenchmark((std::string("BM_DecodeSmallFile/") + Photo.Name).c_str(),
                                     BM_DecodeSmallFile, std::cref(Photo))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon traced from a 12-megapixel fisheye photo (4000 x 3000, the circle 1450 pixels
// across its radius): decoding the JPEG, finding the image circle, the trace itself. The target
// is the circle and the trace together within 1 s.
#include <benchmark/benchmark.h>

#include "photo/HorizonTrace.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoRead.h"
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

}  // namespace

BENCHMARK_MAIN();

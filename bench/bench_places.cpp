// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer: loading the shipped place list, searching it by name, the nearest place to a
// point, and the near names an unknown place's message lists.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "places/Gazetteer.h"
#include "places/PlacesFile.h"

namespace {

const TGazetteer& Shipped() {
    static const TGazetteer Gazetteer = [] {
        TGazetteer Loaded;
        std::string Error;
        if (!Loaded.Load(PlacesFilePath(), Error)) {
            std::fprintf(stderr, "%s\n", Error.c_str());
            std::exit(1);
        }
        return Loaded;
    }();
    return Gazetteer;
}

// Names as people type them: plain, accents left out, with a region or a country, one of a
// place's other names, one that is in no list.
const std::vector<std::string> Queries = {
    "Berlin",    "Paris, Texas",    "sao paulo",        "Springfield, Illinois",
    "Bangalore", "London, Ontario", "Washington, D.C.", "Xyzzyville",
};

void BM_PlacesLoad(benchmark::State& State) {
    const std::string Path = PlacesFilePath();
    std::size_t HeapBytes = 0;
    for (auto _ : State) {
        const std::size_t Before = mallinfo2().uordblks;
        TGazetteer Gazetteer;
        std::string Error;
        if (!Gazetteer.Load(Path, Error)) State.SkipWithError(Error.c_str());
        HeapBytes = mallinfo2().uordblks - Before;
        benchmark::DoNotOptimize(Gazetteer.Size());
    }
    // What a loaded gazetteer keeps on the heap.
    State.counters["heap_MB"] = static_cast<double>(HeapBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PlacesLoad)->Unit(benchmark::kMillisecond);

// What helivar-chart --place reads: the places one name could find.
void BM_PlacesLoadForOneName(benchmark::State& State) {
    const std::string Path = PlacesFilePath();
    for (auto _ : State) {
        TGazetteer Gazetteer;
        std::string Error;
        if (!Gazetteer.LoadFor(Path, "Berlin", Error)) State.SkipWithError(Error.c_str());
        benchmark::DoNotOptimize(Gazetteer.Size());
    }
}
BENCHMARK(BM_PlacesLoadForOneName)->Unit(benchmark::kMillisecond);

void BM_PlacesFind(benchmark::State& State) {
    const TGazetteer& Gazetteer = Shipped();
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Gazetteer.Find(Queries[I]).size());
        I = (I + 1) % Queries.size();
    }
}
BENCHMARK(BM_PlacesFind)->Unit(benchmark::kMicrosecond);

// --list-places: whole names, then the names that start so, 20 at most.
void BM_PlacesSearch(benchmark::State& State) {
    const TGazetteer& Gazetteer = Shipped();
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Gazetteer.Search(Queries[I], 20).size());
        I = (I + 1) % Queries.size();
    }
}
BENCHMARK(BM_PlacesSearch)->Unit(benchmark::kMicrosecond);

// The widest search there is: one letter, the start of thousands of names.
void BM_PlacesSearchOneLetter(benchmark::State& State) {
    const TGazetteer& Gazetteer = Shipped();
    for (auto _ : State) benchmark::DoNotOptimize(Gazetteer.Search("s", 20).size());
}
BENCHMARK(BM_PlacesSearchOneLetter)->Unit(benchmark::kMicrosecond);

void BM_PlacesNearest(benchmark::State& State) {
    const TGazetteer& Gazetteer = Shipped();
    double Latitude = -89.5;
    double Longitude = -179.5;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Gazetteer.Nearest(Latitude, Longitude).Place);
        // Steps that are prime to the grid, so successive points fall all over the globe.
        Latitude = Latitude > 89 ? -89.5 : Latitude + 7.3;
        Longitude = Longitude > 179 ? -179.5 : Longitude + 13.7;
    }
}
BENCHMARK(BM_PlacesNearest)->Unit(benchmark::kMicrosecond);

// The message for an unknown place: every name's spelling against the query's.
void BM_PlacesNearNames(benchmark::State& State) {
    const TGazetteer& Gazetteer = Shipped();
    for (auto _ : State) benchmark::DoNotOptimize(Gazetteer.NearNames("Springfeld").size());
}
BENCHMARK(BM_PlacesNearNames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

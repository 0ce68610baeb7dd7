// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the index of first words for a place list, at build time:
//   helivar-places-index LIST INDEX
// The list is loaded whole first, so a malformed one fails the build with what is wrong.
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "files/RegularFile.h"
#include "places/Gazetteer.h"
#include "places/PlacesIndex.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: helivar-places-index LIST INDEX\n");
        return 2;
    }
    const std::string List = argv[1];
    const std::string IndexName = argv[2];
    TGazetteer Whole;
    std::string Error;
    if (!Whole.Load(List, Error)) {
        std::fprintf(stderr, "helivar-places-index: %s\n", Error.c_str());
        return 1;
    }
    TRegularFile File(List);
    std::string Text;
    if (!File.ReadAll(Text)) {
        std::fprintf(stderr, "helivar-places-index: %s: %s\n", List.c_str(),
                     File.Problem().c_str());
        return 1;
    }
    // The index holds offsets in 4 bytes.
    if (Text.size() > std::numeric_limits<uint32_t>::max()) {
        std::fprintf(stderr, "helivar-places-index: %s: over 4 GB\n", List.c_str());
        return 1;
    }
    const std::string Index = MakePlacesIndex(Text);
    std::ofstream Out(IndexName, std::ios::binary | std::ios::trunc);
    Out.write(Index.data(), static_cast<std::streamsize>(Index.size()));
    Out.close();
    if (!Out) {
        std::fprintf(stderr, "helivar-places-index: cannot write %s\n", IndexName.c_str());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer over any typed text, with the shipped place list: never a crash; the folded key
// folds to itself; Search starts with what Find gives and keeps to its limit; each place found has
// a label that Find answers with that place first; at most five near names, none empty.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "places/Gazetteer.h"
#include "places/PlaceFold.h"
#include "places/PlacesFile.h"

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

const TGazetteer& Places() {
    static const TGazetteer Loaded = [] {
        TGazetteer G;
        std::string Error;
        Require(G.Load(PlacesFilePath(), Error));  // the place list beside the program's folder
        return G;
    }();
    return Loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const TGazetteer& G = Places();

    const std::string Key = FoldPlaceName(Text);
    Require(FoldPlaceName(Key) == Key);

    constexpr std::size_t Max = 8;
    const std::vector<const TPlace*> Found = G.Find(Text);
    const std::vector<const TPlace*> Listed = G.Search(Text, Max);
    Require(Listed.size() <= Max);
    for (std::size_t I = 0; I < Listed.size() && I < Found.size(); ++I)
        Require(Listed[I] == Found[I]);
    if (Found.size() < Max) Require(Listed.size() >= Found.size());
    for (const TPlace* Place : Listed) {
        Require(Place >= &G[0] && Place <= &G[G.Size() - 1]);
        const std::vector<const TPlace*> ByLabel = G.Find(G.Label(*Place));
        Require(!ByLabel.empty() && ByLabel.front() == Place);
    }

    const std::vector<std::string> Near = G.NearNames(Text, 5);
    Require(Near.size() <= 5);
    for (const std::string& Name : Near) Require(!Name.empty());
    return 0;
}

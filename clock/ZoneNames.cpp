// SPDX-License-Identifier: GPL-3.0-or-later
// Listing the system's zone names, and the names nearest to a misspelt one.
#include "clock/ZoneNames.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "clock/ChartClock.h"
#include "files/RegularFile.h"

std::vector<std::string> ReadZoneIndex(const std::string& Path) {
    std::vector<std::string> Names;
    TRegularFile File(Path);
    std::string Text;
    if (!File.ReadAll(Text)) return Names;
    std::istringstream In(Text);
    std::string Line;
    while (std::getline(In, Line)) {
        // "Z Europe/Berlin 0:53:28 - LMT 1893 Ap" and "L Europe/Berlin Arctic/Longyearbyen".
        std::istringstream Fields(Line);
        std::string Kind, First, Second;
        Fields >> Kind >> First >> Second;
        if (Kind == "Z" && !First.empty()) Names.push_back(First);
        if (Kind == "L" && !Second.empty()) Names.push_back(Second);
    }
    std::sort(Names.begin(), Names.end());
    Names.erase(std::unique(Names.begin(), Names.end()), Names.end());
    return Names;
}

std::string ZoneDirectory() {
    const char* Folder = std::getenv("TZDIR");
    return Folder && *Folder ? Folder : "/usr/share/zoneinfo";
}

const std::vector<std::string>& AllZoneNames() {
    static const std::vector<std::string> Names = ReadZoneIndex(ZoneDirectory() + "/tzdata.zi");
    return Names;
}

namespace {

// Lower case, and blanks as the underscores zone names use ("new york" for "New_York").
std::string Folded(std::string_view Text) {
    std::string Out(Text);
    for (char& C : Out) {
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        if (C == ' ') C = '_';
    }
    return Out;
}

// Edits from A to B: insertions, deletions, substitutions and swaps of neighbours ("Dublni"
// is one swap from "Dublin").
size_t EditDistance(const std::string& A, const std::string& B) {
    std::vector<std::vector<size_t>> D(A.size() + 1, std::vector<size_t>(B.size() + 1));
    for (size_t i = 0; i <= A.size(); ++i) D[i][0] = i;
    for (size_t j = 0; j <= B.size(); ++j) D[0][j] = j;
    for (size_t i = 1; i <= A.size(); ++i) {
        for (size_t j = 1; j <= B.size(); ++j) {
            const size_t Change = A[i - 1] != B[j - 1];
            D[i][j] = std::min({D[i - 1][j] + 1, D[i][j - 1] + 1, D[i - 1][j - 1] + Change});
            if (i > 1 && j > 1 && A[i - 1] == B[j - 2] && A[i - 2] == B[j - 1])
                D[i][j] = std::min(D[i][j], D[i - 2][j - 2] + 1);
        }
    }
    return D[A.size()][B.size()];
}

}  // namespace

std::vector<std::string> NearZoneNames(std::string_view Text, const std::vector<std::string>& Names,
                                       int Count) {
    const std::string Wanted = Folded(Text);
    if (Wanted.empty() || Count <= 0) return {};
    // How far a misspelling may go: two edits, or one in three letters for longer names.
    const size_t MostEdits = std::max<size_t>(2, Wanted.size() / 3);

    std::vector<std::tuple<int, size_t, const std::string*>> Ranked;  // tier, distance, name
    for (const std::string& Name : Names) {
        const std::string Full = Folded(Name);
        const std::string City = Full.substr(Full.rfind('/') + 1);
        if (Full == Wanted) {
            Ranked.emplace_back(0, 0, &Name);
        } else if (City == Wanted) {
            Ranked.emplace_back(1, 0, &Name);
        } else if (City.starts_with(Wanted) || Full.find(Wanted) != std::string::npos) {
            Ranked.emplace_back(2, Full.size(), &Name);
        } else {
            const size_t Distance =
                std::min(EditDistance(Wanted, Full), EditDistance(Wanted, City));
            if (Distance <= MostEdits) Ranked.emplace_back(3, Distance, &Name);
        }
    }
    std::sort(Ranked.begin(), Ranked.end(), [](const auto& A, const auto& B) {
        return std::tie(std::get<0>(A), std::get<1>(A), *std::get<2>(A)) <
               std::tie(std::get<0>(B), std::get<1>(B), *std::get<2>(B));
    });
    std::vector<std::string> Best;
    for (const auto& Entry : Ranked) {
        if (static_cast<int>(Best.size()) == Count) break;
        Best.push_back(*std::get<2>(Entry));
    }
    return Best;
}

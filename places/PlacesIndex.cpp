// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the index of first words and looking words up in it by a few reads at positions.
#include "places/PlacesIndex.h"

#include <algorithm>
#include <map>

#include "files/RegularFile.h"
#include "places/PlaceFold.h"
#include "places/PlaceRecord.h"

namespace {

constexpr std::string_view Magic = "HVPLIDX1";
constexpr std::size_t HeaderBytes = 24;  // magic, list size, bucket count, country range count
// Ranges closer than this are read as one: fewer reads, and the lines between are ruled out by
// the load's own check of every line.
constexpr uint64_t JoinGap = 1024;

uint32_t WordHash(std::string_view Word) {
    uint32_t Hash = 2166136261u;
    for (const char Ch : Word) Hash = (Hash ^ static_cast<unsigned char>(Ch)) * 16777619u;
    return Hash;
}

void PutNumber(std::string& Out, uint64_t Value, int Bytes) {
    for (int I = 0; I < Bytes; ++I) Out.push_back(static_cast<char>((Value >> (8 * I)) & 0xFF));
}

uint64_t GetNumber(std::string_view In, std::size_t At, int Bytes) {
    uint64_t Value = 0;
    for (int I = Bytes - 1; I >= 0; --I)
        Value = (Value << 8) | static_cast<unsigned char>(In[At + std::size_t(I)]);
    return Value;
}

// Adds a line's range to Ranges, extending the last one when the line follows it.
void AddRange(std::vector<TByteRange>& Ranges, TByteRange Line) {
    if (!Ranges.empty() && Ranges.back().Offset + Ranges.back().Length == Line.Offset)
        Ranges.back().Length += Line.Length;
    else
        Ranges.push_back(Line);
}

void PutRanges(std::string& Out, const std::vector<TByteRange>& Ranges) {
    for (const TByteRange& Range : Ranges) {
        PutNumber(Out, Range.Offset, 4);
        PutNumber(Out, Range.Length, 4);
    }
}

}  // namespace

std::string PlacesIndexPath(const std::string& DataPath) {
    return DataPath + ".index";
}

std::string MakePlacesIndex(std::string_view Text) {
    std::vector<TByteRange> Countries;
    std::map<std::string, std::vector<TByteRange>, std::less<>> Words;
    for (std::size_t Start = 0; Start < Text.size();) {
        std::size_t End = Text.find('\n', Start);
        End = End == std::string_view::npos ? Text.size() : End + 1;
        const std::string_view Line = Text.substr(Start, End - Start);
        const TByteRange Range{Start, End - Start};
        Start = End;
        if (Line.starts_with("C\t")) {
            AddRange(Countries, Range);
        } else if (Line.starts_with("P\t")) {
            const std::string_view Record = Line.substr(0, Line.find('\n'));
            std::size_t Fields = 0;
            AnyPlaceName(Record, Fields, [&](std::string_view Name) {
                const std::string Key = FoldPlaceName(Name);
                const std::string_view Word = FirstFoldedWord(Key);
                if (Word.empty()) return false;
                std::vector<TByteRange>& Ranges = Words[std::string(Word)];
                if (Ranges.empty() || Ranges.back().Offset + Ranges.back().Length <= Range.Offset)
                    AddRange(Ranges, Range);
                return false;
            });
        }
    }
    uint32_t Buckets = 1;
    while (Buckets < Words.size()) Buckets *= 2;
    std::vector<std::string> Bodies(Buckets);
    for (const auto& [Word, Ranges] : Words) {
        std::string& Body = Bodies[WordHash(Word) & (Buckets - 1)];
        PutNumber(Body, Word.size(), 4);
        Body += Word;
        PutNumber(Body, Ranges.size(), 4);
        PutRanges(Body, Ranges);
    }
    std::string Out(Magic);
    PutNumber(Out, Text.size(), 8);
    PutNumber(Out, Buckets, 4);
    PutNumber(Out, Countries.size(), 4);
    PutRanges(Out, Countries);
    uint64_t At = 0;
    for (const std::string& Body : Bodies) {
        PutNumber(Out, At, 4);
        At += Body.size();
    }
    PutNumber(Out, At, 4);
    for (const std::string& Body : Bodies) Out += Body;
    return Out;
}

namespace {

// The ranges of Word in a bucket's entries; false when the entries do not parse.
bool WordRanges(std::string_view Body, std::string_view Word, std::vector<TByteRange>& Ranges) {
    std::size_t At = 0;
    while (At < Body.size()) {
        if (Body.size() - At < 4) return false;
        const std::size_t Length = GetNumber(Body, At, 4);
        if ((Body.size() - At - 4) < Length || Body.size() - At - 4 - Length < 4) return false;
        const std::string_view Entry = Body.substr(At + 4, Length);
        const std::size_t Count = GetNumber(Body, At + 4 + Length, 4);
        At += 4 + Length + 4;
        if ((Body.size() - At) / 8 < Count) return false;
        if (Entry == Word) {
            for (std::size_t I = 0; I < Count; ++I)
                Ranges.push_back(
                    {GetNumber(Body, At + 8 * I, 4), GetNumber(Body, At + 8 * I + 4, 4)});
            return true;
        }
        At += 8 * Count;
    }
    return true;
}

}  // namespace

std::optional<std::vector<TByteRange>> IndexedRanges(const std::string& IndexPath,
                                                     const TRegularFile& Data,
                                                     const std::vector<std::string>& Words) {
    TRegularFile Index(IndexPath);
    std::string Header;
    if (!Index.ReadAt(0, HeaderBytes, Header) || !Header.starts_with(Magic) ||
        GetNumber(Header, 8, 8) != Data.Size())
        return std::nullopt;
    const uint64_t Buckets = GetNumber(Header, 16, 4);
    const uint64_t CountryRanges = GetNumber(Header, 20, 4);
    const uint64_t BucketTable = HeaderBytes + 8 * CountryRanges;
    const uint64_t Entries = BucketTable + 4 * (Buckets + 1);
    if (Buckets == 0 || (Buckets & (Buckets - 1)) != 0 || Entries > Index.Size())
        return std::nullopt;
    std::string Table;
    if (!Index.ReadAt(HeaderBytes, 8 * CountryRanges, Table)) return std::nullopt;
    std::vector<TByteRange> Ranges;
    for (std::size_t I = 0; I < CountryRanges; ++I)
        Ranges.push_back({GetNumber(Table, 8 * I, 4), GetNumber(Table, 8 * I + 4, 4)});
    for (const std::string& Word : Words) {
        std::string Bounds;
        if (!Index.ReadAt(BucketTable + 4 * (WordHash(Word) & (Buckets - 1)), 8, Bounds))
            return std::nullopt;
        const uint64_t Begin = GetNumber(Bounds, 0, 4);
        const uint64_t End = GetNumber(Bounds, 4, 4);
        std::string Body;
        if (End < Begin || !Index.ReadAt(Entries + Begin, End - Begin, Body) ||
            !WordRanges(Body, Word, Ranges))
            return std::nullopt;
    }
    std::sort(Ranges.begin(), Ranges.end(),
              [](const TByteRange& A, const TByteRange& B) { return A.Offset < B.Offset; });
    std::vector<TByteRange> Joined;
    for (const TByteRange& Range : Ranges) {
        if (Range.Offset + Range.Length > Data.Size()) return std::nullopt;
        if (!Joined.empty() &&
            Range.Offset <= Joined.back().Offset + Joined.back().Length + JoinGap)
            Joined.back().Length =
                std::max(Joined.back().Length, Range.Offset + Range.Length - Joined.back().Offset);
        else
            Joined.push_back(Range);
    }
    return Joined;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the gazetteer's data file and preparing its indexes. The file is UTF-8 text, one
// record a line, fields separated by tabs; '#' starts a comment line:
//   C  CODE  COUNTRY  OTHER|NAMES
//   P  NAME  REGION  CODE  LATITUDE  LONGITUDE  POPULATION  ZONE  OWN|NAMES  OTHER|NAMES
// Every country comes before its places. OWN names are further spellings of the place's own
// name, OTHER names are names it is also known by; either list may be empty. A name with a part
// in brackets ("Frankfurt (Oder)") is also known by the name before the brackets.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

#include "files/RegularFile.h"
#include "output/QuotedText.h"
#include "places/Gazetteer.h"
#include "places/PlaceFold.h"
#include "places/PlaceRecord.h"
#include "places/PlacesIndex.h"
#include "places/Utf8.h"

namespace {

std::vector<std::string_view> SplitOn(std::string_view Text, char Separator) {
    std::vector<std::string_view> Parts;
    std::size_t Start = 0;
    while (true) {
        const std::size_t End = Text.find(Separator, Start);
        Parts.push_back(Text.substr(Start, End - Start));
        if (End == std::string_view::npos) return Parts;
        Start = End + 1;
    }
}

bool ParseNumber(std::string_view Text, double& Value) {
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Value);
    return !Text.empty() && Result.ec == std::errc() && Result.ptr == End && std::isfinite(Value);
}

bool ParseCount(std::string_view Text, int64_t& Value) {
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Value);
    return !Text.empty() && Result.ec == std::errc() && Result.ptr == End && Value >= 0;
}

bool IsCountryCode(std::string_view Text) {
    return Text.size() == 2 &&
           std::all_of(Text.begin(), Text.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

// An IANA name: "Area/Location" in letters, digits and "_+-", no empty or dot-led part (so it
// cannot lead out of the zone folder).
bool IsZoneName(std::string_view Text) {
    if (Text.empty()) return false;
    for (const std::string_view Part : SplitOn(Text, '/')) {
        if (Part.empty() || Part[0] == '.') return false;
        for (const char C : Part) {
            const bool Ok = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') ||
                            (C >= '0' && C <= '9') || C == '_' || C == '+' || C == '-';
            if (!Ok) return false;
        }
    }
    return true;
}

// "A|B|C" to its names; an empty field is no names, an empty name between bars is an error.
bool ParseNames(std::string_view Field, std::vector<std::string_view>& Names) {
    Names.clear();
    if (Field.empty()) return true;
    Names = SplitOn(Field, '|');
    return std::none_of(Names.begin(), Names.end(),
                        [](std::string_view Name) { return Name.empty(); });
}

constexpr std::size_t CountryFields = 4;
constexpr std::size_t PlaceFields = PlaceRecordFields;

}  // namespace

void TGazetteer::Clear() {
    Places_.clear();
    KeyText_.clear();
    RegionKeys_.clear();
    Names_.clear();
    CountryKeys_.clear();
    Points_.clear();
    Tree_.clear();
}

bool TGazetteer::Load(const std::string& Path, std::string& Error) {
    Clear();
    TRegularFile File(Path);
    std::string Text;
    if (!File.ReadAll(Text)) {
        Error = "cannot read the place list " + ShownName(Path) + ": " + File.Problem();
        return false;
    }
    return Parse(Text, Path, Error);
}

bool TGazetteer::Parse(std::string_view Text, const std::string& SourceName, std::string& Error) {
    Clear();
    std::map<std::string, std::string, std::less<>> Countries;  // code -> name
    std::vector<std::string_view> Names;
    if (OnlyFirstWords_.empty()) {
        const auto Lines = static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
        Places_.reserve(Lines);
        RegionKeys_.reserve(Lines);
        Names_.reserve(Lines * 3);
        KeyText_.reserve(Text.size() / 2);
    }
    std::size_t LineNumber = 0;
    std::size_t Start = 0;
    auto Fail = [&](const std::string& What) {
        Error = ShownName(SourceName) + ":" + std::to_string(LineNumber) + ": " + What;
        Clear();
        return false;
    };
    while (Start < Text.size()) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos) End = Text.size();
        const std::string_view Line = Text.substr(Start, End - Start);
        Start = End + 1;
        ++LineNumber;
        if (Line.empty() || Line[0] == '#') continue;
        // Places no name asked for could find are skipped unread.
        if (!OnlyFirstWords_.empty() && !MayBeAsked(Line)) continue;
        const std::vector<std::string_view> Fields = SplitOn(Line, '\t');
        if (!IsWellFormedUtf8(Line)) return Fail("not UTF-8 text");
        if (Line.back() == '\r') return Fail("a carriage return at the end of the line");
        if (Fields[0] == "C") {
            if (Fields.size() != CountryFields)
                return Fail("a country needs " + std::to_string(CountryFields) + " fields, found " +
                            std::to_string(Fields.size()));
            if (!IsCountryCode(Fields[1]))
                return Fail("country code " + Quoted(Fields[1]) + " is not two capital letters");
            if (Fields[2].empty())
                return Fail("country " + std::string(Fields[1]) + " has no name");
            if (!ParseNames(Fields[3], Names)) return Fail("an empty name among other names");
            if (!Countries.emplace(Fields[1], Fields[2]).second)
                return Fail("country " + std::string(Fields[1]) + " listed twice");
            const std::string Code(Fields[1]);
            CountryKeys_.push_back({FoldPlaceName(Code), Code});
            CountryKeys_.push_back({FoldPlaceName(Fields[2]), Code});
            for (const std::string_view Name : Names)
                CountryKeys_.push_back({FoldPlaceName(Name), Code});
            continue;
        }
        if (Fields[0] != "P")
            return Fail("unknown record " + Quoted(Fields[0]) + ", expected C or P");
        if (Fields.size() != PlaceFields)
            return Fail("a place needs " + std::to_string(PlaceFields) + " fields, found " +
                        std::to_string(Fields.size()));
        TPlace Place;
        Place.Name = Fields[1];
        if (FoldPlaceName(Place.Name).empty()) return Fail("a place without a name");
        Place.Region = Fields[2];
        const auto Country = Countries.find(Fields[3]);
        if (Country == Countries.end())
            return Fail("country " + Quoted(Fields[3]) + " of " + ShownName(Place.Name) +
                        " is not listed before it");
        Place.CountryCode = Country->first;
        Place.Country = Country->second;
        if (!ParseNumber(Fields[4], Place.Latitude) || std::fabs(Place.Latitude) > 90)
            return Fail("latitude " + Quoted(Fields[4]) + " of " + ShownName(Place.Name) +
                        " is not a number from -90 to 90");
        if (!ParseNumber(Fields[5], Place.Longitude) || std::fabs(Place.Longitude) > 180)
            return Fail("longitude " + Quoted(Fields[5]) + " of " + ShownName(Place.Name) +
                        " is not a number from -180 to 180");
        if (!ParseCount(Fields[6], Place.Population))
            return Fail("population " + Quoted(Fields[6]) + " of " + ShownName(Place.Name) +
                        " is not a whole number from 0");
        if (!IsZoneName(Fields[7]))
            return Fail("time zone " + Quoted(Fields[7]) + " of " + ShownName(Place.Name) +
                        " is not an IANA zone name");
        Place.Zone = Fields[7];
        const auto Index = static_cast<uint32_t>(Places_.size());
        Names_.push_back({AddKey(Place.Name), Index, true});
        // "Frankfurt (Oder)" is also found as Frankfurt, though not as its own name.
        if (const std::size_t Bracket = Place.Name.find(" ("); Bracket != std::string::npos)
            Names_.push_back(
                {AddKey(std::string_view(Place.Name).substr(0, Bracket)), Index, false});
        if (!ParseNames(Fields[8], Names)) return Fail("an empty name among own names");
        for (const std::string_view Name : Names) Names_.push_back({AddKey(Name), Index, true});
        if (!ParseNames(Fields[9], Names)) return Fail("an empty name among other names");
        for (const std::string_view Name : Names) Names_.push_back({AddKey(Name), Index, false});
        RegionKeys_.push_back(AddKey(Place.Region));
        Places_.push_back(std::move(Place));
    }
    if (Places_.empty() && OnlyFirstWords_.empty()) {
        Error = ShownName(SourceName) + ": no places in the place list";
        Clear();
        return false;
    }
    BuildIndex();
    return true;
}

// Whether any name of a place record folds to a first word of OnlyFirstWords_. Most names are
// ruled out by their first character alone.
bool TGazetteer::MayBeAsked(std::string_view Line) const {
    if (!Line.starts_with("P\t")) return true;  // for the full check
    auto Starts = [&](char Initial) {
        return std::any_of(OnlyFirstWords_.begin(), OnlyFirstWords_.end(),
                           [&](const std::string& Word) { return Word[0] == Initial; });
    };
    // The folded name starts as its first character folds, unless that folds to nothing.
    auto Asked = [&](std::string_view Name) {
        const char First = Name[0];
        if (First >= 'A' && First <= 'Z') {
            if (!Starts(char(First - 'A' + 'a'))) return false;
        } else if ((First >= 'a' && First <= 'z') || (First >= '0' && First <= '9')) {
            if (!Starts(First)) return false;
        } else if (static_cast<unsigned char>(First) >= 0x80) {
            std::size_t Pos = 0;
            NextCodePoint(Name, Pos);
            const std::string Initial = FoldPlaceName(Name.substr(0, Pos));
            if (!Initial.empty() && !Starts(Initial[0])) return false;
        }
        const std::string Key = FoldPlaceName(Name);
        return std::find(OnlyFirstWords_.begin(), OnlyFirstWords_.end(), FirstFoldedWord(Key)) !=
               OnlyFirstWords_.end();
    };
    std::size_t Fields = 0;
    if (AnyPlaceName(Line, Fields, Asked)) return true;
    return Fields != PlaceFields;  // a bad line is kept for the full check to refuse
}

// The lines the index names for OnlyFirstWords_, each range checked to hold whole lines; false
// when there is no index that fits the list.
bool TGazetteer::ReadIndexed(const std::string& Path, std::string& Text) const {
    Text.clear();
    TRegularFile File(Path);
    if (File.Fd() < 0) return false;
    const auto Ranges = IndexedRanges(PlacesIndexPath(Path), File, OnlyFirstWords_);
    if (!Ranges) return false;
    for (const TByteRange& Range : *Ranges) {
        if (Range.Length == 0) return false;
        // From the byte before, which must end a line.
        const uint64_t From = Range.Offset == 0 ? 0 : Range.Offset - 1;
        const std::size_t Start = Text.size();
        if (!File.ReadAt(From, Range.Offset + Range.Length - From, Text)) return false;
        if (From < Range.Offset) {
            if (Text[Start] != '\n') return false;
            Text.erase(Start, 1);
        }
        const bool EndsLine = Text.back() == '\n' || Range.Offset + Range.Length == File.Size();
        if (!EndsLine) return false;
        if (Text.back() != '\n') Text.push_back('\n');
    }
    return true;
}

// Through the index when one fits the list, else by walking the whole list. A list the index
// does not answer for is walked, for the message of what is wrong with it.
bool TGazetteer::LoadAsked(const std::string& Path, std::string& Error) {
    std::string Text;
    if (ReadIndexed(Path, Text) && Parse(Text, Path, Error)) return true;
    return Load(Path, Error);
}

bool TGazetteer::LoadFor(const std::string& Path, std::string_view Query, std::string& Error) {
    const std::string Key = FoldPlaceName(Query);
    const std::string_view First = FirstFoldedWord(Key);
    // A name that folds to nothing finds nothing: the countries alone.
    OnlyFirstWords_ = {std::string(First.empty() ? std::string_view(" ") : First)};
    bool Loaded = LoadAsked(Path, Error);
    // The first answer's label is looked up by its own name, which may start otherwise
    // ("Bombay" finds Mumbai): then the places that name could find too.
    if (Loaded) {
        const std::vector<const TPlace*> Found = Find(Query);
        if (!Found.empty()) {
            const std::string Own = FoldPlaceName(Found[0]->Name);
            const std::string_view Word = FirstFoldedWord(Own);
            if (Word != OnlyFirstWords_[0]) {
                OnlyFirstWords_.emplace_back(Word);
                Loaded = LoadAsked(Path, Error);
            }
        }
    }
    OnlyFirstWords_.clear();
    return Loaded;
}

TGazetteer::TKey TGazetteer::AddKey(std::string_view Name) {
    const std::size_t Offset = KeyText_.size();
    AppendFoldedPlaceName(Name, KeyText_);
    return {static_cast<uint32_t>(Offset), static_cast<uint32_t>(KeyText_.size() - Offset)};
}

void TGazetteer::BuildIndex() {
    Points_.reserve(Places_.size());
    for (const TPlace& Place : Places_) {
        constexpr double Radian = std::numbers::pi / 180;
        const double Lat = Place.Latitude * Radian;
        const double Lon = Place.Longitude * Radian;
        Points_.push_back(
            {std::cos(Lat) * std::cos(Lon), std::cos(Lat) * std::sin(Lon), std::sin(Lat)});
    }
    // A name that folds to nothing (punctuation only) could never be asked for.
    std::erase_if(Names_, [](const TNameKey& Name) { return Name.Key.Length == 0; });
    std::sort(Names_.begin(), Names_.end(), [&](const TNameKey& A, const TNameKey& B) {
        return KeyText(A.Key) < KeyText(B.Key);
    });
    std::erase_if(CountryKeys_, [](const TCountryKey& Country) { return Country.Key.empty(); });
    Tree_.resize(Places_.size());
    for (uint32_t I = 0; I < Tree_.size(); ++I) Tree_[I] = I;
    BuildTree(0, Tree_.size(), 0);
}

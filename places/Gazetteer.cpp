// SPDX-License-Identifier: GPL-3.0-or-later
// Finding places by name: the folded names in one sorted list, looked up whole or by their
// start, narrowed by region and country, ranked by population.
#include "places/Gazetteer.h"

#include <algorithm>

#include "places/NameDistance.h"
#include "places/PlaceFold.h"
#include "places/RegionCodes.h"

// What one part after a comma may name: a region (by its folded words or its postal code) or
// countries.
struct TGazetteer::TQualifier {
    // Key is the folded text of the part. Codes lists every country whose key equals it or holds
    // it as whole words, so one part can name more than one country.
    std::string Key;
    std::vector<std::string> Codes;
    struct TRegion {
        std::string_view Country;  // ISO alpha-2
        std::string Key;           // folded name
    };
    std::vector<TRegion> Regions;  // the regions whose postal code it is
};

namespace {

std::string_view Trim(std::string_view Text) {
    const std::size_t First = Text.find_first_not_of(" \t");
    // Text that is empty or all blanks gives an empty view.
    if (First == std::string_view::npos) return {};
    const std::size_t Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

// The comma-separated parts of a query, trimmed; empty parts after the first are dropped
// ("Paris, " is "Paris").
std::vector<std::string_view> QueryParts(std::string_view Query) {
    std::vector<std::string_view> Parts;
    std::size_t Start = 0;
    while (true) {
        // When no comma is left, End is npos, and substr takes the rest of the query.
        const std::size_t End = Query.find(',', Start);
        const std::string_view Part = Trim(Query.substr(Start, End - Start));
        // The first part is kept even when empty, so Parts[0] always exists. "Paris, , France"
        // gives "Paris" and "France".
        if (Parts.empty() || !Part.empty()) Parts.push_back(Part);
        if (End == std::string_view::npos) return Parts;
        Start = End + 1;
    }
}

// Whether the folded words of Needle stand, in order and whole, within those of Haystack:
// "west bengal" in "state of west bengal", not "bengal" in "bengali".
bool ContainsWords(std::string_view Haystack, std::string_view Needle) {
    if (Needle.empty()) return false;
    // The search resumes one byte past each hit, so in "bengali bengal" the partial hit at 0 is
    // passed over and the whole word at 8 is found.
    for (std::size_t At = Haystack.find(Needle); At != std::string_view::npos;
         At = Haystack.find(Needle, At + 1)) {
        const bool Starts = At == 0 || Haystack[At - 1] == ' ';
        const std::size_t After = At + Needle.size();
        const bool Ends = After == Haystack.size() || Haystack[After] == ' ';
        if (Starts && Ends) return true;
    }
    return false;
}

constexpr std::size_t MaxQualifiers = 2;  // "NAME, REGION, COUNTRY"

}  // namespace

TGazetteer::TQualifier TGazetteer::Qualifier(std::string_view Text) const {
    // Countries are matched by their folded keys, and regions by folded postal codes, so a code
    // matches in any case.
    TQualifier Result{FoldPlaceName(Text), {}, {}};
    for (const TCountryKey& Country : CountryKeys_) {
        if (Country.Key == Result.Key || ContainsWords(Country.Key, Result.Key))
            Result.Codes.push_back(Country.Code);
    }
    for (const TRegionCode& Region : RegionCodes())
        if (FoldPlaceName(Region.Code) == Result.Key)
            Result.Regions.push_back({Region.Country, FoldPlaceName(Region.Name)});
    return Result;
}

// Every qualifier must hold. Each holds when the place is in one of its countries or in a region
// it names.
bool TGazetteer::Qualifies(uint32_t Place, const std::vector<TQualifier>& Qualifiers) const {
    for (const TQualifier& Qualifier : Qualifiers) {
        const bool InCountry = std::find(Qualifier.Codes.begin(), Qualifier.Codes.end(),
                                         Places_[Place].CountryCode) != Qualifier.Codes.end();
        const std::string_view Region = KeyText(RegionKeys_[Place]);
        // A region matches by the words of its name, or by a postal code, but a code counts only
        // for places in that code's own country.
        const bool InRegion = ContainsWords(Region, Qualifier.Key) ||
                              std::any_of(Qualifier.Regions.begin(), Qualifier.Regions.end(),
                                          [&](const TQualifier::TRegion& Coded) {
                                              return Coded.Country == Places_[Place].CountryCode &&
                                                     ContainsWords(Region, Coded.Key);
                                          });
        if (!InCountry && !InRegion) return false;
    }
    return true;
}

bool TGazetteer::RanksBefore(uint32_t A, bool AOwn, uint32_t B, bool BOwn) const {
    const TPlace& P = Places_[A];
    const TPlace& Q = Places_[B];
    // Ties end on the place index, so the order is total and the same on every run.
    if (AOwn != BOwn) return AOwn;
    if (P.Population != Q.Population) return P.Population > Q.Population;
    if (P.Name != Q.Name) return P.Name < Q.Name;
    return A < B;
}

std::vector<const TPlace*> TGazetteer::Match(std::string_view Query, bool Prefixes,
                                             std::size_t Max) const {
    const std::vector<std::string_view> Parts = QueryParts(Query);
    // Parts[0] exists even for an empty query. A Max of 0 asks for nothing.
    if (Parts[0].empty() || Max == 0) return {};
    struct TCandidate {
        uint32_t Place;
        bool Own;
    };
    auto Better = [&](const TCandidate& A, const TCandidate& B) {
        return RanksBefore(A.Place, A.Own, B.Place, B.Own);
    };
    // A name may hold commas of its own ("Washington, D.C."): the longest name that matches
    // wins, the parts after it qualify it. Prefixes look at the first part alone.
    const std::size_t Longest = Prefixes ? 1 : Parts.size();
    for (std::size_t NameParts = Longest; NameParts >= 1; --NameParts) {
        // Fewer name parts leave more qualifiers, so once there are too many, every later round
        // would have too many as well. With four parts, rounds run for 4, 3 and 2 name parts, then
        // stop.
        if (Parts.size() - NameParts > MaxQualifiers) break;
        // Parts are views into Query, so this view spans the typed text from the first part
        // through the last name part, inner commas included.
        const std::string_view NameText(
            Parts[0].data(),
            static_cast<std::size_t>(Parts[NameParts - 1].data() + Parts[NameParts - 1].size() -
                                     Parts[0].data()));
        const std::string Key = FoldPlaceName(NameText);
        if (Key.empty()) continue;
        std::vector<TQualifier> Qualifiers;
        for (std::size_t I = NameParts; I < Parts.size(); ++I)
            Qualifiers.push_back(Qualifier(Parts[I]));

        std::vector<TCandidate> Candidates;
        // Names_ is sorted by key text, so the exact matches, and with Prefixes every name
        // starting with Key, form one run beginning at the lower bound. The loop stops at the
        // first entry outside it.
        auto First = std::lower_bound(Names_.begin(), Names_.end(), Key,
                                      [&](const TNameKey& Name, const std::string& Value) {
                                          return KeyText(Name.Key) < Value;
                                      });
        for (auto It = First; It != Names_.end(); ++It) {
            const std::string_view Text = KeyText(It->Key);
            if (Text != Key && !(Prefixes && Text.starts_with(Key))) break;
            if (Qualifies(It->Place, Qualifiers)) Candidates.push_back({It->Place, It->Own});
        }
        // No place fits this split, so a split with one fewer name part is tried.
        if (Candidates.empty()) continue;
        // One entry per place, its best.
        std::sort(Candidates.begin(), Candidates.end(),
                  [](const TCandidate& A, const TCandidate& B) {
                      // Within a place the own-name entry sorts first, so unique keeps it.
                      return A.Place != B.Place ? A.Place < B.Place : A.Own > B.Own;
                  });
        Candidates.erase(std::unique(Candidates.begin(), Candidates.end(),
                                     [](const TCandidate& A, const TCandidate& B) {
                                         return A.Place == B.Place;
                                     }),
                         Candidates.end());
        if (Prefixes) {
            // The start of a name is no claim to be the place's own name: population decides.
            for (TCandidate& Candidate : Candidates) Candidate.Own = true;
        }
        const std::size_t Count = std::min(Max, Candidates.size());
        // Only the first Count candidates need ordering.
        std::partial_sort(Candidates.begin(),
                          Candidates.begin() + static_cast<std::ptrdiff_t>(Count), Candidates.end(),
                          Better);
        std::vector<const TPlace*> Result;
        for (std::size_t I = 0; I < Count; ++I) Result.push_back(&Places_[Candidates[I].Place]);
        // The first split with candidates answers, so the longest matching name wins.
        return Result;
    }
    return {};
}

std::vector<const TPlace*> TGazetteer::Find(std::string_view Query) const {
    // Asking for as many answers as there are places means nothing is cut off.
    return Match(Query, false, Places_.size());
}

std::vector<const TPlace*> TGazetteer::Search(std::string_view Query, std::size_t Max) const {
    std::vector<const TPlace*> Result = Match(Query, false, Max);
    if (Result.size() >= Max) return Result;
    // Prefix matching is asked for Max plus the number already found, because the places already
    // found can reappear there and are skipped.
    for (const TPlace* Place : Match(Query, true, Max + Result.size())) {
        if (Result.size() >= Max) break;
        if (std::find(Result.begin(), Result.end(), Place) == Result.end()) Result.push_back(Place);
    }
    return Result;
}

std::string TGazetteer::FirstLabel(const TPlace& Place, const std::vector<std::string>& Tries,
                                   bool Alone) const {
    for (const std::string& Try : Tries) {
        // Alone asks for two answers, so that a second one shows the label is shared.
        const std::vector<const TPlace*> Found = Match(Try, false, Alone ? 2 : 1);
        if (!Found.empty() && Found[0] == &Place && (!Alone || Found.size() == 1)) return Try;
    }
    // When no try singles the place out, the last and fullest label is returned.
    return Tries.back();
}

std::string TGazetteer::Label(const TPlace& Place) const {
    std::vector<std::string> Tries{Place.Name};
    if (!Place.Region.empty()) Tries.push_back(Place.Name + ", " + Place.Region);
    Tries.push_back(Place.Name + ", " + Place.Country);
    if (!Place.Region.empty())
        Tries.push_back(Place.Name + ", " + Place.Region + ", " + Place.Country);
    return FirstLabel(Place, Tries, false);
}

std::string TGazetteer::OwnLabel(const TPlace& Place) const {
    std::vector<std::string> Tries{Place.Name + ", " + Place.Country};
    if (!Place.Region.empty())
        Tries.push_back(Place.Name + ", " + Place.Region + ", " + Place.Country);
    return FirstLabel(Place, Tries, true);
}

std::vector<std::string> TGazetteer::NearNames(std::string_view Query, std::size_t Max) const {
    // Only the text before the first comma is compared; qualifiers play no part.
    const std::string Key = FoldPlaceName(QueryParts(Query)[0]);
    if (Key.empty() || Max == 0) return {};
    // A slip or two in a short name, three in a long one.
    const std::size_t Limit = Key.size() <= 4 ? 1 : Key.size() <= 8 ? 2 : 3;
    struct TNear {
        std::size_t Distance;
        uint32_t Place;
        bool Own;
    };
    std::vector<TNear> Near;
    // Equal key texts lie together in the sorted Names_, so each distinct spelling is measured
    // once and all its places are taken.
    for (std::size_t I = 0; I < Names_.size();) {
        std::size_t End = I + 1;
        const std::string_view Text = KeyText(Names_[I].Key);
        while (End < Names_.size() && KeyText(Names_[End].Key) == Text) ++End;
        const std::size_t Distance = NameDistance(Key, Text, Limit);
        if (Distance <= Limit) {
            for (std::size_t J = I; J < End; ++J)
                Near.push_back({Distance, Names_[J].Place, Names_[J].Own});
        }
        I = End;
    }
    // The closest spelling comes first, and among equals the same order as Find.
    std::sort(Near.begin(), Near.end(), [&](const TNear& A, const TNear& B) {
        if (A.Distance != B.Distance) return A.Distance < B.Distance;
        return RanksBefore(A.Place, A.Own, B.Place, B.Own);
    });
    std::vector<std::string> Result;
    for (const TNear& Candidate : Near) {
        if (Result.size() >= Max) break;
        std::string Name = Label(Places_[Candidate.Place]);
        // Several names of one place, or several places, can give the same label, so each label is
        // listed once.
        if (std::find(Result.begin(), Result.end(), Name) == Result.end())
            Result.push_back(std::move(Name));
    }
    return Result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer of places: the built-in list of towns and cities with their coordinates and time
// zones, searched by name (case and accents need not match, "NAME, REGION" and "NAME, COUNTRY"
// narrow it down, a region of the United States or Canada also by its postal code) and by position
// (the nearest place to a point). No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPlace {
    std::string Name;         // UTF-8, as the data spells it ("São Paulo")
    std::string Region;       // first-level division in English ("Texas"); may be empty
    std::string Country;      // English country name ("Germany")
    std::string CountryCode;  // ISO 3166-1 alpha-2, upper case ("DE")
    double Latitude = 0;      // degrees, north positive, -90 to 90
    double Longitude = 0;     // degrees, east positive, -180 to 180
    int64_t Population = 0;   // inhabitants, 0 when unknown
    std::string Zone;         // IANA time zone ("Europe/Berlin")
};

struct TNearestPlace {
    const TPlace* Place = nullptr;  // null only for an empty gazetteer
    double DistanceKm = 0;          // great-circle distance on a sphere of radius 6371 km
};

class TGazetteer {
  public:
    // Reads the data file at Path. On failure returns false with Error set to one line naming the
    // file (and the line, for a malformed one), and leaves the gazetteer empty.
    bool Load(const std::string& Path, std::string& Error);
    // The same from text already in memory; SourceName stands for the file in messages.
    bool Parse(std::string_view Text, const std::string& SourceName, std::string& Error);
    // Reads from the data file at Path only what Find(Query) and the Label of its first answer
    // need: the countries and the places with a name that starts with the same word. Those two
    // answer as with the whole list; Search, Nearest and NearNames see only these places.
    bool LoadFor(const std::string& Path, std::string_view Query, std::string& Error);

    std::size_t Size() const { return Places_.size(); }
    const TPlace& operator[](std::size_t Index) const { return Places_[Index]; }

    // The places that Query names: "NAME", "NAME, REGION", "NAME, COUNTRY" or
    // "NAME, REGION, COUNTRY", the country by its name or its ISO code, case and accents free.
    // Best first: places whose own name it is before places also known by it, then the more
    // populous first. More than one means the name is ambiguous.
    std::vector<const TPlace*> Find(std::string_view Query) const;

    // What Find gives, then places whose name starts with the query's name, the more populous
    // first; at most Max in all.
    std::vector<const TPlace*> Search(std::string_view Query, std::size_t Max) const;

    // The place nearest to a point (degrees, north and east positive).
    TNearestPlace Nearest(double Latitude, double Longitude) const;

    // Up to Max places whose names are spelt close to the name in Query, for the message about
    // an unknown place; each as Label gives it, the closest spelling first.
    std::vector<std::string> NearNames(std::string_view Query, std::size_t Max = 5) const;

    // The shortest of "NAME", "NAME, REGION", "NAME, COUNTRY" and "NAME, REGION, COUNTRY" that
    // Find answers with this place first: the name alone unless a place before it shares it.
    std::string Label(const TPlace& Place) const;
    // The shorter of "NAME, COUNTRY" and "NAME, REGION, COUNTRY" that Find answers with this
    // place alone: how to ask for it among the places that share its name.
    std::string OwnLabel(const TPlace& Place) const;

  private:
    // A folded name or region: a stretch of KeyText_.
    struct TKey {
        uint32_t Offset = 0;
        uint32_t Length = 0;
    };
    struct TNameKey {
        TKey Key;
        uint32_t Place;  // index into Places_
        bool Own;        // the place's own name, not one it is also known by
    };
    struct TCountryKey {
        std::string Key;   // folded name, other name or code of a country
        std::string Code;  // ISO alpha-2
    };
    struct TQualifier;

    std::string_view KeyText(TKey Key) const { return {KeyText_.data() + Key.Offset, Key.Length}; }
    TKey AddKey(std::string_view Name);
    void Clear();
    void BuildIndex();
    void BuildTree(std::size_t Begin, std::size_t End, int Axis);
    void SearchTree(std::size_t Begin, std::size_t End, int Axis,
                    const std::array<double, 3>& Point, std::size_t& Best,
                    double& BestChord2) const;
    // Whether a line of the data file is one LoadFor keeps: no place record, or one with a name
    // whose folded first word is among OnlyFirstWords_.
    bool MayBeAsked(std::string_view Line) const;
    bool ReadIndexed(const std::string& Path, std::string& Text) const;
    // What LoadFor reads for OnlyFirstWords_.
    bool LoadAsked(const std::string& Path, std::string& Error);
    TQualifier Qualifier(std::string_view Text) const;
    bool Qualifies(uint32_t Place, const std::vector<TQualifier>& Qualifiers) const;
    // The one order of places found by a name: by the place's own name before a name it is
    // also known by, then the more populous first; Own tells which the name was.
    bool RanksBefore(uint32_t A, bool AOwn, uint32_t B, bool BOwn) const;
    std::vector<const TPlace*> Match(std::string_view Query, bool Prefixes, std::size_t Max) const;
    // The first of Tries that Find answers with Place first (Alone: with Place only); the last
    // when none does.
    std::string FirstLabel(const TPlace& Place, const std::vector<std::string>& Tries,
                           bool Alone) const;

    // While LoadFor reads: the first words of the names it keeps places for; empty keeps all.
    std::vector<std::string> OnlyFirstWords_;
    std::vector<TPlace> Places_;
    std::string KeyText_;                        // every folded name and region, end to end
    std::vector<TKey> RegionKeys_;               // per place: its folded region
    std::vector<TNameKey> Names_;                // sorted by key text
    std::vector<TCountryKey> CountryKeys_;       // every way to name each country
    std::vector<std::array<double, 3>> Points_;  // per place: unit vector from the centre
    std::vector<uint32_t> Tree_;                 // place indices in k-d tree order
};

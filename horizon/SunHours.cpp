// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-hours solver.
//
// The sun shines while its margin, elevation minus the skyline's elevation at its azimuth, is
// positive. The day is cut into pieces on which both the sun's elevation and its azimuth change
// one way only and the azimuth passes no point of the profile, so that the skyline is one
// straight segment there. Cuts go at
//   - a grid of instants at most MaxStep apart,
//   - the turning points of the elevation (transit, lower culmination) and of the azimuth (the
//     greatest elongations of a tropical sun that passes the zenith on the pole's side),
//   - the instants the azimuth reaches a point of the profile.
// On such a piece the margin changes by at most |change of elevation| + |change of skyline|
// from end to end, so if its two ends lie further from zero than that together, its sign cannot
// change between them. Otherwise the piece is halved until the bound settles it or the ends
// differ in sign, and then Brent's method finds the instant between them. A narrow gap in the
// skyline is a pair of profile points, so it is always between cuts and never stepped over.
#include "horizon/SunHours.h"

#include <algorithm>
#include <cmath>

#include "horizon/Bracketing.h"

namespace {

// Bounds and cuts reckon with rounding and with turning points found to a second, not exactly:
// a margin change of this many degrees more than the bound allows.
constexpr double MarginSlack = 1e-5;
// Turning points need no more than this, seconds: one that is a second off leaves the piece
// next to it turning back by about 1e-7 degrees, well inside MarginSlack.
constexpr double TurningTolerance = 1;
// A point of the profile is reached when the azimuth is this close to it, degrees.
constexpr double AzimuthCloseEnough = 1e-7;
// However small a caller's step, a day needs no more looks than this on its grid.
constexpr int32_t MostGridSteps = 20000;
// A day takes some hundred looks at the sun; a track that is no sun could take any number, and
// the search stops refining after this many.
constexpr int32_t MostEvaluations = 1000000;
// The finest tolerance the solver works to, seconds.
constexpr double FinestTolerance = 1e-6;

// An angle difference in degrees as the turn in (-180, 180].
double Turn(double Degrees) {
    double D = std::fabs(Degrees) < 540 ? Degrees : std::fmod(Degrees, 360.0);
    if (D > 180)
        D -= 360;
    else if (D <= -180)
        D += 360;
    return D;
}

struct TSample {
    double T = 0;          // seconds
    double Elevation = 0;  // the sun's, degrees
    double Azimuth = 0;    // the sun's, compass degrees
    double Skyline = 0;    // the profile's elevation at Azimuth, degrees

    double Margin() const { return Elevation - Skyline; }
    bool Shines() const { return Elevation > Skyline; }
};

class TSolver {
  public:
    TSolver(const TSunTrack& Track, const THorizonProfile& Profile,
            const TSunHoursSettings& Settings)
        : Track_(Track),
          Profile_(Profile),
          Tolerance_(Settings.Tolerance >= FinestTolerance ? Settings.Tolerance : FinestTolerance),
          Step_(Settings.MaxStep > 0 ? Settings.MaxStep : TSunHoursSettings{}.MaxStep) {}

    TSunHours Solve(double UpFrom, double UpTo) {
        LayGrid(UpFrom, UpTo);
        CutAtTurningPoints();
        CutAtProfilePoints();
        const bool ShinesAtStart = Samples_.front().Shines();
        for (size_t I = 0; I + 1 < Samples_.size(); ++I) SettlePiece(Samples_[I], Samples_[I + 1]);
        return Assemble(UpFrom, UpTo, ShinesAtStart);
    }

  private:
    TSample Look(double T) {
        ++Evaluations_;
        const TTrackSample Sun = Track_(T);
        // A track that fails at an instant gives no sun there, rather than numbers that
        // compare false both ways.
        if (!std::isfinite(Sun.Elevation) || !std::isfinite(Sun.Azimuth)) return {T, -90, 0, 0};
        return {T, Sun.Elevation, Sun.Azimuth, Profile_.ElevationAt(Sun.Azimuth)};
    }

    void LayGrid(double UpFrom, double UpTo) {
        const double Length = UpTo - UpFrom;
        const double Wanted = std::ceil(Length / Step_);
        const int32_t Steps = std::clamp(Wanted < MostGridSteps ? int32_t(Wanted) : MostGridSteps,
                                         int32_t(2), MostGridSteps);
        for (int32_t K = 0; K <= Steps; ++K)
            Samples_.push_back(Look(K == Steps ? UpTo : UpFrom + Length * K / Steps));
    }

    // Keeps Samples_ in time order, one sample an instant.
    void Merge(std::vector<TSample>& More) {
        Samples_.insert(Samples_.end(), More.begin(), More.end());
        std::sort(Samples_.begin(), Samples_.end(),
                  [](const TSample& A, const TSample& B) { return A.T < B.T; });
        Samples_.erase(std::unique(Samples_.begin(), Samples_.end(),
                                   [](const TSample& A, const TSample& B) { return A.T == B.T; }),
                       Samples_.end());
        More.clear();
    }

    // Where a parabola through three grid samples (values Y at T - H, T, T + H) turns, if it
    // turns within their span: the offset from the middle, and whether it is a highest point.
    static bool ParabolaTurns(double Y0, double Y1, double Y2, double H, double& Offset,
                              bool& Highest) {
        const double Curve = Y0 - 2 * Y1 + Y2;
        if (Curve == 0) return false;
        Offset = H * (Y0 - Y2) / (2 * Curve);
        Highest = Curve < 0;
        return std::fabs(Offset) <= H;
    }

    // The turning point of Value near the middle grid sample of a triple, found by Brent's
    // search, every look kept as a cut.
    template <typename TValue>
    void CutAtTurn(const TSample& Left, const TSample& Middle, const TSample& Right, bool Highest,
                   TValue Value, std::vector<TSample>& Found) {
        const double Sign = Highest ? 1 : -1;
        const auto F = [&](double T) {
            Found.push_back(Look(T));
            return Sign * Value(Found.back());
        };
        FindPeak(F, Left.T, Right.T, Middle.T, Sign * Value(Middle), TurningTolerance);
    }

    void CutAtTurningPoints() {
        const std::vector<TSample> Grid = Samples_;
        std::vector<TSample> Found;
        // A turning point is found from each triple whose parabola turns within it; two
        // neighbouring triples may both see one, in the grid step they share.
        int64_t LastElevationStep = -2, LastAzimuthStep = -2;
        for (size_t K = 1; K + 1 < Grid.size(); ++K) {
            const TSample &Left = Grid[K - 1], &Middle = Grid[K], &Right = Grid[K + 1];
            const double H = Middle.T - Left.T;
            double Offset = 0;
            bool Highest = false;
            if (ParabolaTurns(Left.Elevation, Middle.Elevation, Right.Elevation, H, Offset,
                              Highest)) {
                const int64_t Step = int64_t(K) - (Offset < 0 ? 1 : 0);
                if (Step != LastElevationStep) {
                    CutAtTurn(
                        Left, Middle, Right, Highest, [](const TSample& S) { return S.Elevation; },
                        Found);
                }
                LastElevationStep = Step;
            }
            // The azimuth unwrapped around the middle sample's.
            const double A0 = Middle.Azimuth + Turn(Left.Azimuth - Middle.Azimuth);
            const double A2 = Middle.Azimuth + Turn(Right.Azimuth - Middle.Azimuth);
            if (ParabolaTurns(A0, Middle.Azimuth, A2, H, Offset, Highest)) {
                const int64_t Step = int64_t(K) - (Offset < 0 ? 1 : 0);
                if (Step != LastAzimuthStep) {
                    const double Around = Middle.Azimuth;
                    CutAtTurn(
                        Left, Middle, Right, Highest,
                        [Around](const TSample& S) { return Around + Turn(S.Azimuth - Around); },
                        Found);
                }
                LastAzimuthStep = Step;
            }
        }
        Merge(Found);
    }

    // How far along the way from azimuth From, Way degrees (positive: through east; |Way| < 180),
    // each point of the profile lies that the way passes, nearest first, degrees.
    void PointsAhead(double From, double Way, std::vector<double>& Ahead) const {
        const std::vector<THorizonPoint>& Points = Profile_.Points();
        const size_t N = Points.size();
        const auto ByAzimuth = [](const THorizonPoint& P, double A) { return P.Azimuth < A; };
        // The first point after From, or before it when the way goes back.
        const size_t Next = size_t(std::lower_bound(Points.begin(), Points.end(), From, ByAzimuth) -
                                   Points.begin());
        Ahead.clear();
        for (size_t K = 0; K < N; ++K) {
            const double Azimuth =
                Way > 0 ? Points[(Next + K) % N].Azimuth : Points[(Next + N - 1 - K) % N].Azimuth;
            double Along = Way > 0 ? Azimuth - From : From - Azimuth;
            if (Along < 0) Along += 360;
            if (Along >= std::fabs(Way)) break;
            if (Along > 0) Ahead.push_back(Along);
        }
    }

    // The instants the sun's azimuth reaches a point of the profile, between every two samples.
    void CutAtProfilePoints() {
        const std::vector<THorizonPoint>& Points = Profile_.Points();
        if (Points.size() < 2) return;  // one point is a level skyline, no corner anywhere
        std::vector<TSample> Found;
        std::vector<double> Ahead;  // how far along the way each profile point lies, degrees
        for (size_t I = 0; I + 1 < Samples_.size(); ++I) {
            const TSample& From = Samples_[I];
            const TSample& To = Samples_[I + 1];
            const double Way = Turn(To.Azimuth - From.Azimuth);
            if (Way == 0 || Evaluations_ >= MostEvaluations) continue;
            PointsAhead(From.Azimuth, Way, Ahead);
            TSample Start = From;
            for (const double Along : Ahead) {
                const double Target = From.Azimuth + (Way > 0 ? Along : -Along);
                const auto Gap = [&](const TSample& S) { return Turn(S.Azimuth - Target); };
                const double StartGap = Gap(Start), EndGap = Gap(To);
                if ((StartGap > 0) == (EndGap > 0)) continue;  // reached already within rounding
                const size_t First = Found.size();
                const auto F = [&](double T) {
                    Found.push_back(Look(T));
                    return Gap(Found.back());
                };
                const double T =
                    FindRoot(F, Start.T, StartGap, To.T, EndGap, Tolerance_, AzimuthCloseEnough);
                for (size_t J = First; J < Found.size(); ++J)
                    if (Found[J].T == T) Start = Found[J];
            }
        }
        Merge(Found);
    }

    // Records every instant in [A.T, B.T] at which the sun starts or stops shining.
    void SettlePiece(const TSample& A, const TSample& B) {
        if (A.Shines() != B.Shines()) {
            const auto F = [&](double T) { return Look(T).Margin(); };
            Changes_.push_back(FindRoot(F, A.T, A.Margin(), B.T, B.Margin(), Tolerance_));
            return;
        }
        const double MostChange =
            std::fabs(B.Elevation - A.Elevation) + std::fabs(B.Skyline - A.Skyline) + MarginSlack;
        if (std::fabs(A.Margin()) + std::fabs(B.Margin()) >= MostChange) return;
        if (B.T - A.T <= Tolerance_ || Evaluations_ >= MostEvaluations) return;
        const TSample Middle = Look(0.5 * (A.T + B.T));
        SettlePiece(A, Middle);
        SettlePiece(Middle, B);
    }

    TSunHours Assemble(double UpFrom, double UpTo, bool ShinesAtStart) {
        TSunHours Hours;
        bool Shining = ShinesAtStart;
        double Start = UpFrom;
        const auto Close = [&](double End) {
            if (End > Start) {
                Hours.Intervals.push_back({Start, End});
                Hours.SunSeconds += End - Start;
            }
        };
        for (const double Change : Changes_) {
            if (Shining) Close(Change);
            Start = Change;
            Shining = !Shining;
        }
        if (Shining) Close(UpTo);
        Hours.TrackEvaluations = Evaluations_;
        return Hours;
    }

    const TSunTrack& Track_;
    const THorizonProfile& Profile_;
    const double Tolerance_;        // seconds
    const double Step_;             // seconds
    std::vector<TSample> Samples_;  // the cuts, in time order
    std::vector<double> Changes_;   // the instants sunshine starts or stops, in time order
    int32_t Evaluations_ = 0;
};

}  // namespace

TSunHours SolveSunHours(const TSunTrack& Track, double UpFrom, double UpTo,
                        const THorizonProfile& Profile, const TSunHoursSettings& Settings) {
    if (!(UpTo > UpFrom) || !std::isfinite(UpFrom) || !std::isfinite(UpTo)) return {};
    if (Profile.IsEmpty()) return {{{UpFrom, UpTo}}, UpTo - UpFrom, 0};
    return TSolver(Track, Profile, Settings).Solve(UpFrom, UpTo);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/RectangularSky.h"

#include <cmath>

#include "solar/CompassAzimuth.h"

double PlotCentreAzimuth(double Latitude) {
    return Latitude >= 0 ? 180 : 0;
}

double EastOfPlotCentre(double Compass, double CentreCompass) {
    double D = std::fmod(Compass - CentreCompass + 180, 360.0);
    if (D < 0) D += 360;
    if (D >= 360) D -= 360;
    return D - 180;
}

TSkyPoint RectangularPoint(double Elevation, double Azimuth, const TPlotArea& Plot,
                           double CentreCompass) {
    const double D = EastOfPlotCentre(CompassFromSouthAzimuth(Azimuth), CentreCompass);
    return {Plot.Left + Plot.Width * (D + 180) / 360,
            Plot.Top + Plot.Height * (90 - Elevation) / 90};
}

TSkyReading RectangularReading(double X, double Y, const TPlotArea& Plot, double CentreCompass) {
    TSkyReading Reading{};
    Reading.OnSky = X >= Plot.Left && X <= Plot.Left + Plot.Width && Y >= Plot.Top &&
                    Y <= Plot.Top + Plot.Height;
    Reading.Elevation = 90 - (Y - Plot.Top) / Plot.Height * 90;
    const double Compass = CentreCompass - 180 + (X - Plot.Left) / Plot.Width * 360;
    Reading.Azimuth = SouthFromCompassAzimuth(Compass);
    return Reading;
}

namespace {

// Where the segment from A to B meets the horizontal Y, as a fraction of the way.
double FractionAtY(TSkyPoint A, TSkyPoint B, double Y) {
    return (Y - A.Y) / (B.Y - A.Y);
}

TSkyPoint Between(TSkyPoint A, TSkyPoint B, double T) {
    return {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T};
}

class TPieces {
  public:
    explicit TPieces(const TPlotArea& Plot) : Plot_(Plot), Bottom_(Plot.Top + Plot.Height) {}

    // The segment from A to B, both in the plot's x range, B's x taken as given.
    void Segment(TSkyPoint A, TSkyPoint B) {
        const bool AUp = A.Y <= Bottom_, BUp = B.Y <= Bottom_;
        if (!AUp && !BUp) return End();
        if (AUp && BUp) return Add(A, B);
        const TSkyPoint Cut = Between(A, B, FractionAtY(A, B, Bottom_));
        if (AUp) {
            Add(A, {Cut.X, Bottom_});
            End();
        } else {
            End();
            Add({Cut.X, Bottom_}, B);
        }
    }
    void End() {
        if (Current_.size() >= 2) Pieces_.push_back(Current_);
        Current_.clear();
    }
    std::vector<std::vector<TSkyPoint>> Take() {
        End();
        return std::move(Pieces_);
    }

  private:
    void Add(TSkyPoint A, TSkyPoint B) {
        if (Current_.empty()) Current_.push_back(A);
        Current_.push_back(B);
    }
    const TPlotArea& Plot_;
    double Bottom_;
    std::vector<TSkyPoint> Current_;
    std::vector<std::vector<TSkyPoint>> Pieces_;
};

}  // namespace

std::vector<std::vector<TSkyPoint>> PlotPieces(const std::vector<TSkyPoint>& Line,
                                               const TPlotArea& Plot) {
    TPieces Pieces(Plot);
    const double Right = Plot.Left + Plot.Width;
    for (size_t I = 1; I < Line.size(); ++I) {
        const TSkyPoint A = Line[I - 1], B = Line[I];
        // Points come from the mapping, so a step of more than half the width is the short way
        // round across the seam: to the edge, then on from the other edge.
        const double Dx = B.X - A.X;
        if (std::fabs(Dx) <= Plot.Width / 2) {
            Pieces.Segment(A, B);
            continue;
        }
        const double Edge = Dx > 0 ? Plot.Left : Right;  // the edge A runs to
        const double Other = Dx > 0 ? Right : Plot.Left;
        const double Unwrapped = Dx > 0 ? B.X - Plot.Width : B.X + Plot.Width;
        const double T = (Edge - A.X) / (Unwrapped - A.X);
        const double Y = A.Y + (B.Y - A.Y) * T;
        Pieces.Segment(A, {Edge, Y});
        Pieces.End();
        Pieces.Segment({Other, Y}, B);
    }
    return Pieces.Take();
}

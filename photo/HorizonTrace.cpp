// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/HorizonTrace.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "horizon/HorizonText.h"
#include "photo/ProfileThinning.h"
#include "photo/SkyMask.h"

namespace {

// The not-sky pixels joined to the ground: the mask's own bytes, those of the ground filled with
// a value of their own, 8-connected from every not-sky pixel on the ground's edge.
class TGround {
  public:
    TGround(TSkyMask& Mask, bool Fisheye)
        : W_(Mask.Width), H_(Mask.Height), Bytes_(Mask.NotSky.data()) {
        cv::Mat NotSky(H_, W_, CV_8U, Mask.NotSky.data());
        const auto Fill = [&](int32_t X, int32_t Y) {
            if (NotSky.at<uint8_t>(Y, X) == NotSkyByte)
                cv::floodFill(NotSky, cv::Point(X, Y), cv::Scalar(GroundByte), nullptr,
                              cv::Scalar(0), cv::Scalar(0), 8);
        };
        // Everything outside a circle is not sky, and reaches the photo's edge going straight
        // away from the centre: the ground of a fisheye is reached from all four edges.
        for (int32_t I = 0; I < W_; ++I) {
            Fill(I, H_ - 1);
            if (Fisheye) Fill(I, 0);
        }
        for (int32_t Y = 0; Fisheye && Y < H_; ++Y) Fill(0, Y), Fill(W_ - 1, Y);
    }

    bool At(int32_t X, int32_t Y) const {
        if (X < 0 || Y < 0 || X >= W_ || Y >= H_) return false;
        return Bytes_[size_t(Y) * size_t(W_) + size_t(X)] == GroundByte;
    }

  private:
    static constexpr uint8_t NotSkyByte = 255;
    static constexpr uint8_t GroundByte = 128;
    int32_t W_, H_;
    const uint8_t* Bytes_;
};

// From the zenith outward, the first ground sample is the highest.
double FisheyeElevation(const TGround& Ground, const TPhotoGeometry& Geometry, double Azimuth) {
    const TImageCircle& C = Geometry.Circle;
    const double FromTop = (Azimuth - Geometry.Azimuth) * std::numbers::pi / 180;
    const double Dx = -std::sin(FromTop), Dy = -std::cos(FromTop);
    const double Step = 0.5;  // pixels
    for (double D = 0; D <= C.R; D += Step) {
        const double X = C.Cx + D * Dx, Y = C.Cy + D * Dy;
        if (Ground.At(int32_t(std::floor(X)), int32_t(std::floor(Y))))
            return std::max(0.0, PhotoPointSky(Geometry, {X, Y}).Elevation);
    }
    return 0;
}

// From the top row down, the first ground pixel is the highest; a column with none (Found false)
// shows sky to the bottom, and the bottom's elevation is the lowest the panorama can tell.
double PanoramaElevation(const TGround& Ground, const TPhotoGeometry& Geometry, int32_t Height,
                         double Azimuth, bool& Found) {
    const TPhotoPoint At = SkyPhotoPoint(Geometry, 0, Azimuth);
    const int32_t X = std::min(int32_t(Geometry.Width) - 1, int32_t(std::floor(At.X)));
    int32_t Y = 0;
    while (Y < Height - 1 && !Ground.At(X, Y)) ++Y;
    Found = Ground.At(X, Y);
    return PhotoPointSky(Geometry, {X + 0.5, Y + 0.5}).Elevation;
}

std::string PhotoSize(const TPhotoImage& Image) {
    return std::to_string(Image.Width) + " x " + std::to_string(Image.Height) + " pixels";
}

// Why Geometry cannot be traced on Image; empty when it can.
std::string GeometryFault(const TPhotoImage& Image, const TPhotoGeometry& Geometry) {
    if (!std::isfinite(Geometry.Azimuth)) return "the photo's azimuth is not a number";
    if (IsFisheye(Geometry.Lens)) {
        const TImageCircle& C = Geometry.Circle;
        if (!CircleMostlyOnPhoto(C, Image.Width, Image.Height))
            return "the image circle does not lie mostly within the photo (" + PhotoSize(Image) +
                   ")";
        if (C.R < 8) return "the image circle's radius is under 8 pixels";
        return {};
    }
    if (Geometry.Width != Image.Width) return "the panorama's width is not the photo's";
    if (!(Geometry.HorizonY >= 0 && Geometry.HorizonY <= Image.Height))
        return "the panorama's horizon row lies off the photo (" + PhotoSize(Image) + ")";
    return {};
}

}  // namespace

THorizonTrace TraceHorizon(const TPhotoImage& Image, const TPhotoGeometry& Geometry) {
    THorizonTrace Trace;
    Trace.Error = GeometryFault(Image, Geometry);
    if (!Trace.Error.empty()) return Trace;
    const bool Fisheye = IsFisheye(Geometry.Lens);

    TSkyMask Mask = FindSky(Image, Geometry);
    Trace.SkyThreshold = Mask.Threshold;
    if (Mask.Finding == TSkyFinding::NoSky) {
        Trace.SkyFound = false;
        Trace.Error = "no sky found: nothing in the photo is bright and blue or white enough";
        return Trace;
    }
    const bool Open = Mask.Finding == TSkyFinding::OnlySky;
    if (Open && !Fisheye) {
        Trace.Error = "no line between sky and ground found: the panorama shows sky all over";
        return Trace;
    }
    const TGround Ground(Mask, Fisheye);
    std::vector<THorizonPoint> Points;
    bool GroundSeen = Fisheye;
    for (int32_t Azimuth = 0; Azimuth < 360; ++Azimuth) {
        double Elevation = 0;  // open: nothing stands in the sky, the rim's pixels are none
        if (Fisheye && !Open) {
            Elevation = FisheyeElevation(Ground, Geometry, Azimuth);
        } else if (!Fisheye) {
            bool Found = false;
            Elevation = PanoramaElevation(Ground, Geometry, Image.Height, Azimuth, Found);
            GroundSeen |= Found;
        }
        Trace.Elevations.push_back(Elevation);
        Points.push_back({double(Azimuth), std::clamp(Elevation, -90.0, 90.0)});
    }
    if (!GroundSeen) {
        Trace.Error =
            "no line between sky and ground found: the panorama shows sky down to its "
            "bottom row";
        Trace.Elevations.clear();
        return Trace;
    }
    THorizonProfileBuild Build = BuildHorizonProfile(ThinProfile(Points, TraceTolerance));
    if (!Build.Error.empty()) {
        Trace.Error = Build.Error;
        return Trace;
    }
    Trace.Profile = std::move(Build.Profile);
    if (Open)
        Trace.Note =
            "the photo shows sky all round and nothing standing in it: the horizon is "
            "open";
    return Trace;
}

std::string TracedHorizonText(const THorizonProfile& Profile, const std::string& PhotoName) {
    std::string Name = PhotoName;
    for (char& C : Name)
        if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) C = '?';
    return "# traced from " + Name + "\n" + WriteHorizonText(Profile);
}

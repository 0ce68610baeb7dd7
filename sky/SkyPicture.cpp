// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyPicture.h"

#include <cmath>

#include "solar/CompassAzimuth.h"

namespace {

bool SameMapping(const TSkyMapping& A, const TSkyMapping& B) {
    return A.Layout == B.Layout && A.Frame.Cx == B.Frame.Cx && A.Frame.Cy == B.Frame.Cy &&
           A.Frame.R == B.Frame.R && A.Projection == B.Projection && A.Plot.Left == B.Plot.Left &&
           A.Plot.Top == B.Plot.Top && A.Plot.Width == B.Plot.Width &&
           A.Plot.Height == B.Plot.Height && A.CentreCompass == B.CentreCompass;
}

bool SamePlace(const TRasterPlace& A, const TRasterPlace& B) {
    return SameMapping(A.Mapping, B.Mapping) && A.Left == B.Left && A.Top == B.Top &&
           A.Width == B.Width && A.Height == B.Height && A.PixelsPerUnit == B.PixelsPerUnit &&
           A.Background == B.Background;
}

uint32_t Blend(TColor Picture, TColor Background) {
    uint32_t Out = 0xFF000000u;
    for (int Shift = 0; Shift <= 16; Shift += 8) {
        const double P = (Picture >> Shift) & 0xFF;
        const double B = (Background >> Shift) & 0xFF;
        const auto Channel =
            uint32_t(std::lround(SkyPictureOpacity * P + (1 - SkyPictureOpacity) * B));
        Out |= Channel << Shift;
    }
    return Out;
}

}  // namespace

TRaster WarpSkyPicture(const TSkyPicture& Picture, const TRasterPlace& Place) {
    TRaster Raster;
    Raster.Width = Place.Width;
    Raster.Height = Place.Height;
    Raster.Pixels.assign(size_t(Place.Width) * size_t(Place.Height), 0);
    const double Unit = 1 / Place.PixelsPerUnit;
    for (int32_t J = 0; J < Place.Height; ++J) {
        const double Y = Place.Top + (J + 0.5) * Unit;
        uint32_t* Row = Raster.Pixels.data() + size_t(J) * size_t(Place.Width);
        for (int32_t I = 0; I < Place.Width; ++I) {
            const TSkyReading Sky = Place.Mapping.Read(Place.Left + (I + 0.5) * Unit, Y);
            if (!Sky.OnSky) continue;
            const std::optional<TColor> Colour =
                Picture.ColourAt(Sky.Elevation, CompassFromSouthAzimuth(Sky.Azimuth));
            if (Colour) Row[I] = Blend(*Colour, Place.Background);
        }
    }
    return Raster;
}

std::shared_ptr<const TRaster> TSkyPicture::Warped(const TRasterPlace& Place) const {
    const std::lock_guard<std::mutex> Lock(Mutex_);
    if (Kept_ && KeptPlace_ && SamePlace(*KeptPlace_, Place)) return Kept_;
    Kept_ = std::make_shared<const TRaster>(WarpSkyPicture(*this, Place));
    KeptPlace_ = Place;
    return Kept_;
}

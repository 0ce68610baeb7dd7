// SPDX-License-Identifier: GPL-3.0-or-later
// A photo of the sky as the picture under a chart: its pixels looked up through its geometry.
#pragma once

#include <memory>

#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"
#include "sky/SkyPicture.h"

class TPhotoPicture : public TSkyPicture {
  public:
    TPhotoPicture(TPhotoImage Image, const TPhotoGeometry& Geometry);
    // The same photo placed by Geometry, its pixels shared, nothing warped kept.
    std::shared_ptr<const TPhotoPicture> WithGeometry(const TPhotoGeometry& Geometry) const;

    // The photo at the point SkyPhotoPoint gives, sampled bilinearly between pixel centres (a
    // panorama wraps around its width); none off the photo's edges.
    std::optional<TColor> ColourAt(double Elevation, double Compass) const override;

    const TPhotoImage& Image() const { return *Image_; }
    const TPhotoGeometry& Geometry() const { return Geometry_; }

  private:
    TPhotoPicture(std::shared_ptr<const TPhotoImage> Image, const TPhotoGeometry& Geometry);
    std::shared_ptr<const TPhotoImage> Image_;
    TPhotoGeometry Geometry_;
};

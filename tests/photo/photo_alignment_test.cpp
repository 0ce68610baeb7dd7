// SPDX-License-Identifier: GPL-3.0-or-later
// Drags that align a photo under a polar chart, against positions worked by hand: an equidistant
// chart with its zenith at (275, 275) and the horizon 250 px out, north up and east right, over
// an equidistant fisheye whose circle is (300, 300) with a radius of 280 px, its top toward north.
#include <gtest/gtest.h>

#include <cmath>

#include "photo/PhotoAlignment.h"

namespace {

const TSkyMapping Chart = PolarMapping({275, 275, 250}, TProjection::Equidistant);

TPhotoGeometry Fisheye(TPhotoLens Lens = TPhotoLens::Equidistant) {
    TPhotoGeometry G;
    G.Lens = Lens;
    G.Circle = {300, 300, 280};
    return G;
}

TEST(PhotoAlignment, WhatAPressTakesHoldOf) {
    TPhotoGeometry Panorama;
    Panorama.Lens = TPhotoLens::Panorama;
    Panorama.Width = 3600;
    const struct {
        TSkyPoint At;
        TPhotoGeometry Geometry;
        TAlignGrab Grab;
    } Cases[] = {
        {{280, 270}, Fisheye(), TAlignGrab::Centre},
        {{275 + 150, 275}, Fisheye(), TAlignGrab::Edge},
        {{275, 275 + 260}, Fisheye(), TAlignGrab::Turn},
        {{275 + 150, 275}, Panorama, TAlignGrab::Centre},
    };
    for (const auto& C : Cases) EXPECT_EQ(GrabAt(Chart, C.Geometry, C.At), C.Grab);
}

// The pointer 10 px right and 5 px up: 280 / 250 photo px a chart pixel, mirrored across (east
// is left of north in the photo), so the centre goes 11.2 px right and 5.6 px down.
TEST(PhotoAlignment, TheCentreDraggedMovesByTheDragMappedIntoThePhoto) {
    const TPhotoGeometry G = Dragged(Fisheye(), TAlignGrab::Centre, Chart, {275, 275}, {285, 270});
    EXPECT_NEAR(G.Circle.Cx, 311.2, 1e-9);
    EXPECT_NEAR(G.Circle.Cy, 305.6, 1e-9);
    EXPECT_EQ(G.Circle.R, 280);
    EXPECT_EQ(G.Azimuth, 0);

    // On a lens unlike the chart's, what lay under the pointer at the press follows it.
    const TPhotoGeometry Before = Fisheye(TPhotoLens::Equisolid);
    const TSkyPoint From{300, 240}, To{320, 250};
    const TPhotoGeometry After = Dragged(Before, TAlignGrab::Centre, Chart, From, To);
    const auto Grabbed = PhotoUnder(Chart, Before, From), Now = PhotoUnder(Chart, After, To);
    ASSERT_TRUE(Grabbed && Now);
    EXPECT_NEAR(Now->X, Grabbed->X, 1e-9);
    EXPECT_NEAR(Now->Y, Grabbed->Y, 1e-9);
}

// The edge at 200 px (zenith angle 72) drawn out to 225 px (81): the photo's point 72 / 90 of its
// radius out must lie 81 / 90 out, so the radius becomes 280 * 72 / 81.
TEST(PhotoAlignment, TheEdgeDraggedScalesTheCircle) {
    const TPhotoGeometry G = Dragged(Fisheye(), TAlignGrab::Edge, Chart, {475, 275}, {500, 275});
    EXPECT_NEAR(G.Circle.R, 280.0 * 72 / 81, 1e-9);
    EXPECT_EQ(G.Circle.Cx, 300);
    EXPECT_EQ(G.Circle.Cy, 300);
}

// Outside the circle, from north round to east turns by 90; the azimuth wraps into [0, 360).
TEST(PhotoAlignment, ADragOutsideTheCircleTurnsThePhoto) {
    TPhotoGeometry G = Dragged(Fisheye(), TAlignGrab::Turn, Chart, {275, 0}, {560, 275});
    EXPECT_NEAR(G.Azimuth, 90, 1e-9);
    G.Azimuth = 10;
    EXPECT_NEAR(Dragged(G, TAlignGrab::Turn, Chart, {560, 275}, {275, 0}).Azimuth, 280, 1e-9);
    EXPECT_NEAR(Turned(G, -370).Azimuth, 0, 1e-9);
}

}  // namespace

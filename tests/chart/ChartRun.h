// Draws the charts into recording canvases for the tests.
#pragma once

#include <cstdint>
#include <string>

// The screen chart's ops at Latitude. Initialises the sun model on first use.
std::string ScreenOps(double Latitude);
// The printed chart's ops at Latitude for a printable area of Width x Height device pixels.
std::string PrintedOps(double Latitude, double PageWidth, double PageHeight);

// Sunrise and sunset of a chart day from a sun model of the test's own.
struct TSunTimes {
    double Sunrise;
    double Sunset;
};
TSunTimes SunTimes(double Latitude, int32_t Day);

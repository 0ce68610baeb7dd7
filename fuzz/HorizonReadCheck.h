// SPDX-License-Identifier: GPL-3.0-or-later
// What every horizon reader's answer must hold, whatever it was given: a one-line message that
// names the file and no profile, or a profile whose points are in order and range and that reads
// back the same after writing. Any other answer aborts, which the fuzzer reports.
#pragma once

#include <cstdlib>
#include <string>

#include "horizon/HorizonText.h"

inline void CheckHorizonRead(const THorizonRead& Read, const std::string& Name) {
    if (!Read.Error.empty()) {
        if (Read.Error.rfind(Name + ":", 0) != 0 || !Read.Profile.IsEmpty()) std::abort();
        if (Read.Error.find('\n') != std::string::npos) std::abort();
        return;
    }
    const auto& Points = Read.Profile.Points();
    if (Points.empty()) std::abort();
    for (size_t I = 0; I < Points.size(); ++I) {
        if (!(Points[I].Azimuth >= 0 && Points[I].Azimuth < 360)) std::abort();
        if (!(Points[I].Elevation >= -90 && Points[I].Elevation <= 90)) std::abort();
        if (I > 0 && !(Points[I - 1].Azimuth < Points[I].Azimuth)) std::abort();
    }
    const THorizonRead Again = ReadHorizonText(WriteHorizonText(Read.Profile), "again");
    if (!Again.Error.empty() || Again.Profile.Points().size() != Points.size()) std::abort();
    for (size_t I = 0; I < Points.size(); ++I) {
        if (Again.Profile.Points()[I].Azimuth != Points[I].Azimuth) std::abort();
        if (Again.Profile.Points()[I].Elevation != Points[I].Elevation) std::abort();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the data file from where the program itself lies.
#include "places/PlacesFile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* RelativePath = "../share/helivar/places.tsv";

}  // namespace

std::string PlacesFilePath() {
    if (const char* Override = std::getenv("HELIVAR_PLACES_FILE"); Override && *Override)
        return Override;
    std::error_code Error;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
    if (!Error) {
        const std::filesystem::path Beside = Program.parent_path() / RelativePath;
        if (std::filesystem::exists(Beside, Error)) return Beside.lexically_normal().string();
    }
    return HELIVAR_PLACES_INSTALLED;
}

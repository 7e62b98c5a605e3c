#pragma once

#include "tools/baker/Catalog.h"

namespace baker {

struct SheetOptions {
    Words patterns; ///< Of ids, or of the ends of source paths.
    std::string output = "sheet.png";
    std::string backdrop = "#8fa89a";
    double zoom = 1;
    int width = 1600;  ///< Pixels.
    int height = 1500; ///< Pixels; what does not fit goes to <output>-2.png and on.
    bool guides = false;
    bool still = false;
};

/// Draws many baked sprites side by side into a PNG file. Throws a fault when a pattern matches nothing.
void drawContactSheet(const SheetOptions& options, const Catalog& catalog, const Path& pack);

} // namespace baker

#pragma once

#include "tools/baker/sheet/ContactSheet.h"

namespace baker {

struct BakeOptions {
    std::string content = "content";
    std::string pack;
    std::string cache = "build/bake-cache";
    bool lenient = false;
    bool warnings = false;
    SheetOptions sheet;
};

/// Bakes all that can be baked, prints the faults of the rest, and draws the sheet if one is asked for.
/// False when there was a fault.
bool bake(const BakeOptions& options);

} // namespace baker

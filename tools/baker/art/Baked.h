#pragma once

#include "tools/baker/art/Image.h"
#include "tools/baker/support/Element.h"

namespace baker {

/// Pixels, and where their top-left corner lies from their pivot.
struct Picture {
    Image image;
    int x = 0;
    int y = 0;

    Box box() const { return image.box().moved(x, y); }
};

/// What items bake to. A record is an element of a resource file; attributes that start with '_' stay in the baker.
struct Baked {
    /// A plain sprite that has no place in an atlas yet.
    struct Loose {
        Element record;
        Image image;
    };

    struct File {
        std::string name;
        std::string bytes;
        Place place;
    };

    std::vector<Element> records;
    std::vector<Loose> loose;
    std::vector<File> files;
};

} // namespace baker

#pragma once

#include "tools/baker/Catalog.h"
#include "tools/baker/art/Image.h"

#include <cairo.h>

namespace baker {

/// Draws sprites and maps from the files of a baked pack, the way the game shows them.
class Viewer {
public:
    /// A part of a texture, placed from the pivot.
    struct Patch {
        Image* texture;
        Box source;
        int x = 0;
        int y = 0;
    };

    using Frame = std::vector<Patch>;

    Viewer(const Catalog& catalog, Path pack) : m_catalog(catalog), m_pack(std::move(pack)) {}

    static int countFrames(const Element& record);
    Frame getFrame(const Element& record, int frame);

    static Box getBounds(const Frame& frame);
    static void draw(cairo_t* context, const Frame& frame);

private:
    Image* getTexture(const std::string& name);
    const Element* findShownState(const Element& list) const;
    Frame getMapFrame(const std::string& name);

    const Catalog& m_catalog;
    Path m_pack;
    std::map<std::string, Image> m_textures;
};

} // namespace baker

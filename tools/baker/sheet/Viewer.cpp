/*
 * Turns catalog records into lists of texture patches and paints them with cairo. getFrame follows
 * references from a record until it reaches a sprite or a map, getBounds measures the patches and
 * draw paints them. Patches point into the texture map that the viewer owns, so a frame must not
 * outlive its viewer.
 */
#include "tools/baker/sheet/Viewer.h"

namespace baker {

Image* Viewer::getTexture(const std::string& name)
{
    // The load runs before the entry is made, so one that throws leaves nothing behind. Map
    // entries do not move, which keeps earlier pointers valid as more textures arrive.
    if (!m_textures.contains(name))
        m_textures[name] = Image::fromPng(m_pack / name);
    return &m_textures[name];
}

const Element* Viewer::findShownState(const Element& list) const
{
    // The check for children comes first because children[0] is read even when the default
    // attribute is present.
    return list.children.empty() ? nullptr : m_catalog.findState(list, list.get("default", list.children[0].get("id")));
}

int Viewer::countFrames(const Element& record)
{
    return record.integer("framesize", 1);
}

Viewer::Frame Viewer::getFrame(const Element& record, int frame)
{
    if (record.name == "map")
        return getMapFrame(record.get("id"));
    if (record.name == "sprite") {
        const Box source{record.integer("sx"), record.integer("sy"), record.integer("sw"), record.integer("sh")};
        return {{getTexture(record.get("texturename")), source, -record.integer("cx"), -record.integer("cy")}};
    }
    if (record.name == "spritelist") {
        const Element* shown = findShownState(record);
        return shown ? getFrame(*shown, frame) : Frame();
    }
    if (record.children.empty())
        return {};
    // Frames wrap around: with 4 children, frame 5 shows child 1.
    const Element& key = record.children[static_cast<std::size_t>(frame) % record.children.size()];
    const Element* sprite = m_catalog.find(key.get("sprite"));
    return sprite ? getFrame(*sprite, 0) : Frame();
}

Viewer::Frame Viewer::getMapFrame(const std::string& name)
{
    const Element map = parseXml(readFile(m_pack / "background" / (name + ".tmx")), name);
    const Element& tileSet = map.children.front();
    Image* texture = getTexture("background/" + tileSet.children.front().get("source"));
    const int margin = tileSet.integer("margin");
    const Box tile{margin, margin, map.integer("tilewidth"), map.integer("tileheight")};
    const Box slot = tile.grown(margin);
    const int slotsAcross = texture->width() / slot.width;
    const int columns = map.integer("width");

    Frame patches;
    for (auto layer = map.children.begin() + 1; layer != map.children.end(); ++layer) {
        int cell = 0;
        for (const double number : toNumbers(layer->children.front().children.front().text)) {
            // Tile numbers start at 1 and 0 leaves a cell empty, yet an empty cell still counts
            // towards the position. With 10 slots across, number 24 gives index 23: column 3, row
            // 2.
            if (const int index = static_cast<int>(number) - 1; index >= 0) {
                const Box source = tile.moved(index % slotsAcross * slot.width, index / slotsAcross * slot.height);
                patches.push_back({texture, source, cell % columns * tile.width, cell / columns * tile.height});
            }
            ++cell;
        }
    }
    return patches;
}

Box Viewer::getBounds(const Frame& frame)
{
    Box bounds;
    for (const Patch& patch : frame)
        bounds = bounds.united({patch.x, patch.y, patch.source.width, patch.source.height});
    return bounds;
}

void Viewer::draw(cairo_t* context, const Frame& frame)
{
    for (const Patch& patch : frame) {
        cairo_save(context);
        cairo_translate(context, patch.x, patch.y);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        // The texture is shifted so that the corner of the source box meets the corner of the
        // rectangle, which then cuts out just that box.
        cairo_set_source_surface(context, patch.texture->surface().get(), -patch.source.x, -patch.source.y);
        cairo_rectangle(context, 0, 0, patch.source.width, patch.source.height);
        cairo_fill(context);
        cairo_restore(context);
    }
}

} // namespace baker

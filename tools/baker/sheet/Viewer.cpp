#include "tools/baker/sheet/Viewer.h"

#include <cmath>

namespace baker {

Image* Viewer::getTexture(const std::string& name)
{
    if (!m_textures.contains(name))
        m_textures[name] = Image::fromPng(m_pack / name);
    return &m_textures[name];
}

const Element* Viewer::findShownState(const Element& list) const
{
    return list.children.empty() ? nullptr : m_catalog.findState(list, list.get("default", list.children[0].get("id")));
}

int Viewer::countFrames(const Element& record) const
{
    return m_catalog.findMain(record).integer("framesize", 1);
}

Viewer::Frame Viewer::getFrame(const Element& record, int frame)
{
    if (record.name == "map")
        return getMapFrame(record.get("id"));
    if (record.name == "sprite") {
        const Box source{record.integer("sx"), record.integer("sy"), record.integer("sw"), record.integer("sh")};
        return {{getTexture(record.get("texturename")), source, -record.number("cx"), -record.number("cy")}};
    }
    if (record.name == "spritelist") {
        const Element* shown = findShownState(record);
        return shown ? getFrame(*shown, frame) : Frame();
    }
    if (record.name == "anisprite" && !record.children.empty())
        return getChildFrame(record.children[static_cast<std::size_t>(frame) % record.children.size()], 0);
    Frame patches;
    for (const Element& part : record.children)
        std::ranges::move(getChildFrame(part, frame), std::back_inserter(patches));
    return patches;
}

Viewer::Frame Viewer::getChildFrame(const Element& child, int frame)
{
    const Element* sprite = m_catalog.find(Catalog::getChildId(child));
    Frame patches = sprite ? getFrame(*sprite, frame) : Frame();
    const std::vector<double> position = child.numbers("pos", {0, 0});
    const std::vector<double> scale = child.numbers("scale", {1, 1});
    for (Patch& patch : patches) {
        patch.x = position[0] + patch.x * scale[0];
        patch.y = -position[1] + patch.y * scale[1];
        patch.scaleX *= scale[0];
        patch.scaleY *= scale[1];
    }
    return patches;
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
            if (const int index = static_cast<int>(number) - 1; index >= 0) {
                patches.push_back({texture, tile.moved(index % slotsAcross * slot.width, index / slotsAcross * slot.height),
                                   double(cell % columns * tile.width), double(cell / columns * tile.height)});
            }
            ++cell;
        }
    }
    return patches;
}

Box Viewer::getBounds(const Frame& frame)
{
    Box bounds;
    for (const Patch& patch : frame) {
        const auto [left, right] = std::minmax({patch.x, patch.x + patch.source.width * patch.scaleX});
        const auto [top, bottom] = std::minmax({patch.y, patch.y + patch.source.height * patch.scaleY});
        bounds = bounds.united(Box::between(int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)), int(std::ceil(bottom))));
    }
    return bounds;
}

void Viewer::draw(cairo_t* context, const Frame& frame)
{
    for (const Patch& patch : frame) {
        cairo_save(context);
        cairo_translate(context, patch.x, patch.y);
        cairo_scale(context, patch.scaleX, patch.scaleY);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_surface(context, patch.texture->surface().get(), -patch.source.x, -patch.source.y);
        cairo_rectangle(context, 0, 0, patch.source.width, patch.source.height);
        cairo_fill(context);
        cairo_restore(context);
    }
}

} // namespace baker

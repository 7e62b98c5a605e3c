/*
 * Bakes a map element into a TMX file, a tile set picture and one record. Layers are painted
 * whole, sorted from back to front and cut into tiles; tiles that are clear or covered become 0,
 * and equal ones share a number. Marks follow in layers of their own, with a one-tile set for each
 * effect, numbered after the drawn tiles. bakeMap runs these steps in a fixed order, because
 * covering needs the tiles of the layers in front and the marks need the size of the finished tile
 * set.
 */
#include "tools/baker/art/Maps.h"

#include "tools/baker/art/paint/Painter.h"
#include "tools/baker/support/Parallel.h"

#include <cmath>

namespace baker {
namespace {

// Width in pixels of the repeated edge round each tile. Slot size, spacing, margin and the limit
// on columns are derived from it.
constexpr int RIM = 1;
constexpr int TILE_SET_WIDTH = 2048;

/// Layers that the game reads as markers and never draws.
constexpr std::string_view RESERVED_NAMES[] = {"sun", "moon", "star", "cloud"};
constexpr std::string_view EFFECT_PREFIX = "effect_";

// Guides for whoever opens a map in the editor; the game reads the group and leaves it alone.
constexpr int ROAD_TOP = 369;
constexpr int ROAD_BOTTOM = 505;
constexpr int WIDE_SCREEN_LOSS = 200;

/// The layers that stand still, with their depths; any other scrolls, at SCROLLING_DEPTH.
constexpr std::pair<std::string_view, int> STILL_LAYERS[] = {{"Sky", -4}, {"Sun", -3}, {"Cloud", -2}, {"Front", 1}};
// Layer::scrolls tests for this very value, so no still layer may use it. It places scrolling
// layers before Cloud and behind Front.
constexpr int SCROLLING_DEPTH = -1;

// Cells are numbered row by row from 0, and tiles, opacity flags and mark positions are indexed by
// that number.
struct Grid {
    int tileWidth;
    int tileHeight;
    int columns;
    int rows;

    Box box() const { return {0, 0, columns * tileWidth, rows * tileHeight}; }
    Box tileBox(int cell) const
    {
        // With 5 columns of 192 by 64, cell 7 is column 2 of row 1, so its corner is at 384, 64.
        return {cell % columns * tileWidth, cell / columns * tileHeight, tileWidth, tileHeight};
    }
};

// Name, drawing and depth come from readLayers; the tiles and their opacity stay empty until
// cutTiles adds one of each for each cell.
struct Layer {
    std::string name;
    std::string svg;
    int depth = SCROLLING_DEPTH;
    std::vector<Image> tiles;
    std::vector<bool> opaque;

    bool scrolls() const { return depth == SCROLLING_DEPTH; }
    bool bobs() const { return name == "wave"; }
};

/// Effects that the game plays at cells of a layer that it does not draw.
struct Marks {
    struct Mark {
        std::string effect;
        int cell;
        Place place;
    };
    std::string name;
    std::vector<Mark> marks;
};

Grid readGrid(const Element& item)
{
    const std::vector<double> size = item.numbers("size", {960, 640});
    const std::vector<double> tile = item.numbers("tile", {192, 64});
    constexpr double LEAST_TILE = 32;
    // The least size is tested first, so the divisions that follow never meet a zero tile. The
    // defaults give 960 / 192 = 5 columns and 640 / 64 = 10 rows.
    if (tile[0] < LEAST_TILE || tile[1] < LEAST_TILE || std::fmod(size[0], tile[0]) != 0 ||
        std::fmod(size[1], tile[1]) != 0)
        throw Fault("a map is a whole number of tiles, each 32 pixels or more a side");
    return {int(tile[0]), int(tile[1]), int(size[0] / tile[0]), int(size[1] / tile[1])};
}

/// The layers from back to front.
std::vector<Layer> readLayers(const Element& source, const Scope& outer)
{
    std::vector<Layer> layers;
    for (const Element& child : source.children) {
        if (child.name != "layer")
            continue;
        outer.forEach(child, [&](Scope& scope) {
            // The variables come before the name and the drawing, as both may use them.
            scope.let(child.get("let"));
            Layer layer{scope.fill(child.require("name")), Painter::paint(child, scope)};
            if (contains(RESERVED_NAMES, layer.name))
                throw Fault("the game does not draw a layer named " + quote(layer.name));
            for (const auto& [name, depth] : STILL_LAYERS) {
                if (name == layer.name)
                    layer.depth = depth;
            }
            layers.push_back(std::move(layer));
        });
    }
    if (layers.empty())
        throw Fault("a map needs a layer");
    // Depth decides first, and the stable sort keeps layers of equal depth in the order they were
    // written, so later scrolling layers lie in front of earlier ones.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    return layers;
}

bool isEffectId(std::string_view id)
{
    // The smaller of the two lengths keeps substr from throwing on an id shorter than the prefix;
    // such an id gives an empty number and is refused.
    const std::string_view number = id.substr(std::min(id.size(), EFFECT_PREFIX.size()));
    return id.starts_with(EFFECT_PREFIX) && !number.empty() &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

Marks::Mark readMark(const Element& mark, const Scope& scope, const Grid& grid)
{
    const std::string effect = scope.fill(mark.require("effect"));
    if (!isEffectId(effect))
        throw Fault("a mark plays an effect, such as effect_12, not " + quote(effect));
    const std::vector<double> cell = toNumbers(scope.fill(mark.require("cell")));
    // The range is tested before the conversion to a cell number, because a column past the end
    // would land in the next row.
    if (cell.size() != 2 || cell[0] < 0 || cell[0] >= grid.columns || cell[1] < 0 || cell[1] >= grid.rows)
        throw Fault(concat("a mark's cell is a column and a row inside the map's ", grid.columns, " by ", grid.rows));
    // With 5 columns, column 3 of row 2 becomes 2 * 5 + 3 = 13.
    return {effect, int(cell[1]) * grid.columns + int(cell[0]), mark.place};
}

std::vector<Marks> readMarks(const Element& source, const Scope& outer, const Grid& grid)
{
    std::vector<Marks> layers;
    for (const Element& child : source.children) {
        if (child.name != "marks")
            continue;
        Marks layer{outer.fill(child.require("name"))};
        if (!contains(RESERVED_NAMES, layer.name))
            throw Fault("marks go in a layer named sun, moon, star or cloud, not " + quote(layer.name));
        for (const Element& mark : child.children) {
            if (mark.name != "mark")
                continue;
            outer.forEach(mark, [&](Scope& scope) {
                layer.marks.push_back(readMark(mark, scope, grid));
                // The new mark is already in the list and counts once, so more than one means a
                // duplicate. A cell holds a single tile number, so a second mark would replace the
                // first.
                if (std::ranges::count(layer.marks, layer.marks.back().cell, &Marks::Mark::cell) > 1)
                    throw Fault("two marks on one cell of " + quote(layer.name));
            });
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

void cutTiles(Layer& layer, const Grid& grid)
{
    const int width = grid.box().width;
    // Copies one map width to either side let whatever sticks out at one edge come in at the
    // other, so the layer meets itself when it scrolls. On a width of 960, a shape from 940 to 980
    // also shows from -20 to 20.
    const std::string wrapped = concat("<g id='layer'>", layer.svg, "</g><use href='#layer' x='", -width,
                                       "'/><use href='#layer' x='", width, "'/>");
    const Image image = Image::render(layer.scrolls() ? wrapped : layer.svg, grid.box());
    for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
        layer.tiles.push_back(image.cropped(grid.tileBox(cell)));
        // Worked out once here, since covers asks for it again and again.
        layer.opaque.push_back(layer.tiles.back().isOpaque());
    }
}

/// Whether a layer in front covers a cell wherever the field has scrolled to and however the waves stand.
bool covers(const Layer& front, const Layer& back, int cell, const Grid& grid)
{
    const int row = cell / grid.columns;
    // When either layer bobs, the rows above and below must be opaque as well, because the two can
    // shift against each other.
    const int reach = front.bobs() || back.bobs() ? 1 : 0;
    // If just one of the two scrolls, any column of the front may pass over the cell, so its whole
    // row must be opaque. If both scroll or both stand still, the cell's own column is enough.
    const bool slides = front.scrolls() != back.scrolls();
    for (int y = row - reach; y <= row + reach; ++y) {
        // A row off the map covers nothing, so with bobbing a tile in the top or bottom row is
        // never hidden.
        if (y < 0 || y >= grid.rows)
            return false;
        for (int x = 0; x < grid.columns; ++x) {
            if ((slides || x == cell % grid.columns) && !front.opaque[y * grid.columns + x])
                return false;
        }
    }
    return true;
}

/// The different tiles of a map. Tile numbers count from 1; 0 is no tile.
class TileSet {
public:
    // Images compare by size and then by pixels, so an equal tile finds its earlier number. The
    // next number is worked out before the insertion, so the first tile gets 1.
    int add(const Image& tile) { return m_numbers.emplace(tile, static_cast<int>(m_numbers.size()) + 1).first->second; }

    /// Adds the picture to the files, and returns the element that describes it.
    Element bake(const std::string& name, const Grid& grid, Baked& baked) const
    {
        const Box slot = grid.tileBox(0).grown(RIM);
        // At least one slot is made even when there are no tiles, as an image cannot have a side
        // of 0.
        const int count = std::max(1, static_cast<int>(m_numbers.size()));
        // The game counts columns without their rims, so these together must stay narrower than a tile.
        const int columns =
            std::max(1, std::min({count, TILE_SET_WIDTH / slot.width, (grid.tileWidth - 1) / (2 * RIM)}));
        // For 23 tiles of 192 by 64 the slot is 194 by 66, so 10 columns fit into 2048 and 3 rows
        // are needed, 1940 by 198 pixels. For tiles of 32 by 32 the rims set the limit: 31 / 2
        // gives 15 columns.
        Image image(columns * slot.width, (count + columns - 1) / columns * slot.height);
        // The map runs in pixel order, so the slot is taken from the number and not from the
        // position in the loop. The offset by RIM leaves room for the repeated edge, which
        // pasteWithRim writes without clipping.
        for (const auto& [tile, number] : m_numbers)
            image.pasteWithRim(tile, (number - 1) % columns * slot.width + RIM,
                               (number - 1) / columns * slot.height + RIM);
        baked.files.push_back({"background/" + name + ".png", image.toPng()});
        return {"tileset",
                {{"firstgid", "1"},
                 {"name", name},
                 {"tilewidth", toText(grid.tileWidth)},
                 {"tileheight", toText(grid.tileHeight)},
                 {"spacing", toText(2 * RIM)},
                 {"margin", toText(RIM)}},
                {{"image",
                  {{"source", name + ".png"}, {"width", toText(image.width())}, {"height", toText(image.height())}}}}};
    }

private:
    std::map<Image, int> m_numbers;
};

// The two parts are kept apart because bakeMap puts the tile sets before the drawn layers and the
// marks' layers after them.
struct BakedMarks {
    std::vector<Element> tileSets;
    std::vector<Element> layers;
};

/// The layers of marks, with a tile set of one tile for each effect, which the game knows by the image's folder.
/// The images are not made: the game plays the effect instead.
BakedMarks bakeMarks(const std::vector<Marks>& layers, const Grid& grid, int firstGid, Element& record)
{
    std::map<std::string, int> gids;
    BakedMarks elements;
    for (const Marks& layer : layers) {
        for (const Marks::Mark& mark : layer.marks) {
            // An effect gets one number however many marks or layers use it. With firstGid 31 the
            // first effect is 31 and the next new one 32.
            if (!gids.emplace(mark.effect, firstGid + static_cast<int>(gids.size())).second)
                continue;
            record.children.push_back({.name = "mark", .attributes = {{"sprite", mark.effect}}, .place = mark.place});
            // effect_12 leaves the folder 12, so the source becomes ../effect/12/effect_12.png.
            const std::string folder = mark.effect.substr(EFFECT_PREFIX.size());
            elements.tileSets.push_back({"tileset",
                                         {{"firstgid", toText(gids[mark.effect])},
                                          {"name", mark.effect},
                                          {"tilewidth", toText(grid.tileWidth)},
                                          {"tileheight", toText(grid.tileHeight)}},
                                         {{"image",
                                           {{"source", concat("../effect/", folder, '/', mark.effect, ".png")},
                                            {"width", toText(grid.tileWidth)},
                                            {"height", toText(grid.tileHeight)}}}}});
        }
    }
    for (const Marks& layer : layers) {
        // One entry for each cell, starting as no tile; the marks then fill in their own cells.
        Words numbers(static_cast<std::size_t>(grid.columns * grid.rows), "0");
        for (const Marks::Mark& mark : layer.marks)
            numbers[mark.cell] = toText(gids[mark.effect]);
        elements.layers.push_back(
            {"layer",
             {{"name", layer.name}, {"width", toText(grid.columns)}, {"height", toText(grid.rows)}},
             {{"data", {{"encoding", "csv"}}, {{.text = join(numbers, ",")}}}}});
    }
    return elements;
}

Element bakeGuides(const Grid& grid)
{
    const std::string width = toText(grid.box().width);
    const auto guide = [&](const char* name, int top, int height) {
        return Element{"object",
                       {{"name", name}, {"x", "0"}, {"y", toText(top)}, {"width", width}, {"height", toText(height)}}};
    };
    // The group is marked invisible. The road guide starts at 369 and is 505 - 369 = 136 high, and
    // both guides span the full width of the map.
    return {"objectgroup",
            {{"name", "guides"}, {"visible", "0"}},
            {guide("road", ROAD_TOP, ROAD_BOTTOM - ROAD_TOP), guide("lost on wide screens", 0, WIDE_SCREEN_LOSS)}};
}

} // namespace

void bakeMap(const Element& source, const Element& item, const Scope& scope, Baked& baked)
{
    const Grid grid = readGrid(item);
    // An inner scope holds the map's size, so that layers and marks can use w and h while the
    // caller's scope stays as it was.
    Scope sized = scope.inner();
    sized.bind("w", toText(grid.box().width));
    sized.bind("h", toText(grid.box().height));
    std::vector<Layer> layers = readLayers(source, sized);
    const std::vector<Marks> marks = readMarks(source, sized, grid);
    // Each task changes its own layer alone. All must be done before the loop below, which looks
    // at the opacity of the layers in front.
    parallelFor(layers.size(), [&](std::size_t i) { cutTiles(layers[i], grid); });

    Element map{"map",
                {{"version", "1.0"},
                 {"orientation", "orthogonal"},
                 {"width", toText(grid.columns)},
                 {"height", toText(grid.rows)},
                 {"tilewidth", toText(grid.tileWidth)},
                 {"tileheight", toText(grid.tileHeight)}}};
    TileSet tileSet;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        Words numbers;
        for (const Image& tile : layer->tiles) {
            // One number is pushed for each tile, so the count so far is the current cell.
            const int cell = static_cast<int>(numbers.size());
            const bool hidden = std::any_of(layer + 1, layers.end(),
                                            [&](const Layer& front) { return covers(front, *layer, cell, grid); });
            // Hidden and clear tiles are never handed to add, so they take no number and no room
            // in the tile set picture.
            numbers.push_back(toText(hidden || tile.ink().isEmpty() ? 0 : tileSet.add(tile)));
        }
        map.children.push_back({"layer",
                                {{"name", layer->name}, {"width", toText(grid.columns)}, {"height", toText(grid.rows)}},
                                {{"data", {{"encoding", "csv"}}, {{.text = join(numbers, ",")}}}}});
    }

    const std::string name = "back_" + item.get("id");
    Element record{.name = "map", .attributes = {{"id", name}}, .place = item.place};
    // This has to wait until the layers have been through the loop, since the picture's size
    // depends on how many different tiles there are.
    const Element tiles = tileSet.bake(name, grid, baked);
    // The game counts the tiles of a set from the size of its image, rims and all, so the marks' numbers come after
    // those.
    const Element& image = tiles.children.front();
    // An image of 1940 by 198 with tiles of 192 by 64 counts as 10 * 3 = 30, even if it holds only
    // 23, so the marks begin at 31.
    const int counted = image.integer("width") / grid.tileWidth * (image.integer("height") / grid.tileHeight);
    BakedMarks marked = bakeMarks(marks, grid, counted + 1, record);
    // Both insertions go to the front, so the second one puts the main tile set, numbered from 1,
    // before those of the marks, and the first numbers rise through the file.
    map.children.insert(map.children.begin(), marked.tileSets.begin(), marked.tileSets.end());
    map.children.insert(map.children.begin(), tiles);
    map.children.insert(map.children.end(), marked.layers.begin(), marked.layers.end());
    map.children.push_back(bakeGuides(grid));
    baked.files.push_back({"background/" + name + ".tmx", toXmlFile(map), item.place});
    baked.records.push_back(std::move(record));
}

} // namespace baker

/*
 * Reads a Tiled map's XML in one pass into records that the rest of the game can use without the
 * XML. The size is checked first, then the map's children are handled in file order. Tilesets fill
 * a table keyed by gid, and layers look their cells up in that table as they are read to pick out
 * the effect tiles. A tileset therefore has to stand before the layers that use it, and the
 * z-order table has to be set before loading, since each layer copies its depth then.
 */
#include "game/battle/map/qnMapData.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/file/qnTinyXmlSystem.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/Saturate.h"
#include "runtime/core/MissingAssets.h"

namespace {

using Xml = qnTinyXmlSystem;

// Negative on purpose: a missing map size then fails the range check in readSize, and a missing
// image size yields no tiles.
constexpr int ABSENT = -1;

// Far beyond any real map. They keep a damaged file from taking all memory or time.
constexpr int MAX_TILES_ACROSS = 1024;
constexpr int MAX_TILE_PIXELS = 8192;
// Bounds the recursion between loadTileSet and loadExternalTileSet, which would not end if a
// tileset file named itself as its source.
constexpr int MAX_TILESET_NESTING = 8;

/// "../effect/12/a.png" stands for "effect_12".
std::string getEffectId(const std::string& imageSource)
{
    // The example splits into "..", "effect", "12" and "a.png". A path with more or fewer parts
    // gives an empty id, which makes the tile an ordinary one.
    const std::vector<std::string> parts = qnLib::Tokenize(imageSource, "/", false);
    return imageSource.starts_with("../effect/") && parts.size() == 4 ? "effect_" + parts[2] : "";
}

/// A layer that is there only for its effect tiles.
bool isDecoration(const std::string& name)
{
    return name == "sun" || name == "moon" || name == "star" || name == "cloud";
}

// A 100 pixel image with 32 pixel tiles gives 3, the rest being dropped. The test for a positive
// tile size also avoids a division by zero.
int countTilesAcross(const TiXmlElement* image, const char* dimension, int tileSize)
{
    return tileSize > 0 ? std::min(Xml::getIntAttributeValue(image, dimension, ABSENT) / tileSize, MAX_TILES_ACROSS)
                        : 0;
}

// The result is false in every case, so that a caller can log, report and fail in one return
// statement. The reason follows the name directly and so begins with a space.
bool refuse(const std::string& name, const char* reason)
{
    qnLogger::log(LogLevel::Error, "qnStageCreator::loadMapDataFromFile " + name + reason);
    rt::reportMissingAsset("map", name);
    return false;
}

} // namespace

// Spacing lies between tiles and margin before the first. With 32 pixel tiles, margin 1 and
// spacing 2, column 2 starts at x = 1 + 2 * 34 = 69.
rt::Rect qnTileSetData::getRect(int tileColumn, int tileRow) const
{
    const rt::Vec2 size(tileWidth, tileHeight);
    return {rt::Vec2(margin) + rt::Vec2(tileColumn, tileRow) * (size + rt::Vec2(spacing)), size};
}

// The fallback is static, so the returned reference stays valid. Its empty image source and effect
// id make it neither drawable nor an effect.
const qnTileSetData& qnMapData::getTileSetData(int gid) const
{
    static const qnTileSetData EMPTY_TILE;
    const auto found = m_tiles.find(gid);
    return found != m_tiles.end() ? found->second : EMPTY_TILE;
}

bool qnMapData::loadMapDataFromFile(const std::string& name, const std::string& layerName)
{
    const std::optional<std::string> data = qnFile::getResourceFileData(m_directory + name);
    if (!data)
        return refuse(name, " fail");
    qnLogger::log(LogLevel::Debug, "data=%x, filesize=%d",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(data->data())),
                  static_cast<int>(data->size()));

    Xml xml;
    if (!xml.loadFromData(name, *data))
        return refuse(name, " parse fail");
    const TiXmlElement* map = xml.getFirstChildElement("map");
    if (!map)
        return refuse(name, " has no map");
    if (!readSize(map))
        return refuse(name, " size fail");

    // Counts tile layers and groups together, and also the layers that are filtered out or dropped
    // later, so an index means the same place in the file whichever layers are loaded.
    int index = 0;
    for (const TiXmlElement* child = map->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string_view kind = child->Value();
        if (kind == "tileset") {
            loadTileSet(child, 0);
        } else if (kind == "layer") {
            if (layerName.empty() || layerName == Xml::getStringAttributeValue(child, "name"))
                loadLayer(child, index);
            ++index;
        } else if (kind == "objectgroup") {
            loadObjectLayer(child, index++);
        }
    }
    return true;
}

// A value out of range is stored as 0, and the first bad one stops the reading. Zero itself is
// accepted and gives a map without cells. The limits also keep the cell count in readCells to at
// most 1024 * 1024.
bool qnMapData::readSize(const TiXmlElement* map)
{
    const auto read = [map](const char* name, int limit, int& field) {
        const int value = Xml::getIntAttributeValue(map, name, ABSENT);
        const bool sound = value >= 0 && value <= limit;
        field = sound ? value : 0;
        return sound;
    };
    return read("width", MAX_TILES_ACROSS, m_width) && read("height", MAX_TILES_ACROSS, m_height) &&
           read("tilewidth", MAX_TILE_PIXELS, m_tileWidth) && read("tileheight", MAX_TILE_PIXELS, m_tileHeight);
}

// A file that can't be loaded is passed over without failing the map; gids that no other tileset
// supplies then resolve to the empty tile.
void qnMapData::loadExternalTileSet(const std::string& source, int nesting)
{
    Xml xml;
    if (nesting > MAX_TILESET_NESTING || !xml.loadFile(qnFile::getResourcePath(m_directory + source), true))
        return;
    if (const TiXmlElement* root = xml.getFirstChildElement("tileset"))
        loadTileSet(root, nesting);
}

void qnMapData::loadTileSet(const TiXmlElement* element, int nesting)
{
    if (const std::string source = Xml::getStringAttributeValue(element, "source"); !source.empty()) {
        loadExternalTileSet(source, nesting + 1);
        return;
    }
    // Without an image of its own the tileset has no sheet to cut tiles from, so it adds nothing.
    const TiXmlElement* image = element->FirstChildElement("image");
    if (!image)
        return;

    qnTileSetData tile;
    tile.name = Xml::getStringAttributeValue(element, "name");
    tile.firstGid = Xml::getIntAttributeValue(element, "firstgid", ABSENT);
    tile.tileWidth = Xml::getIntAttributeValue(element, "tilewidth", ABSENT);
    tile.tileHeight = Xml::getIntAttributeValue(element, "tileheight", ABSENT);
    tile.spacing = Xml::getIntAttributeValue(element, "spacing", 0);
    tile.margin = Xml::getIntAttributeValue(element, "margin", 0);
    tile.imageSource = Xml::getStringAttributeValue(image, "source");
    tile.effectId = getEffectId(tile.imageSource);

    const int columns = countTilesAcross(image, "width", tile.tileWidth);
    const int rows = countTilesAcross(image, "height", tile.tileHeight);
    // One record is reused as the loop variable and copied into the table for each tile, so every
    // entry carries the tileset's common values too.
    for (tile.column = 0; tile.column < columns; ++tile.column) {
        for (tile.row = 0; tile.row < rows; ++tile.row) {
            // Gids run along the rows: with firstGid 1 and 8 columns, column 2 of row 1 is 1 + 2 +
            // 8 = 11. The sum saturates, so a huge firstGid can't overflow.
            tile.gid = saturatedAdd(tile.firstGid, tile.column + tile.row * columns);
            // A gid that is already taken keeps its first tile.
            m_tiles.try_emplace(tile.gid, tile);
        }
    }
}

void qnMapData::loadLayer(const TiXmlElement* element, int index)
{
    qnMapLayer layer{.index = index, .name = Xml::getStringAttributeValue(element, "name")};
    if (layer.name.starts_with("_TEST"))
        return;
    // A name that is not in the table keeps the default depth: z-order -1, scrolling with the
    // field.
    if (const auto depth = m_zOrders.find(layer.name); depth != m_zOrders.end())
        layer.depth = depth->second;

    const TiXmlElement* data = element->FirstChildElement("data");
    if (data && Xml::getStringAttributeValue(data, "encoding") == "csv") {
        // Leaving before readCells matters: a hidden layer must not add its effect tiles either. A
        // missing attribute counts as visible.
        if (Xml::getIntAttributeValue(element, "visible", 1) == 0)
            return;
        readCells(data, layer);
    }
    // Decoration is dropped only now, after readCells has collected its effect tiles. A layer that
    // is not CSV is still kept, with width and height 0.
    if (!isDecoration(layer.name))
        m_layers.push_back(std::move(layer));
}

/// Cells that a short layer lacks are empty.
void qnMapData::readCells(const TiXmlElement* data, qnMapLayer& layer)
{
    // GetText gives null for an element without text, which is read here as no cells.
    const std::vector<std::string> fields = qnLib::Tokenize(data->GetText() ? data->GetText() : "", ",");
    layer.width = m_width;
    layer.height = m_height;
    layer.gids.resize(static_cast<std::size_t>(m_width) * m_height);
    // Surplus fields are ignored. With a width of 0 there are no cells, so the divisions below are
    // not reached.
    for (int cell = 0; cell < std::min(std::ssize(fields), std::ssize(layer.gids)); ++cell) {
        const int gid = qnStringHelper::parseInt(fields[cell]);
        layer.gids[cell] = gid;
        // In a map 5 wide, cell 11 is column 1 of row 2. The last value is the layer's z-order,
        // not its index.
        if (getTileSetData(gid).isEffect())
            m_effectTiles.push_back({gid, cell % m_width, cell / m_width, layer.depth.zOrder});
    }
}

void qnMapData::loadObjectLayer(const TiXmlElement* element, int index)
{
    qnObjectLayer layer{.index = index,
                        .name = Xml::getStringAttributeValue(element, "name"),
                        .tileWidth = Xml::getIntAttributeValue(element, "tilewidth", ABSENT),
                        .tileHeight = Xml::getIntAttributeValue(element, "tileheight", ABSENT)};
    for (const TiXmlElement* object = element->FirstChildElement("object"); object;
         object = object->NextSiblingElement("object")) {
        // Objects without a gid show no tile and are left out. The group itself is kept even if it
        // ends up empty.
        const int gid = Xml::getIntAttributeValue(object, "gid", ABSENT);
        if (gid != ABSENT)
            layer.objects.push_back(
                {gid, Xml::getIntAttributeValue(object, "x", 0), Xml::getIntAttributeValue(object, "y", 0), index});
    }
    m_objectLayers.push_back(std::move(layer));
}

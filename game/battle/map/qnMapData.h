#pragma once

#include "runtime/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

class TiXmlElement;

/// Where a layer is drawn. One with neither flag scrolls with the field.
struct qnLayerZOrderData {
    int zOrder = -1;
    bool front = false;      ///< Stands still before the units.
    bool background = false; ///< Stands still behind everything.
};

/// One tile of a tileset. Sizes are in pixels.
struct qnTileSetData {
    std::string name;
    std::string imageSource;
    std::string effectId; ///< Of a tile that stands for an animated effect.
    int firstGid = 0;
    int gid = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int column = 0;
    int row = 0;

    bool isEffect() const { return !effectId.empty(); }
    /// The place of a tile in the tileset's image.
    rt::Rect getRect(int tileColumn, int tileRow) const;
};

/// A grid of tiles, in rows from the top. One whose data could not be read has no cells.
struct qnMapLayer {
    int index = 0; ///< Among the tile layers and object groups of the file.
    std::string name;
    int width = 0;
    int height = 0;
    qnLayerZOrderData depth;
    std::vector<int> gids; ///< 0 is an empty cell.

    int getGid(int column, int row) const { return gids[static_cast<std::size_t>(row) * width + column]; }
};

/// An object of an object group, with its place and the group's index; or an effect tile, with its column and row and
/// its layer's z-order.
struct qnMapObject {
    int gid = 0;
    int x = 0;
    int y = 0;
    int layer = 0;
};

struct qnObjectLayer {
    int index = 0;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<qnMapObject> objects;
};

/// A map of the Tiled editor, read into plain records. Only CSV layers have cells.
class qnMapData {
public:
    using ZOrderMap = std::map<std::string, qnLayerZOrderData>;

    /// The directory is put before every file name, the map's own too.
    explicit qnMapData(std::string directory) : m_directory(std::move(directory)) {}

    void setLayerZOrderMap(ZOrderMap table) { m_zOrders = std::move(table); }
    /// With a layer name, no other tile layer is loaded.
    bool loadMapDataFromFile(const std::string& name, const std::string& layerName = {});

    const std::string& getDirectory() const { return m_directory; }
    rt::Vec2 getTileSize() const { return rt::Vec2(m_tileWidth, m_tileHeight); }
    rt::Vec2 getPixelSize() const { return rt::Vec2(m_width, m_height) * getTileSize(); }
    /// The empty tile for a gid that no tileset has.
    const qnTileSetData& getTileSetData(int gid) const;
    const std::vector<qnMapLayer>& getLayers() const { return m_layers; }
    const std::vector<qnObjectLayer>& getObjectLayers() const { return m_objectLayers; }
    const std::vector<qnMapObject>& getEffectTiles() const { return m_effectTiles; }

private:
    bool readSize(const TiXmlElement* map);
    void loadTileSet(const TiXmlElement* element, int nesting);
    void loadExternalTileSet(const std::string& source, int nesting);
    void loadLayer(const TiXmlElement* element, int index);
    void readCells(const TiXmlElement* data, qnMapLayer& layer);
    void loadObjectLayer(const TiXmlElement* element, int index);

    std::string m_directory;
    ZOrderMap m_zOrders;
    int m_width = 0;
    int m_height = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    std::map<int, qnTileSetData> m_tiles;
    std::vector<qnMapLayer> m_layers;
    std::vector<qnObjectLayer> m_objectLayers;
    std::vector<qnMapObject> m_effectTiles;
};

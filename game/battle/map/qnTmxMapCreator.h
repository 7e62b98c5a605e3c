#pragma once

#include "runtime/scene/Node.h"

class qnMapData;
struct qnMapLayer;
struct qnMapObject;

/// Turns loaded map data into tile and effect sprites.
class qnTmxMapCreator {
public:
    explicit qnTmxMapCreator(const qnMapData& map) : m_map(map) {}

    /// Fills one segment of the field. The layers that stand still go to `front` and `far`, or nowhere if that is null.
    void createTmxMap(rt::Node* segment, rt::Node* front, rt::Node* far) const;

private:
    void createLayer(const qnMapLayer& layer, rt::Node* parent) const;
    void createEffectObject(const qnMapObject& marker, rt::Node* parent) const;
    void createTile(int zOrder, int gid, rt::Vec2 pos, rt::Node* parent, bool isWave) const;
    rt::Node* makeTile(int gid) const;
    rt::Vec2 getCellPos(int column, int row) const;

    const qnMapData& m_map;
};

/// Makes its parent drift back and forth across a segment.
class qnActionCloudMove : public rt::Node {
public:
    /// In points a second.
    void initCloudMove(float speed);
    void update(float dt) override { move(dt); }

private:
    void move(float dt);

    float m_speed = 0;
    float m_direction = 1;
};

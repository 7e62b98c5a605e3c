#pragma once

#include "engine/core/qnTypes.h"
#include "engine/sprite/qnAniData.h"

#include <array>
#include <string>
#include <vector>

enum class SpriteKind { Plain, Animation, List, Frame };

/// What every sprite record has. `kind` says which of the four records below it is.
struct qnResourceSpriteDataFrame {
    explicit qnResourceSpriteDataFrame(SpriteKind recordKind) : kind(recordKind) {}
    virtual ~qnResourceSpriteDataFrame() = default;

    std::string id;
    const SpriteKind kind;
    qnRect<float> collisionRect = qnRect<float>::unset();
    std::array<qnRect<float>, 3> rects{};
};

/// A part of a texture and its pivot, in pixels from the top left.
struct qnTextureRegion {
    static constexpr int WHOLE_TEXTURE = -1; ///< As `sw` or `sh`.
    static constexpr int PIVOT_MIDDLE = -1;  ///< As `cx` or `cy`.
    static constexpr int PIVOT_FAR_EDGE = -2;

    int sx = 0;
    int sy = 0;
    int sw = WHOLE_TEXTURE;
    int sh = WHOLE_TEXTURE;
    int cx = 0;
    int cy = 0;
};

/// A still picture. Only the texture, the region and the flips shape its sprite; the rest is carried along.
struct qnResourceSpriteData : qnResourceSpriteDataFrame {
    qnResourceSpriteData() : qnResourceSpriteDataFrame(SpriteKind::Plain) {}

    std::string textureName;
    std::string blend;
    qnTextureRegion region;
    bool flipLr = false;
    bool flipUd = false;
    CVector2<float> scale{1, 1};
    float rotate = 0; ///< Radians.
    bool forTile = false;
};

/// A key-frame animation. Times are in seconds.
struct qnResourceAniSpriteData : qnResourceSpriteDataFrame {
    qnResourceAniSpriteData() : qnResourceSpriteDataFrame(SpriteKind::Animation) {}

    float startFrame = 0;
    float endFrame = 0;
    bool isLoop = false;
    int frameSize = -1; ///< The length of the frame sequence; below 1 when the keys carry their own times.
    int fps = -1;
    CVector2<float> repeatFrame{}; ///< The first and the last key of the range that later passes repeat.
    std::vector<qnAniData> keys;
};

/// One state of a state list.
struct qnSpriteListData {
    std::string id;     ///< The name of the state.
    std::string sprite; ///< The resource sprite id that shows it.
};

/// Sprites by state name.
struct qnResourceSpriteListData : qnResourceSpriteDataFrame {
    qnResourceSpriteListData() : qnResourceSpriteDataFrame(SpriteKind::List) {}

    std::string defaultState; ///< When empty, the first entry shows first.
    std::vector<qnSpriteListData> entries;
};

/// One child of a composite.
struct qnSpriteData {
    std::string id;
    CVector2<float> pos{};
    float alpha = 1;
    CVector2<float> scale{1, 1};
};

/// Several sprites shown together.
struct qnResourceSpriteFrameData : qnResourceSpriteDataFrame {
    qnResourceSpriteFrameData() : qnResourceSpriteDataFrame(SpriteKind::Frame) {}

    std::size_t mainFrame = 0; ///< The index of the entry that answers for the composite.
    CVector2<float> scale{1, 1};
    std::vector<qnSpriteData> entries;
};

/// A named font. Labels open their fonts by file name, and so need no record.
struct qnFontData {
    std::string id;
    std::string name;
    int size = -1;
    std::string clone;
    CVector2<float> scale{1, 1};
};

/// A sound. Its file is the id, a dot and the type.
struct qnSoundData {
    std::string id;
    std::string name;
    std::string type;
};

#pragma once

#include "engine/resource/qnResourceData.h"

#include <string_view>
#include <vector>

class qnSprite;

/// Builds the sprite of one resource id with all its children, for the sprite manager.
class qnSpriteBuilder {
public:
    qnSprite* make(std::string_view id);

private:
    qnSprite* makeOfKind(const qnResourceSpriteDataFrame& record);
    static qnSprite* makeSpriteNormal(const qnResourceSpriteData& record);
    qnSprite* makeAniSprite(const qnResourceAniSpriteData& record);
    qnSprite* makeSpriteList(const qnResourceSpriteListData& record);
    qnSprite* makeSpriteFrame(const qnResourceSpriteFrameData& record);

    /// The records whose children are being built, outermost first.
    std::vector<const qnResourceSpriteDataFrame*> m_unfinished;
    bool m_foundCycle = false;
};

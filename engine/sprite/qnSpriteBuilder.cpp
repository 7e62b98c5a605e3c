/*
 * Turns resource records into sprite trees. make() finds the record and makeOfKind() picks the
 * builder for its kind; those for animations, lists and composites call make() again for their
 * children. m_unfinished holds the chain of records being built, which is how a record that
 * contains itself is noticed. m_foundCycle is never cleared, so after a cycle the whole tree comes
 * out null and the same builder makes nothing more.
 */
#include "engine/sprite/qnSpriteBuilder.h"

#include "engine/core/qnLogger.h"
#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnAnimationSprite.h"
#include "engine/sprite/qnSpriteFrame.h"
#include "engine/sprite/qnSpriteList.h"
#include "engine/util/qnNumbers.h"
#include "runtime/Director.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/render/Texture.h"

#include <algorithm>

namespace {

int resolveLength(int length, float textureLength)
{
    return length == qnTextureRegion::WHOLE_TEXTURE ? static_cast<int>(textureLength) : length;
}

/// The pivot as a share of the length.
float resolvePivot(int pivot, int length)
{
    // The division is in whole pixels: the middle of a length of 5 is 2, a share of 0.4.
    if (pivot == qnTextureRegion::PIVOT_MIDDLE)
        pivot = length / 2;
    else if (pivot == qnTextureRegion::PIVOT_FAR_EDGE)
        pivot = length;
    // The length is 0 when the whole of a texture that failed to load is asked for.
    return length != 0 ? static_cast<float>(pivot) / static_cast<float>(length) : 0;
}

template <typename Group>
Group* makeGroup(const qnResourceSpriteDataFrame& record)
{
    Group* group = Group::create();
    group->setBaseCollisionRect(record.collisionRect);
    for (std::size_t index = 0; index < qnSprite::RECT_COUNT; ++index)
        group->setRect(index, record.rects[index]);
    return group;
}

} // namespace

qnSprite* qnSpriteBuilder::make(std::string_view id)
{
    if (m_foundCycle)
        return nullptr;
    const qnResourceSpriteDataFrame* record = qnResourceManager::getInstance()->getSpriteData(id);
    if (!record) {
        // An empty id counts as no sprite and is not reported as missing.
        if (!id.empty())
            rt::reportMissingAsset("sprite", id);
        return nullptr;
    }
    // Only records still under construction are compared, so one sprite may appear several times
    // side by side, but not inside itself: with A holding B and B holding A, the third call finds
    // A here.
    if (std::ranges::find(m_unfinished, record) != m_unfinished.end()) {
        qnLogger::log(LogLevel::Error, "qnSpriteManager::makeResourceSprite %s contains itself", record->id.c_str());
        m_foundCycle = true;
        return nullptr;
    }

    m_unfinished.push_back(record);
    qnSprite* sprite = makeOfKind(*record);
    m_unfinished.pop_back();
    // The flag is checked as well because makeAniSprite() accepts a null child and would return an
    // animation despite the cycle.
    if (!sprite || m_foundCycle)
        return nullptr;
    sprite->setSpriteName(id);
    return sprite;
}

qnSprite* qnSpriteBuilder::makeOfKind(const qnResourceSpriteDataFrame& record)
{
    switch (record.kind) {
    case SpriteKind::Plain:
        return makeSpriteNormal(static_cast<const qnResourceSpriteData&>(record));
    case SpriteKind::Animation:
        return makeAniSprite(static_cast<const qnResourceAniSpriteData&>(record));
    case SpriteKind::List:
        return makeSpriteList(static_cast<const qnResourceSpriteListData&>(record));
    case SpriteKind::Frame:
        return makeSpriteFrame(static_cast<const qnResourceSpriteFrameData&>(record));
    }
    return nullptr;
}

qnSprite* qnSpriteBuilder::makeSpriteNormal(const qnResourceSpriteData& record)
{
    // A texture that cannot be loaded leaves a sprite that draws nothing, but keeps the size that its record states.
    rt::Texture* texture = rt::director().textures().load(record.textureName);
    const rt::Vec2 textureSize = texture ? texture->size() : rt::Vec2{0, 0};
    const qnTextureRegion& region = record.region;
    const int width = resolveLength(region.sw, textureSize.x);
    const int height = resolveLength(region.sh, textureSize.y);

    qnSprite* sprite = qnSprite::create();
    sprite->setTexture(texture, {{region.sx, region.sy}, {width, height}});
    // The pivot counts down from the top and the anchor up from the bottom, so a pivot of 30 in a
    // height of 40 gives 0.25. It is set before the flip, since setFlipX() mirrors the stored
    // anchor and a later setAnchorPoint() would undo that.
    sprite->setAnchorPoint({resolvePivot(region.cx, width), 1 - resolvePivot(region.cy, height)});
    if (record.flipLr)
        sprite->setFlipX(true);
    if (record.flipUd)
        sprite->setFlipY(true);
    return sprite;
}

qnSprite* qnSpriteBuilder::makeAniSprite(const qnResourceAniSpriteData& record)
{
    // A copy, because the record is shared while the child sprites belong to this one animation.
    std::vector<qnAniData> keys = record.keys;
    for (qnAniData& key : keys)
        key.sprite = make(key.spriteId);

    auto* animation = makeGroup<qnAnimationSprite>(record);
    animation->setAnimation(keys, record.endFrame, record.isLoop);
    // Needs the steps that setAnimation() has just stored, and replaces the repeat end that it
    // set.
    animation->setRepeatFrameId(truncateToInt(record.repeatFrame.x), truncateToInt(record.repeatFrame.y));
    // This action hands each frame's time to update().
    animation->runAction(qnAnimate::create());
    return animation;
}

qnSprite* qnSpriteBuilder::makeSpriteList(const qnResourceSpriteListData& record)
{
    auto* list = makeGroup<qnSpriteList>(record);
    for (const qnSpriteListData& entry : record.entries) {
        qnSprite* child = make(entry.sprite);
        // Unlike an animation, a list or a composite is given up when one child cannot be made.
        if (!child)
            return nullptr;
        list->addSprite(entry.id, child);
    }
    // Comes after the loop because a state can be chosen only once it has been added. Without a
    // default, the first entry stays current.
    if (!record.defaultState.empty())
        list->setSpriteState(record.defaultState);
    return list;
}

qnSprite* qnSpriteBuilder::makeSpriteFrame(const qnResourceSpriteFrameData& record)
{
    auto* frame = makeGroup<qnSpriteFrame>(record);
    for (std::size_t index = 0; index < record.entries.size(); ++index) {
        const qnSpriteData& entry = record.entries[index];
        qnSprite* child = make(entry.id);
        if (!child)
            return nullptr;
        child->setPosition(entry.pos);
        child->setScaleXY(entry.scale);
        // The index doubles as the z order, so later entries are drawn over earlier ones. If
        // mainFrame matches no index, the first child stays the main one.
        frame->addSprite(child, static_cast<int>(index), index == record.mainFrame);
    }
    return frame;
}

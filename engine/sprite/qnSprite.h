#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/scene/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// A still picture, and the base of the other sprite kinds: the game holds every sprite as this, whatever its kind.
class qnSprite : public rt::Sprite {
public:
    static constexpr std::size_t RECT_COUNT = 3;

    using rt::Sprite::Sprite;
    static qnSprite* create() { return rt::make<qnSprite>(); }

    /// The resource sprite id that it was made from.
    const std::string& getSpriteName() const { return m_spriteName; }
    void setSpriteName(std::string_view name) { m_spriteName = name; }

    /// Extra areas, such as where an attack hits.
    const qnRect<float>& getRect(std::size_t index) const { return m_rects[index]; }
    void setRect(std::size_t index, const qnRect<float>& rect) { m_rects[index] = rect; }

    /// In image units from the sprite's pivot, with y running down. While it is unset the drawn bounds collide.
    const qnRect<float>& getBaseCollisionRect() const { return m_baseCollisionRect; }
    void setBaseCollisionRect(const qnRect<float>& rect) { m_baseCollisionRect = rect; }

    /// The drawn bounds, moved by `position`.
    virtual qnRect<float> getSpriteRect(CVector2<float> position) const;
    /// The scale applies only to a base collision rectangle, not to the drawn bounds.
    virtual qnRect<float> getCollisionRect(CVector2<float> position, float scale) const;
    /// Turns a base rectangle into a world rectangle.
    static qnRect<float> getCollisionRect(const qnRect<float>& rect, float scale, CVector2<float> position, bool flipX,
                                          bool flipY);
    /// How far from the position, along each axis, the collision rectangle can reach at scale 1, in whatever state,
    /// frame and flip the sprite and the members that it has now may show. Empty where the drawn bounds collide, since
    /// those move with the picture.
    virtual std::optional<rt::Vec2> getCollisionReach() const;
    /// How far from the position a base rectangle can reach along each axis, mirrored or not, at scale 1.
    static rt::Vec2 getReachOfRect(const qnRect<float>& rect);

    /// Takes the unmirrored point, also while the sprite is flipped.
    void setAnchorPoint(rt::Vec2 anchor) override;
    /// Mirrors the picture about its anchor.
    virtual void setFlipX(bool flip);
    /// Mirrors the picture inside its box.
    virtual void setFlipY(bool flip) { setFlippedY(flip); }

    float getAlpha() const { return m_alpha; }
    virtual void setAlpha(float alpha);
    /// Sets the alpha too.
    virtual void setColor(const qnColorF& color);
    virtual void setBlendMode(rt::BlendFunc blend) { setBlendFunc(blend); }

    /// Drops the textures from the cache; `remove` also takes the sprite off its parent.
    virtual void clearTextures(bool remove);

    /// True for a state list and for a composite.
    virtual bool isSpriteList() const { return false; }
    virtual bool isSpriteAnimation() const { return false; }
    /// The child that answers for a sprite made of others, which may be null; for a still picture, itself.
    virtual qnSprite* getCurrentSprite() { return this; }
    virtual void setSpriteState(std::string_view state);

    // A still picture answers as an animation that never moves and never ends.

    virtual bool isEndAnimation() const { return false; }
    virtual bool isLoop() const { return false; }
    virtual int getFrameId() const { return 0; }
    virtual int getEndFrameId() const { return 0; }
    /// Restarts an animation; unlike `resetAnimation`, a state list and a composite ignore it.
    virtual void reset() {}
    virtual void resetAnimation() {}
    virtual void setReverseAnimation(bool /*reverse*/) {}
    /// Plays so many passes, the first included; 0 or less never stops.
    virtual void setLoopCnt(int /*count*/) {}
    /// The speed; 1 is as authored.
    virtual void setAnimationRatio(float /*ratio*/) {}
    /// Lets the keys' alpha fade the picture.
    virtual void setUseAnimationAlpha(bool /*use*/) {}
    /// Only an animation heeds it.
    virtual void setSelfRemoveWhenEndAnimation(bool remove) { m_selfRemoveWhenEndAnimation = remove; }

protected:
    float m_alpha = 1;
    bool m_selfRemoveWhenEndAnimation = false;

private:
    std::array<qnRect<float>, RECT_COUNT> m_rects{};
    qnRect<float> m_baseCollisionRect = qnRect<float>::unset();
    std::string m_spriteName;
    rt::Vec2 m_unmirroredAnchor = rt::ANCHOR_CENTRE;
};

/// Stands in for a sprite that the pack lacks. It shows nothing, and answers as an animation that has played to its
/// end, so that no screen waits for it.
class qnMissingSprite : public qnSprite {
public:
    bool isEndAnimation() const override { return true; }
};

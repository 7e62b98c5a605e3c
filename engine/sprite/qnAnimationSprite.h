#pragma once

#include "engine/sprite/qnAniData.h"
#include "engine/sprite/qnSpriteGroup.h"
#include "runtime/action/Action.h"

#include <vector>

/// A key-frame animation: one key's child shows at a time, at a position between the two keys around the clock.
/// The first pass runs from 0 to the end frame, and every later one over the repeat range. Times are in seconds.
class qnAnimationSprite : public qnSpriteGroup {
public:
    static qnAnimationSprite* create() { return rt::make<qnAnimationSprite>(); }

    /// Called once. The keys' sprites become children; a key that has none shows nothing.
    void setAnimation(const std::vector<qnAniData>& keys, float endFrame, bool loop);
    /// Both keys are part of the range, which ends as the key after the last one begins; an end before the first key
    /// ends it as the first key begins. A start outside the keys counts as the nearest key.
    void setRepeatFrameId(int startIndex, int endIndex);

    /// The clock value at which the running pass ends: the whole duration, until the first pass has wrapped.
    float getEndFrame() const { return m_endFrame; }

    void update(float dt) override;
    /// Whether no further update can change anything until the animation is changed: it has played out (it does not
    /// loop, and its clock is past its end and its last key), it does not run backwards and does not remove itself.
    /// Each change of the animation wakes its actions. The shown key's position and alpha belong to the animation, so
    /// whoever changes them goes through the animation.
    bool isAtRest() const;

    bool isSpriteAnimation() const override { return true; }
    bool isEndAnimation() const override { return !m_loop && m_clock >= m_endFrame; }
    bool isLoop() const override { return m_loop; }
    int getFrameId() const override { return m_frameId; }
    int getEndFrameId() const override { return static_cast<int>(m_steps.size()); }
    void reset() override { resetAnimation(); }
    void resetAnimation() override;
    /// Shows the children in reverse order; positions and alpha still run forward.
    void setReverseAnimation(bool reverse) override;
    void setLoopCnt(int count) override;
    void setAnimationRatio(float ratio) override;
    void setUseAnimationAlpha(bool use) override;
    void setSelfRemoveWhenEndAnimation(bool remove) override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void setAlpha(float alpha) override;
    void setColor(const qnColorF& color) override;
    void setOpacity(int opacity) override;
    void clearTextures(bool remove) override;
    rt::Vec2 getAnchorPoint() const override { return getCurrentAnchorPoint(); }
    qnRect<float> getCollisionRect(CVector2<float> position, float scale) const override;
    std::optional<rt::Vec2> getCollisionReach() const override;

private:
    bool hasPlayedOut() const;
    void startNextPass();
    void animate();
    void show(int keyIndex, CVector2<float> position, float alpha);
    qnSprite* getSpriteShownFor(int keyIndex) const;

    /// What is played of a key. Kept side by side, so that the frames of a crowd touch little memory.
    struct Step {
        float time;
        CVector2<float> position;
        float alpha;
        qnSprite* sprite;
    };

    std::vector<Step> m_steps; ///< One for each key, in their order.
    qnSprite* m_shownSprite = nullptr;
    float m_clock = 0;
    float m_endFrame = 0;
    float m_repeatStart = 0;
    float m_repeatEnd = 0;
    float m_animationRatio = 1;
    int m_repeatIndex = 0;
    int m_frameId = 0;
    int m_loopCnt = -1;
    bool m_loop = false;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_reverse = false;
    bool m_useAnimationAlpha = false;
};

/// The action that drives an animation: it hands every frame's time to its node's update, and never ends. Once the
/// animation has come to rest, and nothing else acts on it, the scheduler passes over it until it is changed.
class qnAnimate : public rt::Action {
public:
    static rt::ActionPtr create() { return std::make_unique<qnAnimate>(); }

    void start(rt::Node& target) override { m_animation = dynamic_cast<qnAnimationSprite*>(&target); }
    std::optional<float> step(rt::Node& target, float dt) override
    {
        target.update(dt);
        if (m_animation && m_animation->isAtRest() && target.countRunningActions() == 1)
            target.restActions();
        return std::nullopt;
    }

private:
    qnAnimationSprite* m_animation = nullptr;
};

#pragma once

#include "engine/sprite/qnSprite.h"

#include <vector>

/// A sprite made of other sprites. Its look, scale and rotation go to every member and leave its own node unchanged,
/// so the members' positions are never scaled or turned. The current member answers for its bounds.
class qnSpriteGroup : public qnSprite {
public:
    qnSprite* getCurrentSprite() override { return m_currentSprite; }

    /// With no current member both are the empty rectangle at `position`.
    qnRect<float> getSpriteRect(CVector2<float> position) const override;
    qnRect<float> getCollisionRect(CVector2<float> position, float scale) const override;
    /// That of all members together, since any of them may become the current one.
    std::optional<rt::Vec2> getCollisionReach() const override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void setAlpha(float alpha) override;
    void setColor(const qnColorF& color) override;
    void setBlendMode(rt::BlendFunc blend) override;
    void setShader(rt::Shader* shader) override;
    void setOpacity(int opacity) override;
    void setAnchorPoint(rt::Vec2 anchor) override;
    void setIgnoreAnchorPointForPosition(bool ignore) override;
    void setScale(float scale) override;
    void setScaleXY(rt::Vec2 scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;
    void setSkew(rt::Vec2 degrees) override;

    /// The members leave the group whatever `remove` says.
    void clearTextures(bool remove) override;

protected:
    void addMember(qnSprite* member, int zOrder = 0);

    template <typename Class, typename... Parameters, typename... Arguments>
    void tellMembers(void (Class::*operation)(Parameters...), const Arguments&... arguments)
    {
        for (qnSprite* member : m_members)
            (member->*operation)(arguments...);
    }

    /// The current member's anchor, or the group's own while there is none.
    rt::Vec2 getCurrentAnchorPoint() const;

    qnSprite* m_currentSprite = nullptr;

private:
    std::vector<rt::Ref<qnSprite>> m_members;
};

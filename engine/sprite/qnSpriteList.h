#pragma once

#include "engine/sprite/qnSpriteContainer.h"

/// Sprites by state name, such as a unit's walk and attack, of which one shows at a time.
class qnSpriteList : public qnSpriteContainer {
public:
    static qnSpriteList* create() { return rt::make<qnSpriteList>(); }

    /// The first state added becomes current. A second sprite for the same state is ignored.
    void addSprite(std::string_view state, qnSprite* sprite);

    /// Shows that state's sprite and restarts it, unless it is current already. An unknown state changes nothing.
    void setSpriteState(std::string_view state) override;
    const std::string& getSpriteState() const { return m_spriteState; }
    bool isExistSpriteState(std::string_view state) const { return getStateSprite(state) != nullptr; }
    /// Null for an unknown state.
    qnSprite* getStateSprite(std::string_view state) const;

    void update(float dt) override;
    void resetAnimation() override;
    void setReverseAnimation(bool reverse) override;
    rt::Vec2 getAnchorPoint() const override { return getCurrentAnchorPoint(); }

private:
    struct State {
        std::string name;
        qnSprite* sprite;
    };

    std::vector<State> m_states;
    std::string m_spriteState;
};

#pragma once

#include "game/battle/qnBattleTypes.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"
#include "runtime/scene/Node.h"

/// A child of the battle map that shows the lesson on bosses after a delay, and freezes the battle while it is read.
class qnActionShowTutorial : public rt::Node, public qnLayerTalkWindowListener {
public:
    /// @param objectId The unit to point at.
    void initShowTutorial(float delaySeconds, int tutorial, std::int64_t objectId);
    void update(float dt) override;
    void endTalk(int tutorial) override;

private:
    rt::Node* getBattleRoot() const { return getParent()->getParent(); }

    float m_remainDelay = 0;
    int m_tutorial = -1;
    std::int64_t m_objectId = NO_OBJECT_ID;
    rt::WeakRef<rt::Node> m_handArrow;
};

#include "game/ui/windows/qnModalLayer.h"

#include "engine/ui/qnMenu.h"
#include "game/data/hub/qnGame.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int VEIL_OPACITY = 127;

std::vector<rt::WeakRef<qnModalLayer>>& talkHolders()
{
    static std::vector<rt::WeakRef<qnModalLayer>> holders;
    return holders;
}

} // namespace

bool qnModalLayer::isHoldingTalks()
{
    std::vector<rt::WeakRef<qnModalLayer>>& holders = talkHolders();
    std::erase_if(holders, [](const rt::WeakRef<qnModalLayer>& holder) { return !holder; });
    return std::ranges::any_of(holders, [](const rt::WeakRef<qnModalLayer>& holder) { return holder->isRunning(); });
}

void qnModalLayer::holdTalks()
{
    talkHolders().emplace_back(this);
}

bool qnModalLayer::init()
{
    setColor(rt::WHITE);
    setOpacity(0);
    qnGame::getInstance()->addKeyboardListenerForBackButton(this);
    return true;
}

void qnModalLayer::endPopupScaleAction()
{
    setColor(rt::WHITE);
    setOpacity(VEIL_OPACITY);
}

void qnModalLayer::listenToTouches()
{
    addTouchListener({.began = [this](const rt::Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const rt::Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const rt::Touch& touch) { onTouchEnded(touch); },
                      .swallows = true});
}

void qnModalLayer::popIn()
{
    createPopupScaleAction(this, 1, [this] { endPopupScaleAction(); });
}

/*
 * Keeps one shared list of the layers that hold back talks or notices, and gives modal layers
 * their veil, touches and back key. The hold functions only add an entry. The queries drop entries
 * whose layer has been destroyed and count the others only while their layer is running, so a hold
 * starts and ends with the layer's time in the scene and needs no release.
 */
#include "game/ui/windows/qnModalLayer.h"

#include "engine/ui/qnMenu.h"
#include "game/data/hub/qnGame.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int VEIL_OPACITY = 127;

enum class Holds { TalksAndNotices, Notices, OtherTalks, TalksOutside };

struct Holder {
    rt::WeakRef<rt::Node> layer;
    Holds what;
};

std::vector<Holder>& holders()
{
    static std::vector<Holder> all;
    return all;
}

bool isWithin(const rt::Node& node, const rt::Node& layer)
{
    for (const rt::Node* each = &node; each; each = each->getParent()) {
        if (each == &layer)
            return true;
    }
    return false;
}

// A talk that asks passes itself, so that its own hold does not keep it waiting. With nobody
// asking, TalksOutside entries are passed over, since there is no talk to place inside or outside
// the layer.
bool isAnyRunning(bool (*counts)(Holds), const qnModalLayer* asking = nullptr)
{
    std::erase_if(holders(), [](const Holder& holder) { return !holder.layer; });
    return std::ranges::any_of(holders(), [counts, asking](const Holder& holder) {
        if (!counts(holder.what) || !holder.layer->isRunning())
            return false;
        if (holder.what == Holds::TalksOutside)
            return asking && !isWithin(*asking, *holder.layer);
        return holder.layer.get() != asking;
    });
}

bool holdsTalks(Holds what)
{
    return what != Holds::Notices;
}

// A talk window already has a Notices entry from the moment it is built, so the OtherTalks entry
// it adds on showing need not count here.
bool holdsNotices(Holds what)
{
    return what != Holds::OtherTalks && what != Holds::TalksOutside;
}

} // namespace

bool qnModalLayer::isHoldingTalks()
{
    return isAnyRunning(holdsTalks);
}

bool qnModalLayer::isHoldingTalksFor(const qnModalLayer& talk)
{
    return isAnyRunning(holdsTalks, &talk);
}

bool qnModalLayer::isHoldingNotices()
{
    return isAnyRunning(holdsNotices);
}

void qnModalLayer::holdTalksOutside(rt::Node& layer)
{
    holders().push_back({&layer, Holds::TalksOutside});
}

void qnModalLayer::holdTalks()
{
    holders().push_back({this, Holds::TalksAndNotices});
}

void qnModalLayer::holdNotices()
{
    holders().push_back({this, Holds::Notices});
}

void qnModalLayer::holdOtherTalks()
{
    holders().push_back({this, Holds::OtherTalks});
}

bool qnModalLayer::init()
{
    setColor(rt::WHITE);
    // Clear at first; endPopupScaleAction brings up the veil.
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

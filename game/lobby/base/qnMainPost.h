#pragma once

#include "engine/ui/qnWindowMap.h"
#include "game/lobby/base/buildings/qnBuildingField.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"

#include <optional>
#include <vector>

class qnCastleBurnMarks;
class qnMainPostBossAction;
class qnMapObjectAction;

/// The home base: a scrolling picture with the building fields, the castle, the mini-games and, once a day, an
/// invading boss. Its parent is the scene's layer, on which it opens its windows.
class qnMainPost : public qnWindowMap, public qnLayerTalkWindowListener {
public:
    qnMainPost();
    ~qnMainPost() override;

    /// Call it once the node has its parent.
    void initMainPost();
    void update(float dt) override;
    /// Draws a field afresh. With `refresh`, the timers of all fields are brought up to date first.
    void initBuilding(int field, bool refresh);
    /// Brings a field, and the timer over its building, out from under the HUD.
    void showField(int field);
    void prepareTalk(int tutorial) override;
    void beginTalk(int tutorial) override;
    void endTalk(int tutorial) override;

protected:
    void onClicked(rt::Vec2 mapPosition) override;

private:
    void initView(const qnWindowMapUpdateData& lastView);
    void addMapObject(qnMapObjectAction* object);
    void updateFields();
    void countTimeAtHome(float dt);
    /// The one that tells the player to build.
    void showLesson();
    /// For that lesson.
    void pointAtFreeField();
    /// Centres the row of fields, with their signs and the timers over their buildings, between the HUD's bars, for the
    /// lesson that points at one.
    void showFields();
    void clickMapObjects(rt::Vec2 mapPosition);

    void checkBossInvade();
    void initForBossInvade();
    void startBossInvade();

    std::vector<qnBuildingField> m_fields;
    std::vector<rt::Ref<qnMapObjectAction>> m_mapObjects;
    rt::Ref<qnCastleBurnMarks> m_burnMarks;
    rt::Ref<qnMainPostBossAction> m_boss; ///< While an invasion is shown.
    rt::WeakRef<rt::Node> m_fieldArrow;
    std::optional<float> m_secondsAtHome = 0; ///< Until they have earned their achievement.
    bool m_hadFirstFrame = false;
    bool m_askedForGift = false;
    bool m_offeredLesson = false;
};

/// The home base on screen, or null.
extern qnMainPost* g_mainPost;
/// Where the last home base was looked at, so that the next one starts there.
extern qnWindowMapUpdateData g_mainPostWindowUpdateData;

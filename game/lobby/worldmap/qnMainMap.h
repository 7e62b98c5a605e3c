#pragma once

#include "engine/ui/qnWindowMap.h"
#include "game/lobby/worldmap/qnMiniRegions.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"
#include "game/ui/windows/qnPopupWindowListener.h"

#include <vector>

/// The painted map of the division that the player has reached, with a marker for each of its regions, the mini regions
/// and, once the last region is cleared, the deep dungeon. A tap starts a stage.
class qnMainMap : public qnWindowMap, public qnPopupWindowListener, public qnLayerTalkWindowListener {
public:
    /// Called once the map has its parent, which takes its questions, notices and tutorials.
    void initMainMap();
    /// Goes back to the largest zoom.
    void resetZoom();

    void update(float dt) override;
    void clickPopupWindow(int popupId, int button, void* data) override;
    /// Brings what the lesson speaks of into view.
    void prepareTalk(int talkId) override;
    void endTalk(int talkId) override;

private:
    struct Marker {
        int regionId;
        rt::Vec2 place;
    };

    void onClicked(rt::Vec2 position) override;

    void initPicture();
    void initRegion();
    void initTutorial();
    /// The arrow lies over the talk window, outside the map, which a cut-scene may be panning.
    void aimMiniRegionArrow();
    /// False when no marker is there.
    bool clickRegion(rt::Vec2 position);
    void startGame(std::size_t regionIndex) const;

    std::vector<Marker> m_markers; ///< In the order of the region table.
    std::size_t m_tappedIndex = 0;
    int m_weakCastleQuestion = -1;
    bool m_showsDeepDungeon = false;
    qnMiniRegions m_miniRegions{*this};
    rt::WeakRef<rt::Node> m_miniRegionArrow;
    bool m_firstFrameDone = false;
};

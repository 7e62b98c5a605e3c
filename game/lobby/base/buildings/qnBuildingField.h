#pragma once

#include "engine/core/qnTypes.h"
#include "game/ui/windows/qnPopupWindowManager.h"

class qnLayerTimeGuage;
class qnMainPost;
class qnSprite;

/// One plot of the home base. It shows what the save says stands on it, runs its timer and answers a tap.
class qnBuildingField : public qnPopupWindowListener {
public:
    qnBuildingField(qnMainPost& base, int index);

    const qnRect<float>& getArea() const { return m_area; }
    /// Where its building stands, or the mark of an empty field, on the base.
    rt::Vec2 getSitePos() const;
    /// The field with the timer over its building, on the base.
    qnRect<float> getShownArea() const;
    /// Open, and with nothing on it.
    bool isFreeToBuild() const;

    /// Compares the field's date with the clock, and completes what is due.
    void updateRegionBuilding();
    void redraw();
    void clickConstructField();
    void clickPopupWindow(int popupId, int button, void* data) override;

private:
    enum class Stage { Empty, Constructing, Ready, Producing };

    /// Of the construction or of the production, in seconds.
    struct Timer {
        int elapsed = 0;
        int total = 0;
        int remaining = -1;
    };

    Stage getStage() const;
    void drawSite(rt::Vec2 at);
    void addGauge();
    void clickBuilding();
    void getProduct();
    void giveResource(int resource, int amount);
    void giveSurprise();
    void destroyBuilding();
    void finishAtOnce();
    /// Saves a change and shows it.
    void commit();
    void tell(const std::string& text) const;
    int ask(const std::string& text);

    qnMainPost& m_base;
    int m_index;
    qnRect<float> m_area;
    Timer m_timer;
    rt::WeakRef<qnSprite> m_building;
    rt::WeakRef<qnLayerTimeGuage> m_gauge;
    int m_destroyPopupId = qnPopupWindowManager::NO_POPUP;
    int m_quickPopupId = qnPopupWindowManager::NO_POPUP;
};

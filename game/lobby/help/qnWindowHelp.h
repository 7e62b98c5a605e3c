#pragma once

#include "game/ui/windows/qnWindowCommon.h"

#include <vector>

/// An annotated picture of the battle screen, which any tap closes.
class qnWindowHelp : public qnWindowCommon {
public:
    static qnWindowHelp* make(rt::Node& parent, int zOrder);

    /// In tutorial mode, closing the window continues the battle tutorial.
    void setTutorialMode(bool on) { m_tutorialMode = on; }

    void initWindow(bool modal) override;
    /// Covers what lies behind, in place of veiling it.
    void endPopupScaleAction() override;
    void closeWindow() override;
    void onTouchEnded(const rt::Touch& touch) override;

private:
    void initHelpPage(int page);
    void removePageLabels();

    int m_page = 0;
    std::vector<rt::Ref<rt::Label>> m_pageLabels;
    bool m_tutorialMode = false;
};

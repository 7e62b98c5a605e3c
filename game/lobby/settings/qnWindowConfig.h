#pragma once

#include "game/ui/windows/qnWindowCommon.h"

namespace rt {
class Label;
}

/// The settings: six switches, each applied and saved at once, and the buttons for help, about and the games service.
class qnWindowConfig : public qnWindowCommon {
public:
    static qnWindowConfig* make(rt::Node& parent, int zOrder) { return open<qnWindowConfig>(parent, zOrder); }

    void initWindow(bool modal) override;

private:
    void initConfig();
    void updateConfig();
    void updateConnectionInfo();
    void menuCallback(int id);
    void showHelp();
    void showAbout();

    rt::Ref<rt::Menu> m_menu;
    rt::Ref<rt::Label> m_connectionLabel;
};

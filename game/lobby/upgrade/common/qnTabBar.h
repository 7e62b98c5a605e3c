#pragma once

#include "game/ui/Layout.h"

#include <string>
#include <vector>

/// Shows on what leads to parts that the player has not looked at yet.
inline constexpr const char* NEW_MARK_SPRITE = "effect_89";

/// The row of tabs along the top of an upgrade window or the shop. One is shown as selected.
class qnTabBar : public rt::Menu {
public:
    static constexpr int FIRST_TAB_ID = 100;

    struct Layout {
        rt::Vec2 first{18, -6}; ///< From the window's top-left corner.
        float step = 141;
    };

    /// @param owner What the window is called in the log.
    /// @param onTap Is given the number of the tab.
    qnTabBar(const char* owner, rt::Vec2 windowTopLeft, const Layout& layout, ButtonHandler onTap);

    /// The pictures are the prefix with this number when selected, and with the next when not.
    rt::MenuItem& addTab(const std::string& prefix, int selectedPicture);
    void select(int tab);
    void setNewMark(int tab, bool shown);

private:
    class Tab;

    void menuCallback(int id);

    const char* m_owner;
    rt::Vec2 m_windowTopLeft;
    Layout m_layout;
    ButtonHandler m_onTap;
    std::vector<Tab*> m_tabs;
};

/*
 * Lays out a row of tabs and reports taps to the handler by tab number. A tap does not change the
 * current tab here: the owner calls select for that. Tabs are numbered in the order in which
 * addTab is called, and their ids start at FIRST_TAB_ID.
 */
#include "game/lobby/upgrade/common/qnTabBar.h"

#include "engine/core/qnLogger.h"
#include "game/ui/Sounds.h"

namespace {
constexpr rt::Vec2 NEW_MARK_POS{112, 110};
}

/// Stays selected while it is the current tab, even when a finger slides off it.
class qnTabBar::Tab : public rt::MenuItem {
public:
    using MenuItem::MenuItem;

    void setCurrent(bool current)
    {
        m_current = current;
        // Redraws at once, as unselected picks the look from m_current.
        unselected();
    }
    void unselected() override { m_current ? MenuItem::selected() : MenuItem::unselected(); }

    void setNewMark(bool shown)
    {
        // The old mark is removed first, so repeated calls do not stack marks.
        if (m_newMark)
            m_newMark->removeFromParent();
        m_newMark = shown ? addSprite(*this, NEW_MARK_SPRITE, {.at = NEW_MARK_POS, .z = 1}) : nullptr;
    }

private:
    bool m_current = false;
    rt::Ref<qnSprite> m_newMark;
};

qnTabBar::qnTabBar(const char* owner, rt::Vec2 windowTopLeft, const Layout& layout, ButtonHandler onTap)
    : m_owner(owner), m_windowTopLeft(windowTopLeft), m_layout(layout), m_onTap(std::move(onTap))
{
    setPosition(0, 0);
}

rt::MenuItem& qnTabBar::addTab(const std::string& prefix, int selectedPicture)
{
    const int number = static_cast<int>(m_tabs.size());
    const int id = FIRST_TAB_ID + number;
    // With selectedPicture 2 the tab normally shows the prefix with 3, and with 2 while selected.
    Tab* tab = rt::make<Tab>(makeSprite(prefix + std::to_string(selectedPicture + 1)),
                             makeSprite(prefix + std::to_string(selectedPicture)), nullptr,
                             [this, id](rt::MenuItem*) { menuCallback(id); });
    // Tab 2 with the default layout lies at 18 + 2 * 141 = 300 from the window's left edge, before
    // scaling.
    const rt::Vec2 offset = m_layout.first + rt::Vec2(m_layout.step * static_cast<float>(number), 0);
    m_tabs.push_back(tab);
    return *place(
        *this, tab,
        {.at = m_windowTopLeft + offset * uiScale(), .anchor = rt::ANCHOR_TOP_LEFT, .scale = uiScale(), .z = id});
}

void qnTabBar::select(int tab)
{
    for (Tab* each : m_tabs)
        each->setCurrent(each->getLocalZOrder() == FIRST_TAB_ID + tab);
}

void qnTabBar::setNewMark(int tab, bool shown)
{
    // The number must belong to a tab already added.
    m_tabs[static_cast<std::size_t>(tab)]->setNewMark(shown);
}

void qnTabBar::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "%s::menuCallback click=%d", m_owner, id);
    playUiSound(UiSound::TAP);
    // The handler gets the number counted from 0, so id 102 arrives as 2.
    m_onTap(id - FIRST_TAB_ID);
}

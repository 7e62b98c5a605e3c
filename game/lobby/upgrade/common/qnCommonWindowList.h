#pragma once

#include "game/ui/windows/qnWindowCommon.h"

#include <string>
#include <vector>

/// A window that shows a list of named items a page at a time and keeps one selected. Subclasses make the buttons and
/// show the selection. An item's order is its index in the whole list.
class qnCommonWindowList : public qnWindowCommon {
public:
    /// The id of a page's button is this plus its slot in the page.
    static constexpr int FIRST_ITEM_ID = 1000;

    /// Selects the first item and builds nothing: call `setPage` next.
    void initList(std::vector<std::string> items, int perPage);
    /// Makes the buttons of a page afresh. The selection stays where it is.
    virtual void setPage(int page);
    std::vector<int> getPageIndexList(int page) const;
    /// Empty when the selected item is on another page.
    std::string getSelectedItemInCurrentPage() const;
    /// Both turn to the item's page, and ignore an item that does not exist.
    void selectItemByOrder(int order);
    void selectItemByItem(const std::string& name);
    /// Of the buttons of a page.
    void menuCallback(int id);

protected:
    /// Adds the button of an item to the menu.
    virtual void setPageItem(rt::Menu& /*menu*/, int /*page*/, const std::string& /*name*/, int /*slotInPage*/,
                             int /*order*/)
    {}
    virtual void updateSelectedMark() {}
    /// Shows the selected item. `byPlayer` is true for a tap.
    virtual void selectItem(bool /*byPlayer*/) {}
    virtual rt::Vec2 getSubItemPos(int /*slotInPage*/) const { return {}; }

    std::vector<std::string> m_items;
    int m_perPage = -1;
    int m_page = 0;
    int m_lastPage = 0;
    int m_selectedInPage = -1;
    int m_selectedItem = -1; ///< Its order.
    rt::Ref<rt::Menu> m_pageMenu;
};

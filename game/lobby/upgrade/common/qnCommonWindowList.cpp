/*
 * Keeps a list of names, the page on view and the selected item, and leaves the look of the
 * buttons to overrides. Selecting by code turns to the item's page first, whereas a tap concerns
 * the page already shown. Both end in updateSelectedMark and selectItem.
 */
#include "game/lobby/upgrade/common/qnCommonWindowList.h"

#include "engine/core/qnLogger.h"
#include "game/data/Checked.h"

#include <algorithm>

void qnCommonWindowList::initList(std::vector<std::string> items, int perPage)
{
    m_items = std::move(items);
    m_perPage = perPage;
    m_page = m_selectedInPage = m_selectedItem = 0;
    // Pages count from 0. At 5 a page, 10 items give (10 - 1) / 5 = 1 and 11 give 2, while an
    // empty list gives 0. perPage must not be 0.
    m_lastPage = std::max(static_cast<int>(m_items.size()) - 1, 0) / perPage;
}

void qnCommonWindowList::setPage(int page)
{
    m_page = page;
    if (m_pageMenu)
        m_pageMenu->removeFromParent();
    m_pageMenu = addMenu(*this);
    for (const int order : getPageIndexList(page))
        setPageItem(*m_pageMenu, page, m_items[static_cast<std::size_t>(order)], order % m_perPage, order);
}

std::vector<int> qnCommonWindowList::getPageIndexList(int page) const
{
    std::vector<int> orders;
    // The last page may be short: with 12 items at 5 a page, page 2 yields 10 and 11.
    for (int order = page * m_perPage; order < (page + 1) * m_perPage && isIndexOf(m_items, order); ++order)
        orders.push_back(order);
    return orders;
}

std::string qnCommonWindowList::getSelectedItemInCurrentPage() const
{
    const bool onPage = isIndexOf(m_items, m_selectedItem) && m_selectedItem / m_perPage == m_page;
    return onPage ? m_items[static_cast<std::size_t>(m_selectedItem)] : "";
}

void qnCommonWindowList::selectItemByOrder(int order)
{
    if (!isIndexOf(m_items, order))
        return;
    m_selectedItem = order;
    m_selectedInPage = order % m_perPage;
    // The page is rebuilt before the mark is updated, since the old buttons are gone afterwards.
    setPage(order / m_perPage);
    updateSelectedMark();
    selectItem(false);
}

void qnCommonWindowList::selectItemByItem(const std::string& name)
{
    // A name that is not found becomes the list's size, which selectItemByOrder ignores. Of equal
    // names the first is taken.
    selectItemByOrder(static_cast<int>(std::ranges::find(m_items, name) - m_items.begin()));
}

void qnCommonWindowList::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnCommonWindowList::menuCallback click=%d", id);
    const int slot = id - FIRST_ITEM_ID;
    // On page 1 with 5 a page, id 1002 is slot 2 and so item 7.
    const int order = m_page * m_perPage + slot;
    if (slot < 0 || !isIndexOf(m_items, order))
        return;
    m_selectedInPage = slot;
    m_selectedItem = order;
    updateSelectedMark();
    selectItem(true);
}

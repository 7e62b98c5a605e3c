/*
 * Checks how the common window list splits its items into pages and selects among them.
 * RecordingList overrides the two hooks for drawing an item and reacting to a selection, and
 * writes both into one list, so that their order can be compared at the end.
 */
#include "game/lobby/upgrade/common/qnCommonWindowList.h"
#include "tests/support/game/HeadlessGame.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class RecordingList : public qnCommonWindowList {
public:
    using qnCommonWindowList::m_lastPage;
    using qnCommonWindowList::m_selectedItem;

    std::vector<std::string> calls;

private:
    void setPageItem(rt::Menu&, int, const std::string& name, int slot, int) override
    {
        calls.push_back(name + " in slot " + std::to_string(slot));
    }
    void selectItem(bool byPlayer) override { calls.emplace_back(byPlayer ? "tapped" : "selected"); }
};

class WindowListTest : public testing::Test, public test::HeadlessGame {
protected:
    WindowListTest() { startGame(); }
};

TEST_F(WindowListTest, PagesItsItemsAndIgnoresThoseThatDoNotExist)
{
    const rt::Ref<RecordingList> list = rt::make<RecordingList>();
    // Pages count from 0: four items at two a page end on page 1, five on page 2.
    list->initList({"a", "b", "c", "d"}, 2);
    EXPECT_EQ(list->m_lastPage, 1);
    list->initList({"a", "b", "c", "b", "e"}, 2);
    EXPECT_EQ(list->m_lastPage, 2);

    // "b" stands at 1 and at 3, and the first one is taken.
    list->selectItemByItem("b");
    EXPECT_EQ(list->m_selectedItem, 1);
    list->setPage(2);
    EXPECT_EQ(list->getSelectedItemInCurrentPage(), "");

    // The first three calls name nothing that exists: page 2 holds only "e", so its second slot is
    // empty. The last taps slot 0, item 2 * 2 + 0 = 4.
    list->selectItemByItem("z");
    list->selectItemByOrder(-1);
    list->menuCallback(qnCommonWindowList::FIRST_ITEM_ID + 1);
    list->menuCallback(qnCommonWindowList::FIRST_ITEM_ID);
    EXPECT_EQ(list->getSelectedItemInCurrentPage(), "e");
    // initList() alone draws nothing; the selection of "b" draws its page first.
    EXPECT_THAT(list->calls, ElementsAre("a in slot 0", "b in slot 1", "selected", "e in slot 0", "tapped"));
}

} // namespace

/*
 * Reports missing assets to a notice and checks the message box that follows. Reporting alone
 * shows nothing: the box comes with the next step, and only if the notice still lives then. Each
 * case starts the game again with another string table, to see which texts come from the table and
 * which from the notice itself.
 */
#include "game/data/hub/qnDamagedPackNotice.h"
#include "game/data/tables/qnStringManager.h"
#include "runtime/core/MissingAssets.h"
#include "tests/game/data/DataTest.h"

namespace {

using DamagedPackNotice = DataTest;

TEST_F(DamagedPackNotice, NamesTheFirstFileOnceInTheGamesLanguageWhateverTheStringTableHolds)
{
    struct Case {
        const char* what;
        std::string strings;
        int language;
        std::string box;
        std::string button;
    };
    // Each text falls back on its own. A table with only msg_ok still gives the button, and a
    // message without the place for the file name is passed over for the built-in one.
    const Case cases[] = {
        {"the table's texts",
         "id,en,ko\ntitle_damaged_pack,Torn,찢김\nmsg_damaged_pack,Lost %s,없음 %s\nmsg_ok,Fine,네", Language::Korean,
         "찢김: 없음 a.png", "네"},
        {"a table without them", "id,en,ko\nmsg_ok,Fine,네", Language::English,
         "Damaged game files: The game's files are damaged: a.png is missing or cannot be read.\nPlease install the "
         "game again.",
         "Fine"},
        {"no table", "", Language::Korean,
         "게임 파일 손상: 게임 파일이 손상되었습니다. a.png 파일이 없거나 읽을 수 없습니다.\n게임을 다시 설치해 "
         "주세요.",
         "확인"},
        {"a message cut before the name", "id,en,ko\nmsg_damaged_pack,The game's files,게임", Language::English,
         "Damaged game files: The game's files are damaged: a.png is missing or cannot be read.\nPlease install the "
         "game again.",
         "OK"},
    };
    for (const Case& each : cases) {
        // Removes the string table of the fixture or of the case before, so an empty text really
        // means that there is no table.
        host.assets.clear();
        if (!each.strings.empty())
            setTable("string", each.strings);
        startGame();
        save().setLanguage(each.language);
        qnStringManager::getInstance()->initString(each.language);
        // Boxes from the start of the game must not be counted as the notice's.
        host.messageBoxes.clear();
        {
            // One that ends before the next frame tells nothing.
            const qnDamagedPackNotice ended;
            rt::reportMissingAsset("picture", "a.png");
        }
        step();
        EXPECT_THAT(host.messageBoxes, IsEmpty()) << each.what;

        // Has to live past the step below, unlike the one above.
        const qnDamagedPackNotice notice;
        rt::reportMissingAsset("picture", "a.png");
        // A second missing file adds no box and does not change the name in the first.
        rt::reportMissingAsset("sound", "b.wav");
        step();
        // Stops the test unless there is exactly one box, so front() below has something to read.
        ASSERT_THAT(boxes(), ElementsAre(each.box)) << each.what;
        EXPECT_EQ(host.messageBoxes.front().button1, each.button) << each.what;
    }
}

} // namespace

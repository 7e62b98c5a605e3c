/*
 * Gives the data tests a game with predictable texts and access to its files and message boxes.
 * The constructor only prepares the string table; a test adds its own tables or files and then
 * calls startGame itself.
 */
#pragma once

#include "platform/desktop/WholeFile.h"
#include "runtime/core/Clock.h"
#include "tests/support/game/HeadlessGame.h"

#include <gmock/gmock.h>

#include <climits>
#include <fstream>

using testing::ElementsAre;
using testing::IsEmpty;

/// A game in which every text of the hub is its own id, followed by its placeholder.
class DataTest : public testing::Test, public test::HeadlessGame {
protected:
    DataTest()
    {
        std::string rows = "id,en,ko\ntitle_bank,Bank";
        // The id is the text up to its first space, so "msg_save_lost %s" becomes the row
        // "msg_save_lost,msg_save_lost %s". Without a space find gives npos and the whole text is
        // the id. A comma in a text would split its cell.
        const auto addRows = [&rows](std::initializer_list<std::string> texts) {
            for (const std::string& text : texts)
                rows += "\n" + text.substr(0, text.find(' ')) + "," + text;
        };
        addRows({"msg_ok", "msg_lack_tower_health", "msg_health_healed", "push_heal_completed", "push_long_time_no_see",
                 "push_cap_boss_invade", "push_construct_complete %s", "push_produce_complete %s",
                 "msg_charge_stone %d", "msg_invalid_gift_code %s", "msg_open_building_2 %d"});
        addRows({"title_save_error", "msg_save_restored %s", "msg_save_lost %s", "msg_save_lost_both %s %s",
                 "msg_save_failed %s", "msg_save_failed_full", "msg_save_failed_denied", "msg_save_failed_too_large",
                 "msg_save_failed_other %d", "msg_save_failed_system %s"});
        setTable("string", rows);
    }

    std::filesystem::path pathOf(const std::string& name) const { return host.writableFolder() / name; }

    // Gives an empty string for a file that cannot be read as well, so use hasSaved to tell
    // whether the save exists.
    std::string readFile(const std::string& name) const { return desktop::readWholeFile(pathOf(name)).value_or(""); }

    void writeFile(const std::string& name, const std::string& bytes) const
    {
        // Replaces what the file held. Binary mode keeps line ends as given, and the stream closes
        // at the end of the statement, so the file is complete on return.
        std::ofstream(pathOf(name), std::ios::binary) << bytes;
    }

    bool hasSaved() const { return std::filesystem::exists(pathOf("gp.qn")); }

    /// "title: message", in order of showing.
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> texts;
        for (const qnMessageBoxRequest& box : host.messageBoxes)
            texts.push_back(box.title + ": " + box.message);
        return texts;
    }
};

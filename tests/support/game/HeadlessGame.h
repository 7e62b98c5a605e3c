#pragma once

#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "tests/support/engine/HeadlessEngine.h"
#include "tests/support/game/RecordingScreenFlow.h"

#include <optional>

namespace test {

/// The hub over a headless engine, with tables written in the test. Set the tables, then call startGame.
/// To play with the game's own content, call useBakedContent first; the suite then depends on the target `content`.
class HeadlessGame : public HeadlessEngine {
public:
    /// The parts table that it starts with holds a new player's nine parts, which add up to these.
    static constexpr float CASTLE_HEALTH = 1000;
    static constexpr float CASTLE_MANA = 100;
    static constexpr float CASTLE_DAMAGE = 10;
    static constexpr float HERO_DAMAGE = 5;

    explicit HeadlessGame(rt::Vec2 windowSize = {960, 640}, std::uint32_t seed = 1);
    ~HeadlessGame();

    /// Enciphers a table such as "weapon", given as its header line and its rows. A column that the header leaves out
    /// reads as the game has it: as the row's first cell. See setRows for a way around that.
    void setTable(std::string_view table, std::string_view headerAndRows);
    /// Like setTable, for rows written as "id=npc_1, health=40". Whatever a row leaves out is empty.
    void setRows(std::string_view table, const std::vector<std::string>& rows);
    /// Enciphers the whole text of a table's file as it is given.
    void setTableFile(std::string_view table, std::string text);
    /// Drops the tables set so far, and finds all further files in the baked pack.
    void useBakedContent();

    /// Makes the hub and has it read the tables and the save. Called again, it is a new launch of the game.
    void startGame() { startGame(screens); }
    void startGame(qnScreenFlow& flow);

    qnGame& game() { return *m_game; }
    static qnSave& save() { return *qnSave::getInstance(); }
    static qnGameProgressData& progress() { return save().getGameProgressDataRef(); }

    RecordingScreenFlow screens;

private:
    std::optional<qnGame> m_game;
};

} // namespace test

/*
 * Feeds tables to the game through the fake host's assets. Rows of name=value cells become a
 * comma-separated text, setTable puts the block markers around its rows, and setTableFile
 * enciphers the result and stores it under the table's resource path. The constructor writes a
 * parts table this way, and a later call for the same table replaces it, as long as it comes
 * before startGame.
 */
#include "tests/support/game/HeadlessGame.h"

#include "engine/file/qnFile.h"
#include "engine/util/qnLib.h"
#include "game/data/reader/TableCipher.h"

#include <map>
#include <set>

namespace test {

HeadlessGame::HeadlessGame(rt::Vec2 windowSize, std::uint32_t seed) : HeadlessEngine(windowSize, seed)
{
    const std::string grades = ", grade_min=1, grade_max=5, value_per_level=10";
    // The three hp parts give 600 + 100 + 300 = 1000, which is CASTLE_HEALTH. Change the numbers
    // here and the constants in the header together.
    setRows("upgrade_parts",
            {
                "index=40000, parts_type=top, sprite_id=top, default_attribute=mana, mana=100" + grades,
                "index=20000, parts_type=cweapon, sprite_id=cweapon, default_attribute=damage, damage=10" + grades,
                "index=10000, parts_type=cradle, sprite_id=cradle, default_attribute=hp, hp=600" + grades,
                "index=50000, parts_type=move, sprite_id=move, default_attribute=hp, hp=100" + grades,
                "index=30000, parts_type=middle, sprite_id=middle, default_attribute=hp, hp=300" + grades,
                "index=1010000, parts_type=head, sprite_id=head" + grades,
                "index=1020000, parts_type=hweapon, sprite_id=hweapon, param1=hero_weapon_0, default_attribute=damage, "
                "damage=5" +
                    grades,
                "index=1040000, parts_type=deco, sprite_id=deco" + grades,
                "index=1030000, parts_type=body, sprite_id=body" + grades,
            });
}

HeadlessGame::~HeadlessGame()
{
    // The screens and the hub are members of this class and are destroyed before the director in
    // the base, so nodes that use them have to go first.
    director.endScenes();
}

void HeadlessGame::setTableFile(std::string_view table, std::string text)
{
    // Run on plain text, this call enciphers it in place.
    decryptLine(TABLE_KEY, text);
    host.assets[qnFile::getResourcePath(getTableAssetName(table))] = std::move(text);
}

void HeadlessGame::setTable(std::string_view table, std::string_view headerAndRows)
{
    std::string text = std::string(headerAndRows) + "\nEND\n";
    // The end marker is appended first, so a newline is found even when there is a header alone.
    // "id,hp\n1,5" becomes "id,hp\nBEGIN\n1,5\nEND\n".
    text.insert(text.find('\n'), "\nBEGIN");
    setTableFile(table, std::move(text));
}

void HeadlessGame::setRows(std::string_view table, const std::vector<std::string>& rows)
{
    // The header is the sorted union of the names in all rows. "id=a,hp=4" and "id=b" give
    // ",hp,id", then ",4,a" and ",,b".
    std::set<std::string> columns;
    std::vector<std::map<std::string, std::string>> cellsOfRows;
    for (const std::string& row : rows) {
        auto& cells = cellsOfRows.emplace_back();
        for (const std::string& cell : qnLib::Tokenize(row, ",")) {
            const std::size_t equals = cell.find('=');
            // The first equals sign splits the cell, so a value may hold further ones.
            cells[*columns.insert(cell.substr(0, equals)).first] = cell.substr(equals + 1);
        }
    }

    // The first column stays empty, so that this is what a column that is left out reads.
    std::string text;
    for (const std::string& column : columns)
        text += "," + column;
    for (auto& cells : cellsOfRows) {
        text += "\n";
        for (const std::string& column : columns)
            text += "," + cells[column];
    }
    setTable(table, text);
}

void HeadlessGame::useBakedContent()
{
    const std::string tableFolder = qnFile::getResourcePath("game_data/");
    // Assets outside the table folder stay, so pictures and resources that a test has added are
    // kept.
    std::erase_if(host.assets, [&](const auto& asset) { return asset.first.starts_with(tableFolder); });
    host.assetFolder = STONEWHEEL_ASSET_DIR;
}

void HeadlessGame::startGame(qnScreenFlow& flow)
{
    // An earlier hub is destroyed before the new one is built.
    m_game.emplace(flow).init();
}

} // namespace test

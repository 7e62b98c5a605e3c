/*
 * Turns the worked-out tables into the sheets that the game reads, and adds them enciphered to the
 * pack. Plain tables become a line for each row, stages get a column for each unit that can spawn,
 * and the shop starts with lines about its buildings. Upgrades and part prices are turned on their
 * side, with a line for each level and a group of columns for each block. All sheets end in
 * writeTableFile, which frames and enciphers them.
 */
#include "tools/baker/tables/TableFiles.h"

#include "game/data/reader/TableCipher.h"
#include "tools/baker/tables/References.h"

namespace baker {
namespace {

using Lines = std::vector<Words>;

/// A sheet whose lines are levels, with the same columns once for each block.
struct LevelSheet {
    std::string table;
    Words blocks;
    Words columns;
    // The columns before it belong to no block; the first of them holds the level.
    std::size_t firstColumn;
};

constexpr std::size_t UPGRADE_FIRST_COLUMN = 5;
constexpr std::size_t PRICE_FIRST_COLUMN = 2;
// These two lie inside the reload block of the main weapon sheet. With 7 columns to a block, the
// third block starts at 5 + 2 * 7 = 19, where its maximum level stands, so 20 and 22 are free on
// that line. A change to the blocks or columns before them moves the block but not these numbers.
constexpr std::size_t ATTACK_SPEED_COLUMN = 20;
constexpr std::size_t RELOAD_ATTACK_SPEED_COLUMN = 22;
constexpr int PARTS_GRADES = 5;

/// The kind of building that each of the first lines of the shop table describes; the game skips the outer two.
constexpr const char* SHOP_BUILDING_LINES[] = {"", "4", "1", "0", "3", "2", ""};

Words getHeader(const Schema& schema)
{
    Words header{schema.key};
    for (const Schema::Column& column : schema.columns)
        header.push_back(column.name);
    return header;
}

// A missing cell is written empty, which keeps the cells after it in their columns. The id stands
// first, so the header is read from its second name on.
void appendRows(const Table& table, const Words& header, Lines& lines)
{
    for (const Row& row : table.rows) {
        Words& line = lines.emplace_back(Words{row.id});
        for (std::size_t i = 1; i < header.size(); ++i)
            line.push_back(row.get(header[i]));
    }
}

// The lines passed in come before the table's rows.
void writeRows(const Table& table, const Words& header, Lines lines, Pack& pack)
{
    appendRows(table, header, lines);
    writeTableFile(table.schema.name, header, lines, pack);
}

// Takes its own copy of the stages, because the spawns are written into their cells as if they
// were columns.
void writeStages(Table stages, const Table& objects, Pack& pack)
{
    Words header = getHeader(stages.schema);
    std::erase(header, "spawns");
    for (const Row& unit : objects.rows) {
        if (canSpawn(unit))
            header.push_back(unit.id);
    }
    for (Row& stage : stages.rows) {
        for (const std::string& entry : split(stage.get("spawns"), ';')) {
            // From "orc:3;bat:2" the stage gets 3 in the column orc and 2 in the column bat.
            const Words parts = split(entry, ':');
            stage.cells[parts.front()].text = parts.back();
        }
    }
    writeRows(stages, header, {}, pack);
}

void writeShop(const Table& shop, const Table& buildings, Pack& pack)
{
    Lines lines;
    for (const char* kind : SHOP_BUILDING_LINES) {
        const Row* row = buildings.find(kind);
        // A kind without a row still takes up a line, since the game tells the kinds apart by
        // their position.
        lines.push_back(row ? Words{"@", row->get("hours"), "", row->get("stones"), row->get("amount")} : Words{"#"});
    }
    writeRows(shop, getHeader(shop.schema), lines, pack);
}

/// The line of maximum levels, and then a line for each level.
Lines layOutLevels(const LevelSheet& sheet, const Table& table, Report& report)
{
    // Rows are taken out as they find their place, so what is left at the end fits no block or
    // lies above a gap.
    std::map<std::string, const Row*> unplaced;
    for (const Row& row : table.rows)
        unplaced[row.id] = &row;
    const Words blank(sheet.firstColumn + sheet.blocks.size() * sheet.columns.size());
    Lines lines{blank};
    std::size_t start = sheet.firstColumn;
    for (const std::string& block : sheet.blocks) {
        std::size_t level = 0;
        // Levels are taken from 1 until one is missing. With power_1, power_2 and power_4, the
        // block ends at 2 and power_4 is reported.
        while (const auto found = unplaced.extract(concat(block, '_', level + 1))) {
            // The sheet grows to its longest block, and shorter blocks keep blank cells on the
            // lines beyond their last level.
            lines.resize(std::max(lines.size(), ++level + 1), blank);
            lines[level][0] = concat(level);
            for (std::size_t i = 0; i < sheet.columns.size(); ++i)
                lines[level][start + i] = found.mapped()->get(sheet.columns[i]);
        }
        lines[0][start] = concat(level);
        start += sheet.columns.size();
    }
    lines[0][0] = "max";
    for (const auto& [id, row] : unplaced)
        report.error(row->place, quote(id) + " is of no known kind, or a level below it is missing");
    return lines;
}

// Values that hold for a whole block, such as its minimum level, are stated on the row of its
// first level.
std::string getFirstLevelCell(const Table& table, const std::string& block, const std::string& column)
{
    const Row* row = table.find(block + "_1");
    return row ? row->get(column) : "";
}

void writeUpgrades(const Tables& tables, Bakery& bakery)
{
    const auto describe = [](const char* table, const char* blocks, const char* columns) {
        return LevelSheet{table, splitWords(blocks),
                          splitWords(concat("value gold lifestone stone prisoner ", columns)), UPGRADE_FIRST_COLUMN};
    };
    for (const LevelSheet& sheet :
         {describe("upgrade_main_weapon", "critical power reload piercing stun multishot", "ratio count"),
          describe("upgrade_main_weapon_skill", "fire ice dark wind chaos flame", "attribute_chance cast_chance count"),
          describe("upgrade_magic",
                   "default strong drain ice_ball fire_ball blood_ball ice_storm fire_storm blood_storm ultimate",
                   "mana cooltime value1 value2 value3 value4")}) {
        const Table& table = tables.at(sheet.table);
        Lines lines = layOutLevels(sheet, table, bakery.report);
        // Of the three sheets, the one whose schema has this column carries two extra values on
        // its line of maximums.
        if (table.schema.has("attack_speed")) {
            lines[0][ATTACK_SPEED_COLUMN] = getFirstLevelCell(table, "reload", "attack_speed");
            lines[0][RELOAD_ATTACK_SPEED_COLUMN] = getFirstLevelCell(table, "reload", "reload_attack_speed");
        }
        Words minimums(lines[0].size());
        minimums[0] = "min";
        for (std::size_t i = 0; i < sheet.blocks.size(); ++i)
            minimums[sheet.firstColumn + i * sheet.columns.size()] =
                getFirstLevelCell(table, sheet.blocks[i], "min_level");
        lines.insert(lines.begin(), minimums);
        writeTableFile(sheet.table, {"level"}, lines, bakery.pack);
    }
}

void writePartsPrices(const Table& table, Bakery& bakery)
{
    LevelSheet sheet{table.schema.name, {}, {"gold", "stone", "prisoner", "lifestone"}, PRICE_FIRST_COLUMN};
    Words header{"level", ""};
    for (const std::string& type : splitWords("top cweapon cradle move middle head hweapon deco body")) {
        header.push_back(type);
        for (int grade = 1; grade <= PARTS_GRADES; ++grade)
            sheet.blocks.push_back(concat(type, '_', grade));
        // Pads the header to where the next type starts. A type takes 5 grades of 4 columns, so
        // top stands at 2, cweapon at 22 and cradle at 42.
        header.resize(sheet.firstColumn + sheet.blocks.size() * sheet.columns.size());
    }
    writeTableFile(sheet.table, header, layOutLevels(sheet, table, bakery.report), bakery.pack);
}

} // namespace

void writeTableFile(const std::string& name, const Words& header, const std::vector<Words>& lines, Pack& pack)
{
    std::string text = join(header, ",") + "\nBEGIN\n";
    for (const Words& line : lines)
        text += join(line, ",") + '\n';
    text += "END\n";
    // The cipher runs over the finished text in one go, with the header, the BEGIN and END marks
    // and the line breaks.
    decryptLine(TABLE_KEY, text);
    pack.add(getTableAssetName(name), text);
}

void writeTables(const Tables& tables, Bakery& bakery)
{
    for (const char* name : {"object", "weapon", "region", "effect", "upgrade_tower", "upgrade_parts", "fcookie"})
        writeRows(tables.at(name), getHeader(tables.at(name).schema), {}, bakery.pack);
    // A fixed header, so other columns of this table do not reach the game.
    writeRows(tables.at("constant"), {"id", "note", "value"}, {}, bakery.pack);
    writeStages(tables.at("stage"), tables.at("object"), bakery.pack);
    writeShop(tables.at("shop"), tables.at("shop_building"), bakery.pack);
    writeUpgrades(tables, bakery);
    writePartsPrices(tables.at("upgrade_parts_price"), bakery);
}

} // namespace baker

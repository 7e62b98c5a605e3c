/*
 * Walks the cells of the tables and the steps of the cut-scenes and looks up what they name in the
 * catalog, the pack, the strings or another table. checkCell picks the check by the column's kind,
 * and lists lead back to it entry by entry. Malformed text throws a Fault, which ends the check of
 * that cell, while an unknown name goes to the report and the check goes on. The object holds only
 * references, so what it is given must outlive it.
 */
#include "tools/baker/tables/References.h"

namespace baker {
namespace {

/// A free-text cell that names something in the rows where another cell has a certain value.
struct Parameter {
    const char* table;
    const char* column;
    const char* kind;
    const char* whenColumn;
    const char* whenValue;
};

// The schema declares these columns as text, so checkCell lets their names pass. An object whose
// skill_1 is spawn, for example, must name an object in skill_1_param1.
constexpr Parameter PARAMETERS[] = {
    {"object", "skill_1_param1", "object", "skill_1", "spawn"},
    {"weapon", "param1", "object", "equip_type", "prisoner"},
    {"constant", "value", "sprite", "id", "stun_effect"},
    {"constant", "value", "sprite", "id", "freeze_effect"},
    {"constant", "value", "sprite", "id", "disable_effect"},
};

void checkWords(const std::string& kind, const std::string& text)
{
    // "+tower|npc" allows "tower;npc", while "0|1" allows exactly one word. The empty entry after
    // the ';' in "tower;" matches none and is refused.
    const bool isList = kind.starts_with('+');
    const Words allowed = split(kind.substr(isList ? 1 : 0), '|');
    for (const std::string& word : isList ? split(text, ';') : Words{text}) {
        if (!contains(allowed, word))
            throw Fault(concat(quote(word), " is none of ", join(allowed, ", ")));
    }
}

} // namespace

const Element* findAttack(const Row& unit, const Catalog& catalog)
{
    const Element* sprite = catalog.find(unit.get("sprite_id"));
    // In a sprite list the attack_id picks the state to use; any other sprite is itself the
    // animation.
    if (sprite && sprite->name == "spritelist")
        sprite = catalog.findState(*sprite, unit.get("attack_id"));
    return sprite;
}

bool canSpawn(const Row& unit)
{
    return contains(split(unit.get("object_type"), ';'), "spawn");
}

void References::checkTables() const
{
    for (const auto& [name, table] : m_tables) {
        for (const Row& row : table.rows) {
            for (const Schema::Column& column : table.schema.columns) {
                // Absent cells are passed over, so no column is mandatory here.
                if (const auto cell = row.cells.find(column.name); cell != row.cells.end())
                    m_bakery.report.attempt(cell->second.place, [&] { checkCell(column.kind, cell->second, row); });
            }
        }
    }
    checkParameters();
}

void References::checkParameters() const
{
    for (const Parameter& parameter : PARAMETERS) {
        for (const Row& row : m_tables.at(parameter.table).rows) {
            // The key is held in row.id, so the column name id is treated apart.
            const std::string when = parameter.whenColumn;
            const auto cell = row.cells.find(parameter.column);
            if ((when == "id" ? row.id : row.get(when)) == parameter.whenValue && cell != row.cells.end())
                checkName(parameter.kind, cell->second.text, cell->second.place);
        }
    }
}

void References::checkCell(const std::string& kind, const Cell& cell, const Row& row) const
{
    // Comes before the kinds are told apart, so it holds for text cells too.
    if (cell.text.find(',') != std::string::npos)
        throw Fault("a cell cannot hold a comma");
    // A kind that no branch knows ends in checkName, which takes it for the name of a table, such
    // as object or weapon. A new kind therefore needs its branch before the last one.
    if (kind == "number")
        toNumber(cell.text);
    else if (kind == "flag")
        checkWords("0|1", cell.text);
    else if (kind.find('|') != std::string::npos)
        checkWords(kind, cell.text);
    else if (kind == "numbers")
        checkList(cell, row, {}, {"number"});
    else if (kind == "bosses")
        checkList(cell, row, {}, {"object", "number"});
    else if (kind == "waves")
        checkList(cell, row, {}, {"object", "number", "number", "number"});
    else if (kind == "escort")
        checkList(cell, row, {"number"}, {"object"});
    else if (kind == "spawns")
        checkSpawns(cell);
    else if (kind == "frames")
        checkFrames(cell, row);
    else if (kind == "state")
        checkState(row.get("sprite_id"), cell.text, row.place);
    else if (kind != "text")
        checkName(kind, cell.text, cell.place);
}

void References::checkList(const Cell& cell, const Row& row, const Words& lead, const Words& group) const
{
    const Words entries = split(cell.text, ';');
    // split gives at least one entry and lead has at most one kind, so the subtraction cannot
    // wrap. For escort, "3;a;b" leaves 2 entries in groups of 1; for waves, 6 entries fail, as 6 %
    // 4 is 2.
    if ((entries.size() - lead.size()) % group.size() != 0)
        throw Fault(concat(quote(cell.text), " must be groups of ", join(group, ";")));
    // For bosses, entry 2 takes kind 2 % 2 = 0, an object again, and entry 3 a number.
    for (std::size_t i = 0; i < entries.size(); ++i)
        checkCell(i < lead.size() ? lead[i] : group[(i - lead.size()) % group.size()], {entries[i], cell.place}, row);
}

void References::checkName(std::string_view kind, const std::string& name, const Place& place) const
{
    // Sounds, music and maps are looked for among the files added in this bake, so they must be in
    // the pack before the check runs.
    bool exists = false;
    if (kind == "sprite")
        exists = m_catalog.find(name) != nullptr;
    else if (kind == "sound")
        exists = m_bakery.pack.has(name + ".wav");
    else if (kind == "music")
        exists = m_bakery.pack.has(name + ".mp3");
    else if (kind == "map")
        exists = m_bakery.pack.has("background/back_" + name + ".tmx");
    else if (kind == "string")
        exists = m_strings.contains(name);
    else
        exists = m_tables.at(std::string(kind)).find(name) != nullptr;
    if (!exists)
        m_bakery.report.brokenReference(place, concat("unknown ", kind, ' ', quote(name)));
}

void References::checkState(const std::string& spriteId, const std::string& state, const Place& place) const
{
    const Element* sprite = m_catalog.find(spriteId);
    // An unknown sprite is passed over, since the check of its own cell or step reports it
    // already.
    if (sprite && !m_catalog.findState(*sprite, state))
        m_bakery.report.brokenReference(place, concat(quote(spriteId), " has no state ", quote(state)));
}

void References::checkFrames(const Cell& cell, const Row& row) const
{
    const Element* attack = findAttack(row, m_catalog);
    for (const std::string& frame : split(cell.text, ';')) {
        // Frames count from 0: a framesize of 8 allows 0 to 7, and 8 is reported. With no
        // animation the limit is the largest double.
        if (toNumber(frame) >= (attack ? attack->number("framesize", 1) : std::numeric_limits<double>::max()))
            m_bakery.report.brokenReference(
                cell.place, concat("attack frame ", frame, " is past the end of ", quote(attack->get("id"))));
    }
}

void References::checkSpawns(const Cell& cell) const
{
    for (const std::string& entry : split(cell.text, ';')) {
        const Words parts = split(entry, ':');
        // "soldier:30;tank:5" holds two entries, with the weights 30 and 5.
        if (parts.size() != 2 || !tryNumber(parts[1]))
            throw Fault("expected unit:weight, not " + quote(entry));
        checkName("object", parts[0], cell.place);
        // An unknown unit has just been reported, so only a known one is asked for its type.
        if (const Row* unit = m_tables.at("object").find(parts[0]); unit && !canSpawn(*unit))
            m_bakery.report.brokenReference(cell.place, quote(parts[0]) + " lacks the object type spawn");
    }
}

void References::checkScene(const Element& root) const
{
    if (root.name != "cinema")
        throw Fault("a cut-scene is a <cinema>", root.place);
    // The nesting is cinema, scene, step, action. A step's id names the sprite whose states its
    // actions use.
    for (const Element& scene : root.children) {
        for (const Element& step : scene.children) {
            if (!step.get("id").empty())
                checkName("sprite", step.get("id"), step.place);
            if (step.name == "talk")
                checkName("string", step.require("msg"), step.place);
            for (const Element& action : step.children) {
                if (!action.get("state").empty())
                    checkState(step.get("id"), action.get("state"), action.place);
            }
        }
    }
}

} // namespace baker

/*
 * Bakes the strings, then the tables, then the scenes, because cells and scenes may name strings.
 * The tables are read whole into memory, get some cells filled in from the catalog, are checked
 * against each other and the pack, and only then written. Each scene is parsed and checked before
 * its unchanged text goes into the pack.
 */
#include "tools/baker/tables/GameData.h"

#include "tools/baker/tables/Prices.h"
#include "tools/baker/tables/References.h"
#include "tools/baker/tables/Strings.h"
#include "tools/baker/tables/TableFiles.h"

namespace baker {
namespace {

constexpr double PERCENT = 100;

Tables readTables(Bakery& bakery)
{
    std::map<std::string, Words> filesOf;
    // Both "tables/object.csv" and "tables/object/towers.csv" count towards the table object, so a
    // table can be spread over several files.
    for (const std::string& file : bakery.find("tables", ".csv"))
        filesOf[Path(split(file, '/').at(1)).stem()].push_back(file);
    Tables tables;
    for (const Schema& schema : getSchemas()) {
        tables[schema.name] = readTable(schema, filesOf[schema.name], bakery);
        filesOf.erase(schema.name);
    }
    // Only names without a schema are left by now.
    for (const auto& [name, files] : filesOf)
        bakery.report.error({files.front(), 1}, "unknown table " + quote(name));
    return tables;
}

/// Without a row the game would blend an effect as if it were not premultiplied, and darken its soft edges.
void addEffectRows(Table& effects, const Catalog& catalog)
{
    for (const Element& record : catalog.records()) {
        const std::string id = record.get("id");
        const bool isEffect = id.starts_with("effect_") && id.find('.') == std::string::npos;
        if (!isEffect && !record.has("_zoom"))
            continue;
        auto row = std::ranges::find(effects.rows, id, &Row::id);
        if (row == effects.rows.end())
            row = effects.rows.insert(row, {id, record.place});
        // emplace leaves a cell that the row already has, so values from the table win over these.
        // A _zoom of 0.5 becomes 50, a missing one 100.
        row->cells.emplace("effect", Cell{"normal", record.place});
        row->cells.emplace("size", Cell{toText(record.number("_zoom", 1) * PERCENT), record.place});
    }
}

void fillAttackFrames(Table& objects, const Catalog& catalog, Report& report)
{
    for (Row& unit : objects.rows) {
        if (unit.get("attack_frame") != "auto")
            continue;
        const Element* attack = findAttack(unit, catalog);
        // Without an animation or a strike frame the unit gets frame 0; the lack of a strike frame
        // is reported only if the unit names its attack.
        if (attack && !attack->has("_strike") && !unit.get("attack_id").empty())
            report.brokenReference(unit.place, quote(attack->get("id")) + " has no strike frame");
        unit.cells["attack_frame"].text = attack ? attack->get("_strike", "0") : "0";
    }
}

} // namespace

void bakeGameData(Bakery& bakery, const Catalog& catalog)
{
    const std::set<std::string> strings = bakeStrings(bakery);
    Tables tables = readTables(bakery);
    bakery.report.attempt({"art"}, [&] { addEffectRows(tables.at("effect"), catalog); });
    // Must run before the checks, which would refuse the word auto as no number.
    fillAttackFrames(tables.at("object"), catalog, bakery.report);

    const References references(bakery, catalog, tables, strings);
    references.checkTables();
    checkPrices(tables, bakery.report);
    writeTables(tables, bakery);
    for (const std::string& file : bakery.find("scenes", ".xml")) {
        bakery.report.attempt({file}, [&] {
            const std::string text = bakery.read(file);
            references.checkScene(parseXml(text, file));
            // Only the bare file name is kept, so two scenes of the same name in different folders
            // clash in the pack.
            bakery.pack.add("scene/" + Path(file).filename().string(), text);
        });
    }
}

} // namespace baker

/*
 * Joins the records of all art files into one index and sorts them into the resource files. The
 * constructor does the linking in three passes: it indexes the ids, replaces aliases by copies of
 * their targets, and then checks references and nesting, which needs the aliases gone. After the
 * first pass m_records neither grows nor changes order, so the positions in m_indexOf and the
 * pointers from find stay valid while records are rewritten in place.
 */
#include "tools/baker/Catalog.h"

namespace baker {
namespace {

// Bounds both the chain of aliases and the depth of sprites within sprites, so that a loop in
// either comes to an end.
constexpr int MAX_NESTING = 16;

constexpr std::string_view RESOURCE_FILES[] = {
    "loading_res",      "sound_res",      "main_res",         "main_animation",   "ammo_res",      "ammo_animation",
    "ammo_list",        "background_res", "building_res",     "building_list",    "castle_res",    "castle_animation",
    "castle_list",      "effect_res",     "effect_animation", "effect_list",      "help_res",      "hero_res",
    "hero_animation",   "hero_list",      "inapp_res",        "npc_res",          "npc_animation", "npc_list",
    "prologue_res",     "ui_old_res",     "ui_res",           "ui_animation",     "ui_list",       "uigame_res",
    "uigame_animation", "uiworld_res",    "result_res",       "result_animation", "soldiers_res",  "soldiers_animation",
    "soldiers_list",    "wmap_res",       "wmap_animation",   "wmap_list",        "wmapnpc_res",   "wmapnpc_animation",
    "wmapnpc_list"};

std::string getResourceFile(const Element& record)
{
    const std::string group = record.get("_group");
    const std::string own = group + (record.name == "sprite"      ? "_res"
                                     : record.name == "anisprite" ? "_animation"
                                                                  : "_list");
    // A group without a file for this kind of record puts it in its _res file: an anisprite of
    // "help" goes to help_res, as there is no help_animation. The result may still be an unknown
    // name, which writeResourceFiles reports.
    return contains(RESOURCE_FILES, own) ? own : group + "_res";
}

Element withoutNotes(Element record)
{
    // Only the record's own attributes are filtered; those of its children stay as they are.
    std::erase_if(record.attributes, [](const auto& pair) { return pair.first.starts_with('_'); });
    return record;
}

} // namespace

Catalog::Catalog(std::vector<Element> records, Report& report)
{
    for (Element& record : records) {
        // The first record with an id wins. A later one is dropped, and without a word if it is
        // marked _inner.
        const auto [entry, isNew] = m_indexOf.emplace(record.get("id"), m_records.size());
        if (isNew)
            m_records.push_back(std::move(record));
        else if (!record.has("_inner"))
            report.error(record.place,
                         quote(entry->first) + " is already made at " + m_records[entry->second].place.describe());
    }
    for (Element& record : m_records) {
        if (record.name == "alias")
            resolveAlias(record, report);
    }
    for (Element& record : m_records) {
        checkChildren(record, report);
        // Emptying the record breaks the loop for the records after it: if a and b hold each
        // other, a is reported and cleared, and b then passes.
        if (holdsItself(record, 0)) {
            report.error(record.place, quote(record.get("id")) + " holds itself");
            record.children.clear();
        }
    }
}

const Element* Catalog::find(const std::string& id) const
{
    const auto found = m_indexOf.find(id);
    return found == m_indexOf.end() ? nullptr : &m_records[found->second];
}

const Element* Catalog::findState(const Element& list, const std::string& state) const
{
    for (const Element& child : list.children) {
        // The first match decides, so a state whose sprite is unknown gives null just like a
        // missing state.
        if (child.name == "listdata" && child.get("id") == state)
            return find(child.get("sprite"));
    }
    return nullptr;
}

void Catalog::resolveAlias(Element& alias, Report& report)
{
    const Element* target = &alias;
    // An alias may lead to another alias. One that leads back to itself is still an alias after 16
    // steps and is reported like an unknown sprite.
    for (int depth = 0; target && target->name == "alias" && depth < MAX_NESTING; ++depth)
        target = find(target->get("to"));
    if (!target || target->name == "alias") {
        report.brokenReference(alias.place, "unknown sprite " + quote(alias.get("to")));
        return;
    }
    Element copy = *target;
    // The mark belongs to the target. If the alias has one of its own, the loop below puts it
    // back.
    copy.take("_inner");
    copy.place = alias.place;
    alias.take("to");
    // The alias's attributes override the copied ones. Its id must, or the record would no longer
    // match its entry in m_indexOf; its _group sends the copy to the alias's own resource file.
    for (const auto& [key, value] : alias.attributes)
        copy.set(key, value);
    alias = std::move(copy);
}

void Catalog::checkChildren(const Element& record, Report& report) const
{
    for (const Element& child : record.children) {
        if (!find(child.get("sprite")))
            report.brokenReference(child.place, "unknown sprite " + quote(child.get("sprite")));
    }
    const auto isDefault = [&](const Element& child) { return child.get("id") == record.get("default"); };
    if (record.has("default") && std::ranges::none_of(record.children, isDefault))
        report.error(record.place, "it has no state " + quote(record.get("default")));
}

bool Catalog::holdsItself(const Element& record, int depth) const
{
    // No path is remembered; depth alone decides. A chain without a loop is therefore refused too
    // once it goes 17 levels below the record.
    return depth > MAX_NESTING || std::ranges::any_of(record.children, [&](const Element& child) {
               const Element* sprite = find(child.get("sprite"));
               return sprite && holdsItself(*sprite, depth + 1);
           });
}

void Catalog::writeResourceFiles(const Words& sounds, Bakery& bakery) const
{
    std::map<std::string, Element> files;
    // Every file is created up front, so one without records is still written, with an empty root.
    for (const std::string_view name : RESOURCE_FILES)
        files[std::string(name)] = {"resource", {{"group", std::string(name)}}};
    for (const std::string& sound : sounds)
        files["sound_res"].children.push_back({"sound", {{"id", sound}, {"type", "wav"}}});
    for (const Element& record : m_records) {
        // An alias left here could not be resolved and has been reported already.
        if (record.name == "map" || record.name == "alias")
            continue;
        const auto file = files.find(getResourceFile(record));
        if (file == files.end())
            bakery.report.error({record.place.file, 1}, "unknown resource group " + quote(record.get("_group")));
        else
            file->second.children.push_back(withoutNotes(record));
    }
    for (const auto& [name, root] : files)
        bakery.pack.add(name + ".xml", toXmlFile(root));
}

} // namespace baker

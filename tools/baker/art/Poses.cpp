/*
 * Works out the poses that a puppet shows by laying its plans over one another, the most general
 * first, and the puppet's own poses last. Both entry points walk the same chain of plans: one from
 * the far end, so that particular poses change general ones, the other from the near end, so that
 * the nearest default wins. Merging works on copies, so the source elements stay as they are.
 */
#include "tools/baker/art/Poses.h"

#include <algorithm>

namespace baker {
namespace {

using Poses = std::vector<Element>;

/// The puppet's plan, then the one that it builds on, and so on.
std::vector<const Element*> findPlans(const Element& puppet, const Scope& scope)
{
    std::vector<const Element*> plans;
    const Element* user = &puppet;
    // A name is looked up from the file of the element that wrote it, so a plan's "from" sees the
    // names of the plan's file, not those of the puppet's.
    for (const std::string* name = puppet.find("plan"); name; name = user->find("from")) {
        user = within(user->place, [&] {
            return &scope.borrower().borrow({Library::Need::PLAN, user->place.file, scope.fill(*name)});
        });
        // Without this, A from B and B from A would keep the loop running for ever.
        if (std::ranges::count(plans, user) > 0)
            throw Fault("a plan builds on itself", user->place);
        plans.push_back(user);
    }
    return plans;
}

Poses::iterator findPose(Poses& poses, const std::string& id, const std::string& style)
{
    return std::ranges::find_if(
        poses, [&](const Element& pose) { return pose.get("id") == id && pose.get("style") == style; });
}

/// The pose of that id in the first of the styles that has one, or else the plain one.
Poses::iterator findPreferredPose(Poses& poses, const std::string& id, const Words& styles)
{
    for (const std::string& style : styles) {
        if (const auto pose = findPose(poses, id, style); pose != poses.end())
            return pose;
    }
    return findPose(poses, id, "");
}

/// Adds a pose. One that names no other to start from changes the pose that it would otherwise hide.
void addPose(Poses& poses, const Element& pose, const Words& styles, bool isOwn)
{
    const std::string& id = pose.require("id");
    // A puppet's pose changes whichever pose its styles would pick, even if it names another
    // style; a plan's pose changes only an exact match of id and style.
    const auto hidden = isOwn ? findPreferredPose(poses, id, styles) : findPose(poses, id, pose.get("style"));
    auto base = hidden;
    if (pose.has("from")) {
        // "run:angry" means that one pose. A bare "run" follows the styles for a puppet, but means
        // the plain pose for a plan.
        const Words from = split(pose.get("from"), ':');
        base = from.size() > 1 ? findPose(poses, from[0], from[1])
                               : findPreferredPose(poses, from[0], isOwn ? styles : Words());
        if (base == poses.end())
            throw Fault("unknown pose " + quote(pose.get("from")), pose.place);
    }
    Element merged = base == poses.end() ? Element{.name = "pose"} : *base;
    merged.place = pose.place;
    for (const auto& [key, value] : pose.attributes)
        merged.set(key, value);
    merged.children.insert(merged.children.end(), pose.children.begin(), pose.children.end());
    // The base may have brought along its own style, which would file the result under the wrong
    // one.
    merged.set("style", (hidden == poses.end() ? pose : *hidden).get("style"));
    if (hidden == poses.end())
        poses.push_back(std::move(merged));
    else
        *hidden = std::move(merged);
}

void addPoses(Poses& poses, const Element& owner, const Words& styles)
{
    for (const Element& child : owner.children) {
        if (child.name == "pose")
            addPose(poses, child, styles, owner.name == "puppet");
    }
}

} // namespace

std::vector<Element> collectPoses(const Element& puppet, const Scope& scope)
{
    const Words styles = splitWords(scope.fill(puppet.get("style")));
    std::vector<const Element*> plans = findPlans(puppet, scope);
    std::ranges::reverse(plans);
    Poses all;
    for (const Element* plan : plans)
        addPoses(all, *plan, styles);
    addPoses(all, puppet, styles);
    // A misspelt style would otherwise fall back to the plain poses unnoticed.
    for (const std::string& style : styles) {
        if (std::ranges::none_of(all, [&](const Element& pose) { return pose.get("style") == style; }))
            throw Fault("no pose has the style " + quote(style));
    }

    Words states = splitWords(scope.fill(puppet.get("states")));
    if (states.empty()) {
        for (const Element& pose : all) {
            const std::string id = pose.get("id");
            // Leaves out ids that exist only in styles that the puppet did not ask for.
            if (!contains(states, id) && findPreferredPose(all, id, styles) != all.end())
                states.push_back(id);
        }
    }
    Poses chosen;
    for (const std::string& state : states) {
        const auto pose = findPreferredPose(all, state, styles);
        if (pose == all.end())
            throw Fault("unknown pose " + quote(state));
        chosen.push_back(*pose);
    }
    if (chosen.empty())
        throw Fault("a puppet needs a plan or a pose");
    return chosen;
}

void bindPlanDefaults(const Element& puppet, Scope& scope)
{
    // The whole chain is resolved before the first let, so formulas in plan names cannot use the
    // defaults bound here.
    for (const Element* plan : findPlans(puppet, scope)) {
        for (const std::string& entry : splitWords(plan->get("let"))) {
            if (!scope.isBound(entry.substr(0, entry.find(':'))))
                within(plan->place, [&] { scope.let(entry); });
        }
    }
}

} // namespace baker

/*
 * Logs a missing asset once and passes it to the live watches, which register themselves by
 * address.
 */
#include "runtime/core/MissingAssets.h"

#include "runtime/core/Log.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace rt {
namespace {

std::vector<MissingAssetWatch*> g_watches;
std::set<std::string> g_reported;

} // namespace

void reportMissingAsset(std::string_view kind, std::string_view name, std::string_view detail)
{
    std::string line = "The " + std::string(kind) + " \"" + std::string(name) + "\" is missing or damaged";
    if (!detail.empty())
        line.append(": ").append(detail);
    // The whole line is the key, so another detail counts as a new report. It is entered before
    // the handlers run, so one that repeats the report does not recurse.
    if (!g_reported.insert(line).second)
        return;
    log(LogPriority::Warning, line);
    // A handler may end a watch.
    for (MissingAssetWatch* watch : std::vector(g_watches))
        if (std::ranges::find(g_watches, watch) != g_watches.end() && watch->m_handler)
            watch->m_handler(kind, name);
}

MissingAssetWatch::MissingAssetWatch(MissingAssetHandler handler) : m_handler(std::move(handler))
{
    g_watches.push_back(this);
    // Shared by all watches, so older ones hear repeats too.
    g_reported.clear();
}

MissingAssetWatch::~MissingAssetWatch()
{
    std::erase(g_watches, this);
}

} // namespace rt

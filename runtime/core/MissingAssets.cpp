#include "runtime/core/MissingAssets.h"

#include "runtime/core/Log.h"

#include <set>
#include <string>

namespace rt {
namespace {

MissingAssetHandler g_handler;
std::set<std::string> g_reported;

} // namespace

void reportMissingAsset(std::string_view kind, std::string_view name)
{
    const std::string line = "The " + std::string(kind) + " \"" + std::string(name) + "\" is missing or damaged";
    if (!g_reported.insert(line).second)
        return;
    log(LogPriority::Warning, line);
    if (g_handler)
        g_handler(kind, name);
}

void setMissingAssetHandler(MissingAssetHandler handler)
{
    g_handler = std::move(handler);
    g_reported.clear();
}

} // namespace rt

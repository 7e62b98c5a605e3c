#pragma once

#include <functional>
#include <string_view>

namespace rt {

using MissingAssetHandler = std::function<void(std::string_view kind, std::string_view name)>;

/// Says that the game asked for something that the pack lacks or holds damaged. The kind is a word such as "sprite",
/// "sound", "text" or "file". Each is logged and handed to the handler once.
void reportMissingAsset(std::string_view kind, std::string_view name);
/// Also forgets what has been reported. An empty handler leaves only the log line.
void setMissingAssetHandler(MissingAssetHandler handler);

} // namespace rt

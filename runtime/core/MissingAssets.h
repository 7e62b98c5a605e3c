#pragma once

#include <functional>
#include <string_view>

namespace rt {

using MissingAssetHandler = std::function<void(std::string_view kind, std::string_view name)>;

/// Says that the game asked for something that the pack lacks or holds damaged. The kind is a word such as "sprite",
/// "sound", "text", "table" or "file"; the detail, if any, says what is wrong with it in the log. Each is logged and
/// handed to every watch once.
void reportMissingAsset(std::string_view kind, std::string_view name, std::string_view detail = {});

/// Hands its handler every report made while it lives. Making one also forgets what has been reported, so that it
/// hears each report again.
class MissingAssetWatch {
public:
    explicit MissingAssetWatch(MissingAssetHandler handler);
    MissingAssetWatch(const MissingAssetWatch&) = delete;
    MissingAssetWatch& operator=(const MissingAssetWatch&) = delete;
    ~MissingAssetWatch();

private:
    friend void reportMissingAsset(std::string_view, std::string_view, std::string_view);

    MissingAssetHandler m_handler;
};

} // namespace rt

#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/resource/qnResourceData.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class TiXmlElement;

inline constexpr const char* WAV_EXTENSION = ".wav";

/// The registry of sprite, sound and font records by id, filled from resource XML files.
class qnResourceManager : public qnSingleton<qnResourceManager> {
public:
    /// Loads a file under the resource root; `preload` loads its textures and WAV sounds too.
    /// False when it cannot be read or parsed, or was asked for before.
    bool loadResourceFile(const std::string& path, bool preload);

    /// Null for an unknown id. The record lasts until a later file replaces it.
    const qnResourceSpriteDataFrame* getSpriteData(std::string_view id) const;

    /// An unknown id is reported as a missing asset, and gives a record of empty texts.
    const qnSoundData& getSoundData(std::string_view id) const;
    /// Null for an unknown id.
    const qnFontData* getFontData(std::string_view id) const;

private:
    struct IdHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <typename Record>
    using Registry = std::unordered_map<std::string, Record, IdHash, std::equal_to<>>;

    void loadFont(const TiXmlElement* element);
    void loadSound(const TiXmlElement* element, bool preload);
    void addSpriteData(std::unique_ptr<qnResourceSpriteDataFrame> record, bool preload);

    Registry<qnFontData> m_fonts;
    Registry<qnSoundData> m_sounds;
    Registry<std::unique_ptr<qnResourceSpriteDataFrame>> m_spriteData;
    std::set<std::string> m_loadedFiles;
    float m_fontScale = 1;
    const qnSoundData m_noSound{};
};

/*
 * Fills registries of font, sound and sprite records from resource XML files and answers lookups
 * by id. A load walks the root's direct children once and hands each to the font, sound or sprite
 * path, which stores the record and, when preloading, also loads its texture or WAV file. Records
 * are stored by assignment, so when two of a kind share an id the later one wins. The getters give
 * out pointers and references into the registries, not copies.
 */
#include "engine/resource/qnResourceManager.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/file/qnTinyXmlSystem.h"
#include "engine/resource/qnSpriteRecordReader.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnNumbers.h"
#include "runtime/Director.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/MissingAssets.h"

namespace {

using Xml = qnTinyXmlSystem;

constexpr std::string_view WAV_TYPE = "wav";

} // namespace

bool qnResourceManager::loadResourceFile(const std::string& path, bool preload)
{
    // The path is entered before the file is read, so one whose load failed is also remembered,
    // and asking for it again returns false without another try.
    if (!m_loadedFiles.insert(path).second) {
        qnLogger::log(LogLevel::Debug, "qnResourceManager::loadResourceFile load existing file so pass [" + path + "]");
        return false;
    }
    qnLogger::log(LogLevel::Debug, "qnResourceManager::loadResourceFile load [" + path + "]");

    Xml xml;
    const TiXmlElement* root =
        xml.loadFile(qnFile::getResourcePath(path), true) ? xml.getFirstChildElement("resource") : nullptr;
    // A file cut short may still be a document, of nothing but its declaration.
    if (!root) {
        rt::reportMissingAsset("file", path);
        return false;
    }

    const bool forTile = Xml::getBoolAttributeValue(root, "for_tile", false);
    qnLogger::log(LogLevel::Debug, "load resource group = " + Xml::getStringAttributeValue(root, "group"));
    // Textures are opened by their file names, so `texture` elements are passed over like unknown ones.
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const std::string_view kind = element->Value();
        if (kind == "font")
            loadFont(element);
        else if (kind == "sound")
            loadSound(element, preload);
        else if (auto record = readSpriteRecord(element, forTile))
            addSpriteData(std::move(record), preload);
    }
    return true;
}

void qnResourceManager::loadFont(const TiXmlElement* element)
{
    // The size is multiplied by the font scale as a float before it becomes an int, and a missing
    // size enters that product as -1.
    const qnFontData font{
        .id = Xml::getStringAttributeValue(element, "id"),
        .name = Xml::getStringAttributeValue(element, "name"),
        .size = truncateToInt(static_cast<float>(Xml::getIntAttributeValue(element, "size", -1)) * m_fontScale),
        .clone = Xml::getStringAttributeValue(element, "clone"),
        .scale = Xml::getVector2fAttributeValue(element, "scale", {1, 1}),
    };
    m_fonts[font.id] = font;
}

void qnResourceManager::loadSound(const TiXmlElement* element, bool preload)
{
    const qnSoundData sound{Xml::getStringAttributeValue(element, "id"), Xml::getStringAttributeValue(element, "name"),
                            Xml::getStringAttributeValue(element, "type", WAV_TYPE)};
    m_sounds[sound.id] = sound;
    // The record is already stored here, so other types can still be looked up. A sound without a
    // type counts as WAV and is preloaded.
    if (!preload || sound.type != WAV_TYPE)
        return;
    // The file name comes from the id, not from the name attribute: id "hit" gives "hit.wav".
    const std::string file = sound.id + WAV_EXTENSION;
    qnLogger::log(LogLevel::Info, "qnResourceManager::loadSound " + file);
    rt::director().audio().preload(file);
}

void qnResourceManager::addSpriteData(std::unique_ptr<qnResourceSpriteDataFrame> record, bool preload)
{
    // The id is copied first because the move leaves `record` null, and the texture load below
    // still needs it.
    const std::string id = record->id;
    m_spriteData[id] = std::move(record);
    if (preload)
        qnSpriteManager::loadSpriteTexture(id);
}

const qnResourceSpriteDataFrame* qnResourceManager::getSpriteData(std::string_view id) const
{
    const auto found = m_spriteData.find(id);
    return found != m_spriteData.end() ? found->second.get() : nullptr;
}

const qnFontData* qnResourceManager::getFontData(std::string_view id) const
{
    const auto found = m_fonts.find(id);
    // The address is that of the map's own element, which stays put when the map grows; a later
    // font with the same id overwrites it in place.
    return found != m_fonts.end() ? &found->second : nullptr;
}

const qnSoundData& qnResourceManager::getSoundData(std::string_view id) const
{
    if (const auto found = m_sounds.find(id); found != m_sounds.end())
        return found->second;
    // An empty id gets the empty record without a report.
    if (!id.empty())
        rt::reportMissingAsset("sound", id);
    return m_noSound;
}

/*
 * Answers requests by sprite id: it builds a sprite through a fresh builder, tests for a record,
 * and loads or drops textures. The two texture calls share TextureList, which walks from a record
 * down through its children and gathers all the file names before the first texture is touched.
 * Nothing is kept here between calls.
 */
#include "engine/sprite/qnSpriteManager.h"

#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnSpriteBuilder.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

#include <set>

namespace {

/// The texture files that a sprite id needs. Each record is looked at once, so one that contains itself does no harm.
class TextureList {
public:
    explicit TextureList(std::string_view id) { add(id); }

    std::set<std::string> files;

private:
    void add(std::string_view id)
    {
        const qnResourceSpriteDataFrame* record = qnResourceManager::getInstance()->getSpriteData(id);
        // The null test comes first, so that only real records enter the set. A child shared by
        // two parents is walked once.
        if (!record || !m_seen.insert(record).second)
            return;
        // The kind must match the record's real type, since the casts below are unchecked.
        switch (record->kind) {
        case SpriteKind::Plain:
            files.insert(static_cast<const qnResourceSpriteData*>(record)->textureName);
            break;
        case SpriteKind::Animation:
            for (const qnAniData& key : static_cast<const qnResourceAniSpriteData*>(record)->keys)
                add(key.spriteId);
            break;
        case SpriteKind::List:
            for (const qnSpriteListData& entry : static_cast<const qnResourceSpriteListData*>(record)->entries)
                add(entry.sprite);
            break;
        case SpriteKind::Frame:
            for (const qnSpriteData& entry : static_cast<const qnResourceSpriteFrameData*>(record)->entries)
                add(entry.id);
            break;
        }
    }

    std::set<const qnResourceSpriteDataFrame*> m_seen;
};

} // namespace

qnSprite* qnSpriteManager::makeResourceSprite(std::string_view id)
{
    return qnSpriteBuilder().make(id);
}

bool qnSpriteManager::hasSprite(std::string_view id)
{
    return qnResourceManager::getInstance()->getSpriteData(id) != nullptr;
}

void qnSpriteManager::loadSpriteTexture(std::string_view id)
{
    // Binding the loop to a member of the temporary keeps the whole list alive until the loop
    // ends.
    for (const std::string& file : TextureList(id).files)
        rt::director().textures().load(file);
}

void qnSpriteManager::clearSpriteTexture(std::string_view id)
{
    for (const std::string& file : TextureList(id).files)
        rt::director().textures().remove(file);
}

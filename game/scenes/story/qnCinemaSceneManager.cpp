/*
 * Turns a cut-scene file into a queue of scenes and plays them in order, each scene running its
 * steps side by side. initScene parses the whole file up front, startScene begins the first scene,
 * and update moves on whenever the current one is over. The manager owns the map of actors that
 * its scenes share, and endCinema must be called to take their sprites off the map.
 */
#include "game/scenes/story/qnCinemaSceneManager.h"

#include "engine/file/qnFile.h"
#include "engine/file/qnTinyXmlSystem.h"
#include "runtime/core/MissingAssets.h"

#include <algorithm>

// Visits steps by kind, not in the order of the file; within a kind the file's order holds.
void qnCinemaScene::forEachStep(const auto& visit)
{
    std::ranges::for_each(m_objects, visit);
    std::ranges::for_each(m_talks, visit);
    std::ranges::for_each(m_events, visit);
    std::ranges::for_each(m_moveMaps, visit);
}

void qnCinemaScene::parseData(const TiXmlElement& element, rt::Node& parent, qnCinemaActors& actors)
{
    for (const TiXmlElement* step = element.FirstChildElement(); step; step = step->NextSiblingElement()) {
        const std::string_view name = step->Value();
        if (name == "object")
            m_objects.emplace_back(actors).parseData(*step);
        else if (name == "talk")
            m_talks.emplace_back(parent).parseData(*step);
        else if (name == "event")
            m_events.emplace_back().parseData(*step);
        else if (name == "movemap")
            m_moveMaps.emplace_back().parseData(*step);
    }
}

void qnCinemaScene::startScene()
{
    forEachStep([](auto& step) { step.startScene(); });
}

void qnCinemaScene::update(float dt)
{
    // Worked out afresh on each update: one unfinished step makes it false. A scene with no steps
    // stays true and is over after its first update.
    m_ended = true;
    forEachStep([this, dt](auto& step) {
        step.update(dt);
        m_ended = m_ended && step.isEnd();
    });
}

void qnCinemaSceneManager::initScene(const std::string& file)
{
    qnTinyXmlSystem xml;
    const TiXmlElement* root =
        xml.loadFile(qnFile::getResourcePath(file), true) ? xml.getFirstChildElement("cinema") : nullptr;
    // A file cut short may still be a document, of nothing but its declaration.
    if (!root) {
        rt::reportMissingAsset("cut-scene", file);
        return;
    }
    for (const TiXmlElement* scene = root->FirstChildElement("scene"); scene;
         scene = scene->NextSiblingElement("scene"))
        m_scenes.emplace_back().parseData(*scene, m_parent, m_objectSpriteMap);
}

void qnCinemaSceneManager::startScene()
{
    m_index = 0;
    if (!isEnd())
        m_scenes.front().startScene();
}

void qnCinemaSceneManager::update(float dt)
{
    if (isEnd())
        return;
    m_scenes[m_index].update(dt);
    // The next scene starts in the same update but first runs in the following one. With three
    // scenes, the end of the last raises the index from 2 to 3, nothing is started, and isEnd
    // turns true.
    if (m_scenes[m_index].isEnd() && ++m_index < m_scenes.size())
        m_scenes[m_index].startScene();
}

void qnCinemaSceneManager::endCinema()
{
    for (const auto& [id, actor] : m_objectSpriteMap) {
        // The reference is empty if there was no battle map to make the sprite on, or if the
        // sprite has gone since.
        if (actor.sprite)
            actor.sprite->removeFromParent();
    }
    m_objectSpriteMap.clear();
}

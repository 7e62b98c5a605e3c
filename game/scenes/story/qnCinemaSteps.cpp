/*
 * Carries out the cut-scene steps that are not actors: a page of talk, an event and a pan of the
 * world map. Each is parsed, started with its scene and then asked every frame whether it is over.
 * A talk ends through the window's call to endTalk, the other two by time.
 */
#include "game/scenes/story/qnCinemaSteps.h"

#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/scenes/story/CinemaAttributes.h"
#include "game/ui/Texts.h"
#include "game/ui/ZOrder.h"
#include "game/ui/windows/qnLayerTalkWindow.h"

rt::WeakRef<qnWindowMap> g_windowForcinemaMoveMap;

namespace {

constexpr int NO_TALK_STEP = -1;
constexpr int TALK_VEIL_OPACITY = 127;
constexpr float TOWER_BOOM_SECONDS = 1;

} // namespace

void qnCinemaTalk::parseData(const TiXmlElement& element)
{
    m_portraitId = qnTinyXmlSystem::getStringAttributeValue(&element, "id");
    m_messageId = qnTinyXmlSystem::getStringAttributeValue(&element, "msg");
}

void qnCinemaTalk::startScene()
{
    auto* window = rt::make<qnLayerTalkWindow>();
    // The number is only a filler, since endTalk ignores it.
    window->setListener(this, NO_TALK_STEP);
    m_parent.addChild(window, ZOrder::TALK);
    window->createMessage(m_portraitId, getText(m_messageId), TalkMode::BottomLeft, false);
    window->setColor(rt::BLACK);
    window->setOpacity(TALK_VEIL_OPACITY);
}

void qnCinemaEvent::parseData(const TiXmlElement& element)
{
    m_type = qnTinyXmlSystem::getStringAttributeValue(&element, "type");
}

void qnCinemaEvent::startScene()
{
    // The timer keeps its initial -1, so an unknown type counts as over from the start.
    if (m_type != "tower_boom")
        return;
    if (qnDefaultObject* tower = qnBattle::getTower())
        tower->setMessage(qnMessage(UnitCommand::Dead));
    // Set even when there is no castle, so the scene lasts equally long either way.
    m_timeLeft = TOWER_BOOM_SECONDS;
}

void qnCinemaMoveMap::parseData(const TiXmlElement& element)
{
    m_from = limitCinemaPoint(qnTinyXmlSystem::getVector2fAttributeValue(&element, "from", {0, 0}));
    m_to = limitCinemaPoint(qnTinyXmlSystem::getVector2fAttributeValue(&element, "to", {0, 0}));
    m_time = readCinemaSeconds(element);
}

void qnCinemaMoveMap::update(float dt)
{
    if (m_ended)
        return;
    m_elapsed += dt;
    // With a time of 0 this is true on the first update, so the map goes straight to m_to and the
    // division below is not reached. Otherwise a pan from (0, 0) to (200, 100) in 2 seconds is at
    // (50, 25) after 0.5, and the last frame uses m_to itself and cannot overshoot.
    m_ended = m_elapsed >= m_time || !g_windowForcinemaMoveMap;
    if (g_windowForcinemaMoveMap)
        g_windowForcinemaMoveMap->centerMap(m_ended ? m_to : glm::mix(m_from, m_to, m_elapsed / m_time));
}

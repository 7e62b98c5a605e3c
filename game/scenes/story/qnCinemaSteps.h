#pragma once

#include "engine/ui/qnWindowMap.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"

#include <string>

class TiXmlElement;

/// The map that cut-scenes pan, for as long as it lives.
extern rt::WeakRef<qnWindowMap> g_windowForcinemaMoveMap;

/// The step of a cut-scene that shows one page of talk until the player dismisses it. While a popup is up, the page
/// waits for it to be answered.
class qnCinemaTalk : public qnLayerTalkWindowListener {
public:
    explicit qnCinemaTalk(rt::Node& parent) : m_parent(parent) {}

    void parseData(const TiXmlElement& element);
    void startScene();
    void update(float /*dt*/) {}
    bool isEnd() const { return m_ended; }
    void endTalk(int /*step*/) override { m_ended = true; }

private:
    rt::Node& m_parent;
    std::string m_portraitId;
    std::string m_messageId;
    bool m_ended = false;
};

/// The step that blows the castle up. Of any other type it ends at once.
class qnCinemaEvent {
public:
    void parseData(const TiXmlElement& element);
    void startScene();
    void update(float dt) { m_timeLeft -= dt; }
    bool isEnd() const { return m_timeLeft <= 0; }

private:
    std::string m_type;
    float m_timeLeft = -1; ///< Seconds.
};

/// The step that pans the world map. With no map it ends at once.
class qnCinemaMoveMap {
public:
    void parseData(const TiXmlElement& element);
    void startScene() {}
    void update(float dt);
    bool isEnd() const { return m_ended; }

private:
    rt::Vec2 m_from{};
    rt::Vec2 m_to{};
    float m_time = 0; ///< Seconds.
    float m_elapsed = 0;
    bool m_ended = false;
};

#include "game/scenes/tutorial/qnTutorial.h"

#include "game/data/save/qnSave.h"
#include "game/ui/Texts.h"
#include "game/ui/ZOrder.h"

#include <algorithm>

namespace {
constexpr const char* PORTRAIT = "effect_78";
}

bool qnTutorial::showTutorial(rt::Node* parent, int id, qnLayerTalkWindowListener* listener, bool force, bool popIn,
                              TalkMode placement)
{
    dropOrphans();
    if (!parent || (!force && qnSave::getInstance()->isCompleteTutorial(id)) ||
        std::ranges::count(m_queue, id, &Entry::id) > 0)
        return false;
    m_queue.push_back({id, parent, listener, popIn, placement});
    showTutorial();
    return true;
}

void qnTutorial::showTutorial()
{
    dropOrphans();
    if (m_queue.empty() || m_window)
        return;
    const Entry entry = m_queue.front();
    m_queue.pop_front();

    m_window = rt::make<qnLayerTalkWindow>();
    m_window->setListener(entry.listener, entry.id);
    m_window->setListenerForTutorial(this);
    entry.parent->addChild(m_window, ZOrder::TALK);
    m_window->createMessage(PORTRAIT, getText("tutorial_" + std::to_string(entry.id)), entry.placement, entry.popIn);

    qnSave::getInstance()->setCompleteTutorial(entry.id, true);
    qnSave::getInstance()->saveGame();
}

void qnTutorial::dropOrphans()
{
    std::erase_if(m_queue, [](const Entry& entry) { return !entry.parent; });
}

void qnTutorial::endTalkForTutorial()
{
    // Word of a window that went with its scene comes late, when the next may be open already.
    if (m_window && m_window->isEnded())
        m_window.reset();
    showTutorial();
}

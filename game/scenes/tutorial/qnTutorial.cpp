#include "game/scenes/tutorial/qnTutorial.h"

#include "game/data/save/qnSave.h"
#include "game/ui/Texts.h"
#include "game/ui/ZOrder.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr const char* PORTRAIT = "effect_78";

/// What the text of each lesson speaks of that is on screen while it is read. Its box leaves these in view.
/// The field and the float are not here: the one is everywhere, the other comes once the lesson has been read.
const std::vector<Sight> NAMED[] = {
    /* BattleWelcome */ {},
    /* AfterHelp */ {},
    /* AimDemonstration */ {},
    /* MagicButton */ {Sight::MagicButton, Sight::CastlePanel},
    /* BattleHint */ {Sight::HeroSkillButton, Sight::TroopButton, Sight::BattleItem},
    /* BattleBegins */ {Sight::CastlePanel},
    /* Warp */ {Sight::CastlePanel},
    /* FirstResult */ {Sight::HomeButton},
    // Beside the map button, the castle button is the other way on from home, and stays in view with it.
    /* HomeBase */ {Sight::EmptyPlot, Sight::WorldMapButton, Sight::CastleButton},
    /* BossAppears */ {Sight::Boss},
    /* BossAdvice */ {Sight::BossBar, Sight::MagicButton},
    /* AutoAttack */ {Sight::AutoAttackButton},
    /* CastleWindow */ {Sight::CastlePart, Sight::RepairButton, Sight::UpgradeButton},
    /* MainWeaponWindow */ {Sight::OuterUpgrade, Sight::MiddleUpgrade, Sight::UpgradeButton},
    /* Racing */ {Sight::HorseBoard},
    /* Fishing */ {},
    /* MiniRegion */ {Sight::MiniRegion},
    /* SecondResult */ {Sight::CastleButton},
    // The base holds the boss still while this is read, so the box need not wait for it to stop running.
    /* BossInvasion */ {Sight::Boss},
    /* WorldMap */ {Sight::DeepDungeon},
};
static_assert(std::size(NAMED) == Tutorial::WorldMap + 1, "a row for every lesson");

} // namespace

bool qnTutorial::showTutorial(rt::Node* parent, int id, qnLayerTalkWindowListener* listener, bool force, bool popIn)
{
    dropOrphans();
    if (!parent || (!force && qnSave::getInstance()->isCompleteTutorial(id)) ||
        std::ranges::count(m_queue, id, &Entry::id) > 0)
        return false;
    m_queue.push_back({id, parent, listener, popIn});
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
    if (entry.id >= 0 && entry.id < static_cast<int>(std::size(NAMED)))
        m_window->keepInView(NAMED[entry.id]);
    entry.parent->addChild(m_window, ZOrder::TALK);
    m_window->createMessage(PORTRAIT, getText("tutorial_" + std::to_string(entry.id)), TalkMode::Bottom, entry.popIn);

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

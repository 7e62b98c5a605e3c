/*
 * Runs the troop page: a grid of cards, a panel about the selected troop, and buttons to equip,
 * buy or upgrade it. Selecting a cell stores the troop in m_infoIndex, and the offer, the texts
 * and the button actions then work on that troop. updateOffer has to run before the panel text is
 * built, because the text reads the levels it sets. What the player owns is kept in the progress
 * data, while prices and strengths come from the weapon rows.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradePrisoner.h"

#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/Checked.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/NumberTexts.h"
#include "game/ui/Texts.h"

namespace {

/// Its number ends the id of the text that lists the troop's values.
enum TroopKind { Unknown, Raider, Barrier, Fighter };

// Indexed by troop number: 0 to 5 are Raider, 6 to 8 Barrier and 9 to 11 Fighter. Its size also
// decides in selectInventory which ids count as troops, so a new troop needs an entry here.
constexpr std::array TROOP_KINDS{Raider,  Raider,  Raider,  Raider,  Raider,  Raider,
                                 Barrier, Barrier, Barrier, Fighter, Fighter, Fighter};

const qnWeaponData& rowOf(int troop)
{
    return qnWeaponManager::getInstance()->getTroopWeaponData(troop);
}

} // namespace

void qnWindowUpgradePrisoner::initUpgradeWindows()
{
    std::vector<int> troops;
    for (const qnWeaponData& row : qnWeaponManager::getInstance()->getWeaponListHasEquipType(EquipType::Prisoner))
        troops.push_back(row.weapon_index);
    m_grid = rt::make<qnUpgradePrisonerInventory>();
    showBoard(*m_grid, *this);
    // The grid needs its troops before a cell is selected, because selectInventory looks up the
    // troop by its cell.
    m_grid->initInventory(std::move(troops));
    m_grid->selectCell(0);
}

void qnWindowUpgradePrisoner::selectInventory(rt::Node&, int cell)
{
    m_infoIndex = *m_grid->getId(cell);
    // The buttons of the previous troop go first. Otherwise initUpgradeInfo would put new ones on
    // top of them at every selection.
    removeButtons();
    if (isIndexOf(TROOP_KINDS, m_infoIndex)) {
        initUpgradeInfo(cell);
    } else {
        // An id without a kind leaves an empty panel, no price and no buttons.
        setExplanationWindow("");
        updateRequireAsset({});
    }
}

void qnWindowUpgradePrisoner::initUpgradeInfo(int cell)
{
    updateOffer();
    m_canEquip = isBought();

    std::string text = isBought() ? getLevelHeader() : getText("color_desc_show_level", m_currentLevel);
    // The name and description ids end in the cell number, while the values are found by
    // m_infoIndex, so those texts follow the order of the grid.
    text += "\n" + inBrackets(MarkupColor::TITLE, getText("name_prisoner_" + std::to_string(cell)));
    text += "\n" + describeLevels();
    if (const qnWeaponData& row = rowOf(m_infoIndex); row.isLockedCurrentProgress())
        text += "\n" + getOpenAtEpisodeString(row.open_episode, true);
    setExplanationWindow(text);

    updateUpgradeAsset();
    setDetailExplanation(getText("desc_prisoner_" + std::to_string(cell)));
    addButton(ButtonKind::Equip, getButtonPos(0, 2), m_canEquip);
    addButton(isBought() ? ButtonKind::Upgrade : ButtonKind::Buy, getButtonPos(1, 2), m_canUpgrade);
}

void qnWindowUpgradePrisoner::updateOffer()
{
    const qnWeaponData& row = rowOf(m_infoIndex);
    if (isBought()) {
        const int level = progress().getTroopLevel(m_infoIndex);
        const int maxLevel = row.price.max_upgrade_level;
        // The level is capped before one is added. With a maximum of 5, a stored level of 5 or 7
        // asks for the price of level 6, and a level of 3 for that of level 4.
        offerNextLevel(level, maxLevel, row.price.getUpgradeAsset(std::min(level, maxLevel) + 1));
    } else {
        // A troop not yet bought is described at level 1. NO_LEVEL makes describeLevels leave out
        // a comparison with a next level.
        m_currentLevel = 1;
        m_nextLevel = NO_LEVEL;
        offerPrice(row.price.getBuyAsset());
    }
    // The episode lock comes last and can withdraw the offer, but never grant one.
    m_canUpgrade = m_canUpgrade && !row.isLockedCurrentProgress();
}

bool qnWindowUpgradePrisoner::isBought() const
{
    return progress().isTroopOpened(m_infoIndex);
}

std::string qnWindowUpgradePrisoner::describeLevels() const
{
    const qnWeaponData& row = rowOf(m_infoIndex);
    const TroopKind kind = elementOr(TROOP_KINDS, m_infoIndex);
    const bool oneLevel = m_nextLevel == NO_LEVEL;
    // The value for m_nextLevel is worked out even when that is NO_LEVEL, and oneLevel then tells
    // formatLevels that there is one level to show.
    const auto shown = [&](auto getValue) {
        return formatLevels(truncateToInt(getValue(m_currentLevel)), truncateToInt(getValue(m_nextLevel)), oneLevel,
                            NO_DECIMALS);
    };
    const std::string damage = shown([&](int level) { return row.getDamage(level); });
    const std::string health = shown([&](int level) { return row.getHealth(level); });
    const int count = qnStringHelper::parseInt(row.param2);

    const auto text = [&](auto... values) {
        // The kind's number ends the id: a Fighter with a next level uses upgrade_prisoner_type_3,
        // one without uses max_upgrade_prisoner_type_3. The kind's own values come first, then the
        // prisoners required and the cooldown, and the texts depend on that order.
        return getText((oneLevel ? "max_upgrade_prisoner_type_" : "upgrade_prisoner_type_") + std::to_string(kind),
                       values..., row.require_prisoner, truncateToInt(row.cooltime));
    };
    if (kind == Raider)
        return text(damage, count);
    if (kind == Barrier)
        return text(health);
    return text(damage, health);
}

void qnWindowUpgradePrisoner::clickButton(int kind)
{
    qnUpgradePage::clickButton(kind);
    if (kind == ButtonKind::Upgrade)
        clickUpgrade();
    else if (kind == ButtonKind::Equip)
        clickEquip();
    else if (kind == ButtonKind::Buy)
        clickBuy();
}

void qnWindowUpgradePrisoner::clickUpgrade()
{
    // The offer is worked out again at the click, so it reflects the present state and not that of
    // when the panel was drawn.
    updateOffer();
    m_canUpgrade = m_canUpgrade && isBought();
    takeOffer(ButtonKind::Upgrade, [this] { progress().setTroopLevel(m_infoIndex, m_nextLevel); });
}

void qnWindowUpgradePrisoner::clickEquip()
{
    // A troop that is not owned is refused with a sound, and the equipped one stays.
    if (!isBought()) {
        playUiSound(UiSound::REFUSED);
        return;
    }
    progress().equippedTroop = m_infoIndex;
    commitChange(ButtonKind::Equip);
}

void qnWindowUpgradePrisoner::clickBuy()
{
    updateOffer();
    // For an owned troop updateOffer prepares the price of its next level, so a purchase must be
    // ruled out here.
    m_canUpgrade = m_canUpgrade && !isBought();
    takeOfferOpeningFields(ButtonKind::Buy, [this] { progress().openTroop(m_infoIndex); });
}

void qnWindowUpgradePrisoner::doRequireUpdateUpgradeWindow(int)
{
    // This selects the same cell again, which renews the panel.
    m_grid->updateInventory();
}

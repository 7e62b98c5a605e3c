/*
 * Builds one HUD button from its type and index, finds the weapon behind it and keeps its shade
 * and count up to date. The constructor looks up the weapon's row, makes the picture and the
 * weapon, and works out the area for hit tests. A tap goes through use, which branches by type,
 * while a dragged magic is handed out by getReadyDragMagic. Items are counted in the saved
 * progress, and the other types by what the player can afford.
 */
#include "game/scenes/hud/qnGameSkillButton.h"

#include "engine/util/qnNumbers.h"
#include "game/battle/stage/BattleItems.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/scenes/hud/Loadout.h"
#include "game/scenes/hud/qnGameUiUseDragSkill.h"
#include "game/ui/Digits.h"
#include "game/ui/Sounds.h"

namespace {

/// The two rows of buttons. Points are in the button's picture.
struct ButtonRow {
    float scale;
    rt::Vec2 size;
    rt::Vec2 countPos;
    rt::Vec2 resetEffectPos;
};

constexpr ButtonRow ITEM_ROW{0.88f, {105, 123}, {94, 99}, {52, 44}};
constexpr float ITEM_LEFT = 61;
// The step shrinks with the pictures: 109 * 0.88 is 95.92, so item 2 begins at 61 + 191.84 =
// 252.84 before the UI scale.
constexpr float ITEM_STEP = 109 * ITEM_ROW.scale;
constexpr ButtonRow SKILL_ROW{1, {135, 158}, {120, 29}, {67, 87}};
// Slots 0 to 2 belong to the items, so this point lies off the left edge. Slot 3 begins at -39 + 3
// * 169 = 468 before the UI scale, and slot 4 at 637.
constexpr rt::Vec2 SKILL_ORIGIN{-39, 159}; ///< Where slot 0 would be.
constexpr float SKILL_STEP = 169;

constexpr const char* EMPTY_BUTTON = "uigame/guifbutton_0";
constexpr qnColorF SHADE_COLOR{0, 0, 0, 0.5f};
constexpr int COUNT_Z = 2;
constexpr int SHADE_Z = 10;
constexpr int COUNT_WIDTH = 82;

constexpr float SHORT_COOLTIME = 0.3f; ///< Seconds. Too short to sweep: the shade blinks.
constexpr rt::Vec2 DIRECT_MAGIC_REACH{480, 0};

// Whole uses only: 95 held at a cost of 30 gives 3. A cost of zero or less gives 0, not an endless
// supply, and a negative holding also gives 0.
int getAffordableUses(float held, int cost)
{
    return cost > 0 ? std::max(0, truncateToInt(static_cast<double>(held) / cost)) : 0;
}

// Returns the part of the button to darken, from 0 to 1 as the remaining time goes from none to
// the whole cool-down: 2 seconds left of 8 give 0.25.
float getShadeShare(const qnWeapon& weapon)
{
    const float whole = weapon.getCooltime();
    const float remain = weapon.getRemainCooltime();
    if (whole >= SHORT_COOLTIME)
        return remain / whole;
    // A short cool-down is either fully shaded or clear. With click_continue the shade covers only
    // the first half: for 0.2 seconds it lifts once 0.1 remain. A cool-down of zero also ends
    // here, which keeps it out of the division above.
    return remain > (weapon.getWeaponData().click_continue ? whole / 2 : 0) ? 1 : 0;
}

} // namespace

rt::Vec2 qnGameSkillButton::getItemPos(int itemIndex)
{
    return rt::Vec2(g_safeAreaOrigin.x, windowSize().y) +
           rt::Vec2(ITEM_LEFT + ITEM_STEP * static_cast<float>(itemIndex), -1) * uiScale();
}

rt::Vec2 qnGameSkillButton::getSkillPos(int slot)
{
    return rt::Vec2(g_safeAreaOrigin.x, 0) +
           (SKILL_ORIGIN + rt::Vec2(SKILL_STEP * static_cast<float>(slot), 0)) * uiScale();
}

Sight qnGameSkillButton::getSight(Type type)
{
    switch (type) {
    case Type::Item:
        return Sight::BattleItem;
    case Type::Troop:
        return Sight::TroopButton;
    case Type::Magic:
        return Sight::MagicButton;
    case Type::HeroSkill:
        break;
    }
    return Sight::HeroSkillButton;
}

qnGameSkillButton::qnGameSkillButton(rt::Node& hud, int slot, qnGameSkillButtonData data) : m_data(data)
{
    const std::optional<qnWeaponData> row = getRow();
    // With no row the button still gets a picture and an area, but m_weapon stays null. The
    // methods that run each frame check for that.
    makeInventoryButton(row ? row->icon_id : EMPTY_BUTTON);
    if (row) {
        const bool isMagic = data.type == Type::Magic;
        m_weapon = makeWeapon(*row);
        m_weapon->setUseCooltime(!isMagic);
        m_directMagic = isMagic && progress().equippedMagic == Magic::Ultimate;
    }

    const ButtonRow& layout = isItem() ? ITEM_ROW : SKILL_ROW;
    const float scale = layout.scale * uiScale();
    const rt::Vec2 topLeft = isItem() ? getItemPos(data.index) : getSkillPos(slot);
    // y grows upwards, so the rectangle's origin is the top-left corner lowered by the scaled
    // height. For an item that is 123 * 0.88 = 108.24 before the UI scale.
    m_area = {topLeft - rt::Vec2(0, layout.size.y * scale), layout.size * scale};
    place(hud, m_sprite.get(), {.at = topLeft, .scale = scale, .z = ZOrder::MENU});
    markSight(m_sprite.get(), getSight(data.type));
}

std::optional<qnWeaponData> qnGameSkillButton::getRow() const
{
    switch (m_data.type) {
    case Type::Item:
        return qnWeaponManager::getInstance()->getWeaponData("item_" + std::to_string(getItemId()));
    case Type::Troop:
        return getTroopRow();
    case Type::Magic:
        return getMagicRow();
    case Type::HeroSkill:
        return getHeroSkillRow();
    }
    return std::nullopt;
}

void qnGameSkillButton::makeInventoryButton(const std::string& iconId)
{
    m_sprite = makeSprite(iconId);

    // The shade is a second copy of the icon in half-transparent black, so it follows the icon's
    // outline and not a plain box.
    qnSprite* silhouette = makeSprite(iconId);
    silhouette->setColor(SHADE_COLOR);
    m_shade = place(*m_sprite, rt::make<rt::ProgressTimer>(silhouette, rt::ProgressTimer::Type::Radial),
                    {.anchor = rt::ANCHOR_BOTTOM_LEFT, .z = SHADE_Z});
    m_shade->setReverseDirection(true);

    m_countLabel =
        addDigits(*m_sprite, Digits::COUNT, "",
                  {.at = (isItem() ? ITEM_ROW : SKILL_ROW).countPos, .anchor = rt::ANCHOR_RIGHT, .z = COUNT_Z});
}

int qnGameSkillButton::getItemId() const
{
    // Read from the progress on each call, so the button follows a change in the equipped items
    // without a copy of its own.
    return progress().battleItems[m_data.index].id;
}

int qnGameSkillButton::getUseCount() const
{
    if (isItem())
        return progress().getItemCount(getItemId());
    // Types other than items need a weapon here. updateInventoryInfo checks for one before it
    // asks.
    const qnWeaponData& row = m_weapon->getWeaponData();
    if (m_data.type == Type::Troop)
        return getAffordableUses(static_cast<float>(qnSave::getInstance()->getAsset(Resource::Prisoner)),
                                 row.require_prisoner);
    return getAffordableUses(progress().castleMana, row.require_mana);
}

qnWeapon* qnGameSkillButton::getReadyDragMagic() const
{
    return m_data.type == Type::Magic && !m_directMagic && isReady() ? m_weapon.get() : nullptr;
}

void qnGameSkillButton::use()
{
    if (isItem()) {
        selectItem();
    } else if (isReady() && m_directMagic) {
        // A magic that is aimed by dragging matches no branch, so a tap on it does nothing.
        fireDirectMagic();
    } else if (isReady() && m_data.type != Type::Magic) {
        m_weapon->selectWeapon(m_data.index);
        if (m_data.type == Type::Troop)
            playUiSound(m_weapon->getWeaponData().use_sound);
    }
}

void qnGameSkillButton::selectItem()
{
    // An item that is cooling down or used up answers with the refusal sound, and nothing is
    // spent.
    if (!m_weapon->isCanFire(false, true) || getUseCount() <= 0) {
        playUiSound(UiSound::REFUSED);
        return;
    }
    m_weapon->useCooltime();
    progress().addItem(getItemId(), -1);
    useInventoryItem(getItemId());
}

void qnGameSkillButton::fireDirectMagic()
{
    // With no castle there is no point to strike from, so nothing is cast.
    if (const qnDefaultObject* tower = qnBattle::getTower())
        castMagic(*m_weapon, tower->getPos() + DIRECT_MAGIC_REACH);
}

void qnGameSkillButton::updateCooltime(float dt)
{
    if (!m_weapon)
        return;
    m_weapon->update(dt);
    const bool usable = isItem() ? getUseCount() > 0 : m_weapon->isCanFire(true, false);
    // A button that cannot be used now is shaded whole, however little of its cool-down is left.
    setShare(*m_shade, usable ? getShadeShare(*m_weapon) : 1);
}

void qnGameSkillButton::updateInventoryInfo()
{
    // An empty button keeps its blank label instead of showing 0.
    if (m_weapon)
        setFittedDigits(*m_countLabel, Digits::COUNT, std::to_string(getUseCount()), COUNT_WIDTH);
}

void qnGameSkillButton::resetCooltime()
{
    if (!m_weapon)
        return;
    m_weapon->resetCooltime();
    addEffect(*m_sprite, "effect_65", {.at = (isItem() ? ITEM_ROW : SKILL_ROW).resetEffectPos, .z = SHADE_Z})
        ->setSelfRemoveWhenEndAnimation(true);
}

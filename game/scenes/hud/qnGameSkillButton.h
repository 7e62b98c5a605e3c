#pragma once

#include "game/battle/weapons/qnWeapon.h"
#include "game/data/ids/LessonSights.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"

#include <memory>
#include <optional>

class qnSprite;

/// What a button of the HUD stands for.
struct qnGameSkillButtonData {
    enum class Type { Item, Troop, Magic, HeroSkill };

    Type type;
    int index = 0; ///< Which item, troop slot or magic slot.
};

/// A button of the HUD with its weapon, its cool-down shade and the number of uses left. The HUD hit-tests it.
class qnGameSkillButton {
public:
    using Type = qnGameSkillButtonData::Type;

    static constexpr int MAGIC_SLOT = 3;

    // Top-left corners in the window.
    static rt::Vec2 getItemPos(int itemIndex);
    static rt::Vec2 getSkillPos(int slot);

    /// Adds its picture to the HUD. With nothing equipped it has no weapon, and does nothing.
    qnGameSkillButton(rt::Node& hud, int slot, qnGameSkillButtonData data);

    bool contains(rt::Vec2 point) const { return m_area.contains(point); }
    /// The weapon of a magic that is aimed by dragging and can be cast now; else null.
    qnWeapon* getReadyDragMagic() const;
    /// What a tap does.
    void use();

    void updateCooltime(float dt);
    void updateInventoryInfo();
    void resetCooltime();

private:
    /// What the lessons call it.
    static Sight getSight(Type type);
    std::optional<qnWeaponData> getRow() const;
    void makeInventoryButton(const std::string& iconId);
    bool isItem() const { return m_data.type == Type::Item; }
    int getItemId() const;
    int getUseCount() const;
    bool isReady() const { return m_weapon && m_weapon->isCanFire(true, true); }
    void selectItem();
    void fireDirectMagic();

    qnGameSkillButtonData m_data;
    rt::Rect m_area;
    bool m_directMagic = false; ///< It strikes ahead of the castle, with no drag.
    std::unique_ptr<qnWeapon> m_weapon;
    rt::Ref<qnSprite> m_sprite;
    rt::Ref<rt::ProgressTimer> m_shade;
    rt::Ref<rt::AtlasLabel> m_countLabel;
};

#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/tables/battle/qnWeaponData.h"

class qnTableRow;

/// The weapon table: everything that the player can equip or fire.
class qnWeaponManager : public qnSingleton<qnWeaponManager> {
public:
    void init();

    /// An unknown id gives a row of defaults.
    const qnWeaponData& getWeaponData(std::string_view id) const { return findRow(m_rows, id); }
    const qnWeaponData& getMagicWeaponData(int magic) const;
    const qnWeaponData& getTroopWeaponData(int troop) const;
    /// Ordered by order_index, then by id.
    std::vector<qnWeaponData> getWeaponListHasEquipType(EquipType type) const;
    /// Whether the table was found whole. The last row of one cut short may be cut too.
    bool isWhole() const { return m_whole; }

private:
    void paraseData(const qnTableRow& row);

    RowMap<qnWeaponData> m_rows;
    bool m_whole = false;
};

#pragma once

/// The slots of a resource record.
namespace Resource {
enum : int { None = -1, Gold, Prisoner, Lifestone, Stone, Count };
}

/// The currency of a shop item that is paid by watching an ad; every other currency is a Resource.
inline constexpr int CURRENCY_AD = 1000;

/// The consumables of a battle, as the progress record counts them.
namespace BattleItem {
enum : int { Heal, Power, Cooltime, Count };
}

/*
 * Stores each amount as a word encoded with the constants of its own slot. Arithmetic goes through
 * getValue and setValue, which decode and encode again, while init and the two save conversions
 * work on the words directly. Those conversions must alternate: two in the same direction would
 * encode or decode twice.
 */
#include "game/data/save/qnGameResourceData.h"

#include "game/data/Checked.h"
#include "game/data/Saturate.h"
#include "game/data/reader/Words.h"

namespace {

using SlotTable = std::array<std::uint32_t, qnGameResourceData::SLOT_COUNT>;

constexpr SlotTable ASSET_XOR_SEED{0x5A17C3E9, 0x3C6E91B5, 0x71D40F2B, 0x2B98E647,
                                   0x64F1A85D, 0x1E3B7D93, 0x48C5526F, 0x7D0AB4C1};
constexpr SlotTable ASSET_CHECK_VALUE_1{0x0139AF57, 0x02C7315D, 0x035B8E21, 0x04E2D49B,
                                        0x0576F013, 0x068D2BC5, 0x071E6A89, 0x08A4973F};
constexpr SlotTable ASSET_CHECK_VALUE_2{0x13579BDF, 0x2468ACE1, 0x369D147B, 0x48C159D3,
                                        0x5AF05A37, 0x6C28E4A9, 0x7E5C3A17, 0x0F1E2D3B};

// Indexed by the Resource value, so the order must follow the enum.
constexpr std::array<const char*, Resource::Count> RESOURCE_WORDS{"gold", "prisoner", "lifestone", "stone"};

std::uint32_t scramble(std::size_t slot, std::uint32_t plain)
{
    // Unsigned arithmetic wraps, so each step can be undone and every int survives, negative ones
    // too. In slot 0, an amount of 0 is stored as 0x6E86089D.
    return ((plain + ASSET_CHECK_VALUE_1[slot]) ^ ASSET_XOR_SEED[slot]) + ASSET_CHECK_VALUE_2[slot];
}

std::uint32_t unscramble(std::size_t slot, std::uint32_t stored)
{
    // The steps of scramble undone in reverse order; a change to one needs the same change here.
    return ((stored - ASSET_CHECK_VALUE_2[slot]) ^ ASSET_XOR_SEED[slot]) - ASSET_CHECK_VALUE_1[slot];
}

} // namespace

// The default constructor runs first and encodes a 0 in every slot, so those not set below are
// valid as well.
qnGameResourceData::qnGameResourceData(int gold, int prisoners, int lifestones, int stones) : qnGameResourceData()
{
    setValue(Resource::Gold, gold);
    setValue(Resource::Prisoner, prisoners);
    setValue(Resource::Lifestone, lifestones);
    setValue(Resource::Stone, stones);
}

void qnGameResourceData::init()
{
    m_slots = {};
    // The zeros above are plain values and must be encoded before getValue can read them.
    toValueAfterLoad();
}

int qnGameResourceData::getValue(int slot) const
{
    const auto index = static_cast<std::size_t>(slot);
    return isIndexOf(m_slots, slot) ? static_cast<int>(unscramble(index, m_slots[index])) : 0;
}

void qnGameResourceData::setValue(int slot, int value)
{
    const auto index = static_cast<std::size_t>(slot);
    if (isIndexOf(m_slots, slot))
        m_slots[index] = scramble(index, static_cast<std::uint32_t>(value));
}

void qnGameResourceData::addValue(int slot, int amount)
{
    setValue(slot, saturatedAdd(getValue(slot), amount));
}

qnGameResourceData qnGameResourceData::operator-(const qnGameResourceData& other) const
{
    qnGameResourceData difference;
    // The result may be negative: 3 minus 5 gives -2.
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        difference.setValue(slot, saturatedSubtract(getValue(slot), other.getValue(slot)));
    return difference;
}

qnGameResourceData& qnGameResourceData::operator*=(float factor)
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        setValue(slot, truncateToInt(static_cast<float>(getValue(slot)) * factor));
    return *this;
}

void qnGameResourceData::toValueForSave()
{
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        m_slots[slot] = unscramble(slot, m_slots[slot]);
}

void qnGameResourceData::toValueAfterLoad()
{
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        m_slots[slot] = scramble(slot, m_slots[slot]);
}

int getGameResourceType(std::string_view name)
{
    // RESOURCE_WORDS has no entry for "ad", so it is matched before the table is searched.
    return name == "ad" ? CURRENCY_AD : enumOfWord<int>(RESOURCE_WORDS, name, Resource::None);
}

std::string_view getGameResourceName(int resource)
{
    return elementOr(RESOURCE_WORDS, resource, "");
}

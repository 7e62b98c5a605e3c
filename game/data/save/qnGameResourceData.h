#pragma once

#include "game/data/ids/Resources.h"

#include <array>
#include <cstdint>
#include <string_view>

/// An amount of each Resource: a purse, a price or a reward. The values are scrambled in memory, so that a memory
/// editor cannot search for them. Sums stop at the ends of int's range; a slot that does not exist reads 0.
class qnGameResourceData {
public:
    static constexpr int SLOT_COUNT = 8;

    qnGameResourceData() { init(); }
    explicit qnGameResourceData(int gold, int prisoners = 0, int lifestones = 0, int stones = 0);

    /// Sets every slot to 0.
    void init();

    int getValue(int slot) const;
    void setValue(int slot, int value);
    void addValue(int slot, int amount);

    qnGameResourceData operator-(const qnGameResourceData& other) const;
    /// Truncates toward zero.
    qnGameResourceData& operator*=(float factor);
    bool operator==(const qnGameResourceData&) const = default;

    // Save files hold plain values. Between these two calls the record is only good for copying its bytes.
    void toValueForSave();
    void toValueAfterLoad();

private:
    std::array<std::uint32_t, SLOT_COUNT> m_slots;
};

/// The Resource of a word of the tables, CURRENCY_AD for "ad", and Resource::None for any other.
int getGameResourceType(std::string_view name);
/// The word of a Resource.
std::string_view getGameResourceName(int resource);

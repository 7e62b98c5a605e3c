/*
 * Loads the effect table into rows keyed by id, turning each row's blend word into a pair of blend
 * factors.
 */
#include "game/data/tables/battle/qnEffectManager.h"

#include "game/data/reader/qnTableFile.h"

namespace {

rt::BlendFunc blendOfWord(std::string_view word)
{
    using enum rt::BlendFactor;
    if (word == "linear_dodge")
        return {One, One};
    if (word == "multiply")
        return {DstColor, OneMinusSrcAlpha};
    if (word == "screen")
        return {OneMinusDstColor, One};
    // Any other word ends here, which differs from the SrcAlpha default of an effect without a
    // row.
    return {One, OneMinusSrcAlpha};
}

} // namespace

void qnEffectManager::init()
{
    m_rows.clear();
    qnTableFile file("effect");
    while (const auto next = file.nextRow()) {
        const qnTableRow& row = *next;
        m_rows.emplace(row["id"].text(), qnEffectData{blendOfWord(row["effect"].text()), row["size"].percent()});
    }
}

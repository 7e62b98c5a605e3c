#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "runtime/render/Material.h"

/// How an effect's sprite is drawn. The defaults are those of an effect that the table lacks.
struct qnEffectData {
    rt::BlendFunc blend{rt::BlendFactor::SrcAlpha, rt::BlendFactor::OneMinusSrcAlpha};
    float scale = 1;
};

/// The effect table.
class qnEffectManager : public qnSingleton<qnEffectManager> {
public:
    void init();

    const qnEffectData& getEffectData(std::string_view name) const { return findRow(m_rows, name); }

private:
    RowMap<qnEffectData> m_rows;
};

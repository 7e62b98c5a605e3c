#pragma once

#include "game/battle/ai/qnAiBase.h"

/// What a word of the ai_type column stands for.
struct qnAiKind {
    std::string_view name;
    std::unique_ptr<qnAiBase> (*make)();
    bool invulnerable = false;  ///< Hits do the unit no harm.
    bool flippedSprite = false; ///< The unit never turns round.
};

/// Null for an unknown word.
const qnAiKind* findAiKind(std::string_view aiType);

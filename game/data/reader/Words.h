#pragma once

#include <algorithm>
#include <string_view>

/// The enumerator at the position that a word has in a list, which is in the order of the enumeration.
template <class Enum, class Words>
Enum enumOfWord(const Words& words, std::string_view word, Enum unknown)
{
    const auto found = std::find(std::begin(words), std::end(words), word);
    return found == std::end(words) ? unknown : static_cast<Enum>(found - std::begin(words));
}

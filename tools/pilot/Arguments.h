#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <vector>

namespace pilot {

/// The words after a command's name. A word that is not what is asked for throws a Failure.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    std::size_t count() const { return m_words.size(); }
    const std::string& word(std::size_t index) const { return m_words.at(index); }
    int integer(std::size_t index) const;
    double number(std::size_t index) const;
    /// A number that is not negative.
    double amount(std::size_t index) const;
    /// This word and the next.
    rt::Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }

private:
    std::vector<std::string> m_words;
};

} // namespace pilot

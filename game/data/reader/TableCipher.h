#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The key of the packaged tables: the build setting STONEWHEEL_TABLE_KEY.
inline constexpr std::string_view TABLE_KEY = STONEWHEEL_TABLE_KEY;

/// The packaged file of a table such as "weapon", relative to the resource root.
inline std::string getTableAssetName(std::string_view table)
{
    return "game_data/rq7 - " + std::string(table) + ".csvz";
}

/// Deciphers a text in place up to its first zero byte, and returns that length. The same call enciphers.
/// A text shorter than the key stays plain, and so does a byte equal to its key byte, which would become zero.
inline std::size_t decryptLine(std::string_view key, std::string& text)
{
    const std::size_t length = std::char_traits<char>::length(text.c_str());
    if (key.empty() || length < key.size())
        return length;
    for (std::size_t i = 0; i < length; ++i) {
        const char keyByte = key[i % key.size()];
        if (text[i] != keyByte)
            text[i] = static_cast<char>(text[i] ^ keyByte);
    }
    return length;
}

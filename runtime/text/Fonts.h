#pragma once

#include "runtime/render/Image.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace rt {

/// Takes the first character off a UTF-8 text that is not empty. Broken bytes give U+FFFD.
char32_t takeCharacter(std::string_view& text);

/// A TrueType face. Its measures are for a size of 1 and do not depend on how large it is drawn.
class Font {
public:
    /// Null when the bytes are no font.
    static std::unique_ptr<Font> open(std::string bytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float advance(char32_t character);
    float ascent() const { return m_ascent; }
    float lineHeight() const { return m_lineHeight; }

    struct Raster {
        Image coverage;   ///< In the alpha channel.
        int baseline = 0; ///< Rows from the top.
    };
    /// With an outline the picture is that many pixels larger on every side.
    Raster render(const std::string& text, float pixelSize, int outline);

private:
    explicit Font(std::string bytes);

    std::string m_bytes;
    _TTF_Font* m_measuring = nullptr;
    _TTF_Font* m_drawing = nullptr;
    float m_ascent = 0;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, float> m_advances;
};

/// Holds each font file once.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The file that stands for the system's font, which a text with no font of its own uses.
    void setDefaultFont(std::string file) { m_default = std::move(file); }
    /// Null, and reported, when the file is missing or damaged.
    Font* get(const std::string& file);
    /// Holds a font that is no file of the pack, such as one of the system's, so that texts can name it. A font that
    /// is held already under the name is kept. Null when the bytes are no font, which is reported to nobody.
    Font* add(const std::string& name, std::string bytes);

private:
    std::string m_default;
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
};

} // namespace rt

#pragma once

#include "runtime/render/Image.h"

#include <functional>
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

    /// Whether it has each of the letters, and draws it with some ink: a file cut short may open and draw nothing.
    bool draws(std::string_view letters);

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
    /// Letters that every font must draw, a few of each script that the texts are written in. A font that cannot
    /// counts as damaged.
    void setSampleLetters(std::string letters) { m_sampleLetters = std::move(letters); }
    /// A font that is no file of the pack, such as the system's copy of the pack's, in which a text is drawn whose own
    /// font is missing or damaged, so that it still reads. The bytes are loaded when first needed, and then held as
    /// add() holds them.
    void setStandIn(std::string name, std::function<std::optional<std::string>()> load);

    /// Reported when the file is missing or damaged, and then the stand-in, or null where there is none.
    Font* get(const std::string& file);
    /// Holds a font that is no file of the pack, such as one of the system's, so that texts can name it. A font that
    /// is held already under the name is kept. Null when the bytes are no font, which is reported to nobody.
    Font* add(const std::string& name, std::string bytes);

private:
    /// Null when the bytes are no font, or one that cannot draw the sample letters.
    std::unique_ptr<Font> open(std::string bytes) const;
    Font* standIn();

    std::string m_default;
    std::string m_sampleLetters;
    std::string m_standIn;
    std::function<std::optional<std::string>()> m_loadStandIn;
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
};

} // namespace rt

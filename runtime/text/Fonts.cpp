#include "runtime/text/Fonts.h"

#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace rt {
namespace {

/// So large that measures in whole pixels are as good as exact.
constexpr int MEASURING_SIZE = 1000;
/// The library takes whole sizes only; a low resolution makes its unit a fraction of a pixel.
constexpr int STEPS_PER_PIXEL = 8;
// Comes to 9 dots an inch. A size unit is 1/72 inch, so 8 units make one pixel, and 16 pixels are
// asked for as size 128.
constexpr unsigned DRAWING_DPI = 72 / STEPS_PER_PIXEL;
/// Large enough that every letter has ink, small enough that trying one costs little.
constexpr float SAMPLE_PIXEL_SIZE = 16;

} // namespace

// Both faces read m_bytes in place rather than from a copy, so the string must stay unchanged
// until they are closed. A face that fails to open is left null for open() to find.
Font::Font(std::string bytes) : m_bytes(std::move(bytes))
{
    const auto openFace = [this] {
        return TTF_OpenFontRW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), SDL_TRUE,
                              MEASURING_SIZE);
    };
    m_measuring = openFace();
    m_drawing = openFace();
}

std::unique_ptr<Font> Font::open(std::string bytes)
{
    std::unique_ptr<Font> font(new Font(std::move(bytes)));
    if (!font->m_measuring || !font->m_drawing)
        return nullptr;

    // Hinting that leaves the widths alone keeps every size true to the one layout.
    TTF_SetFontHinting(font->m_measuring, TTF_HINTING_NONE);
    TTF_SetFontHinting(font->m_drawing, TTF_HINTING_LIGHT_SUBPIXEL);
    // The gap between lines is split evenly above and below the letters. With an ascent of 800, a
    // height of 1000 and a line skip of 1200, the line height is 1.2 and the ascent (1600 + 200) /
    // 2000 = 0.9.
    const int letterHeight = TTF_FontHeight(font->m_measuring);
    const int lineHeight = std::max(letterHeight, TTF_FontLineSkip(font->m_measuring));
    font->m_lineHeight = static_cast<float>(lineHeight) / MEASURING_SIZE;
    font->m_ascent =
        static_cast<float>(2 * TTF_FontAscent(font->m_measuring) + lineHeight - letterHeight) / (2 * MEASURING_SIZE);
    return font;
}

// The bytes are a member, so they are released after this body has closed the faces that read
// them.
Font::~Font()
{
    TTF_CloseFont(m_measuring);
    TTF_CloseFont(m_drawing);
}

// Each character is cut out by comparing the text before and after takeCharacter(), then rendered
// alone. An empty text passes; a space has no ink, so it fails the font.
bool Font::draws(std::string_view letters)
{
    while (!letters.empty()) {
        const std::string_view rest = letters;
        if (!TTF_GlyphIsProvided32(m_drawing, takeCharacter(letters)))
            return false;
        const Raster raster = render(std::string(rest.substr(0, rest.size() - letters.size())), SAMPLE_PIXEL_SIZE, 0);
        if (std::ranges::none_of(raster.coverage.pixels, [](Color pixel) { return pixel.a > 0; }))
            return false;
    }
    return true;
}

// Looked up once for each character and then kept. An advance of 500 pixels at the measuring size
// is stored as 0.5, which at size 24 makes 12. If the lookup sets nothing, the advance is 0.
float Font::advance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(m_measuring, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
    }
    return entry->second;
}

Font::Raster Font::render(const std::string& text, float pixelSize, int outline)
{
    // Rounds to the nearest eighth of a pixel and to one pixel at least: 12.3 pixels become 98
    // steps, which is 12.25.
    const int steps = std::max(STEPS_PER_PIXEL, static_cast<int>(std::lround(pixelSize * STEPS_PER_PIXEL)));
    // The face keeps the outline of the previous call. It is cleared so that ascent and tops are
    // measured for the bare letters; the new outline is added once, in the returned baseline.
    TTF_SetFontOutline(m_drawing, 0);
    TTF_SetFontSizeDPI(m_drawing, steps, DRAWING_DPI, DRAWING_DPI);

    // A glyph that is taller than the face's ascent pushes the baseline down.
    int baseline = TTF_FontAscent(m_drawing);
    for (std::string_view rest = text; !rest.empty();) {
        int top = 0;
        TTF_GlyphMetrics32(m_drawing, takeCharacter(rest), nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }

    TTF_SetFontOutline(m_drawing, outline);
    const Surface surface(TTF_RenderUTF8_Blended(m_drawing, text.c_str(), {WHITE.r, WHITE.g, WHITE.b, WHITE.a}));
    return {imageOf(surface), baseline + outline};
}

char32_t takeCharacter(std::string_view& text)
{
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none is ASCII, one is a continuation
    // byte out of place. For C3 A9 the length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 is
    // U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character. At least the
        // lead byte has been taken, so callers' loops still end.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return REPLACEMENT;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

Fonts::Fonts()
{
    TTF_Init();
}

Fonts::~Fonts()
{
    // The faces must be closed while the library is still running; left to the members' own
    // destruction, they would be closed after TTF_Quit().
    m_fonts.clear();
    TTF_Quit();
}

Font* Fonts::get(const std::string& file)
{
    const Files& files = director().files();
    const std::string name = files.shortName(file.empty() ? m_default : file);
    const auto [entry, isNew] = m_fonts.try_emplace(name);
    if (isNew) {
        if (auto bytes = files.read(name))
            entry->second = open(std::move(*bytes));
        if (!entry->second)
            reportMissingAsset("font", name);
    }
    return entry->second ? entry->second.get() : standIn();
}

Font* Fonts::add(const std::string& name, std::string bytes)
{
    std::unique_ptr<Font>& font = m_fonts[director().files().shortName(name)];
    if (!font)
        font = open(std::move(bytes));
    return font.get();
}

void Fonts::setStandIn(std::string name, std::function<std::optional<std::string>()> load)
{
    m_standIn = std::move(name);
    m_loadStandIn = std::move(load);
}

std::unique_ptr<Font> Fonts::open(std::string bytes) const
{
    std::unique_ptr<Font> font = Font::open(std::move(bytes));
    return font && font->draws(m_sampleLetters) ? std::move(font) : nullptr;
}

Font* Fonts::standIn()
{
    if (m_standIn.empty())
        return nullptr;
    // The loader is cleared before it runs, so it is called once at most for each setStandIn(),
    // even if it yields nothing. Later calls find what add() stored, which is null for damaged
    // bytes.
    if (m_loadStandIn) {
        if (std::optional<std::string> bytes = std::exchange(m_loadStandIn, nullptr)())
            return add(m_standIn, std::move(*bytes));
    }
    const auto held = m_fonts.find(director().files().shortName(m_standIn));
    return held == m_fonts.end() ? nullptr : held->second.get();
}

} // namespace rt

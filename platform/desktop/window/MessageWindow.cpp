#include "platform/desktop/window/MessageWindow.h"

#include "engine/core/qnScreen.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/render/Image.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextRaster.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace desktop {
namespace {

// At a scale of 1, in the window system's units.
constexpr float PADDING = 24;
constexpr float BORDER = 4;
constexpr float CORNER_RADIUS = 10;
constexpr float TITLE_SIZE = 26;
constexpr float TEXT_SIZE = 20;
constexpr float LABEL_SIZE = 22;
constexpr float TITLE_GAP = 14;
constexpr float TEXT_GAP = 22;
constexpr float MAX_TEXT_WIDTH = 640;
constexpr float MIN_CONTENT_WIDTH = 312;
constexpr rt::Vec2 MIN_BUTTON{140, 50};
constexpr float LABEL_MARGIN = 24;
constexpr float BUTTON_SPACING = 16;
/// Of the display's usable area, which the box may take.
constexpr float DISPLAY_SHARE = 0.95f;
/// Of the game's window, at which the box has its usual size; it grows with a taller one, as the game's texts do.
constexpr float USUAL_WINDOW_HEIGHT = 720;

// The game's palette: dark wood with brass trim for windows, green to confirm and red to refuse.
constexpr rt::Color WOOD{0x3f, 0x25, 0x18, 255};
constexpr rt::Color BRASS{0xd9, 0xa4, 0x41, 255};
constexpr rt::Color INK{0x35, 0x20, 0x1c, 255};
constexpr rt::Color GOLD{0xff, 0xc9, 0x3c, 255};
constexpr rt::Color PAPER{0xff, 0xfd, 0xf5, 255};
constexpr std::array<rt::Color, 2> BUTTON_FACES{{{0x5f, 0xb5, 0x44, 255}, {0xe0, 0x48, 0x3a, 255}}};
constexpr std::array<rt::Color, 2> PRESSED_FACES{{{0x3d, 0x8a, 0x3c, 255}, {0xad, 0x2f, 0x35, 255}}};

/// A text laid out for painting.
struct Block {
    std::vector<rt::TextRun> runs;
    rt::TextLayout layout;

    Block(const std::string& text, const std::string& font, float size, rt::Color color, float width)
        : runs{{text, {.font = font, .size = size, .color = color}}}, layout(rt::TextLayout::of(runs, width))
    {}
};

struct Composition {
    MessageLayout layout;
    Block title;
    Block text;
    std::vector<Block> labels;
};

std::vector<std::string> buttonLabels(const qnMessageBoxRequest& box)
{
    std::vector<std::string> labels{box.button1};
    if (!box.button2.empty())
        labels.push_back(box.button2);
    return labels;
}

Composition composeAt(const qnMessageBoxRequest& box, const std::string& font, float scale)
{
    Composition result{.layout = {.scale = scale},
                       .title = {box.title, font, TITLE_SIZE * scale, GOLD, MAX_TEXT_WIDTH * scale},
                       .text = {box.message, font, TEXT_SIZE * scale, PAPER, MAX_TEXT_WIDTH * scale},
                       .labels = {}};
    MessageLayout& layout = result.layout;
    float buttonsWidth = 0;
    std::vector<rt::Vec2> buttonSizes;
    for (const std::string& label : buttonLabels(box)) {
        const Block& block = result.labels.emplace_back(label, font, LABEL_SIZE * scale, PAPER, 0);
        const rt::Vec2 size{std::max(MIN_BUTTON.x * scale, block.layout.size.x + 2 * LABEL_MARGIN * scale),
                            MIN_BUTTON.y * scale};
        buttonsWidth += size.x + (buttonSizes.empty() ? 0 : BUTTON_SPACING * scale);
        buttonSizes.push_back(size);
    }

    const float padding = PADDING * scale;
    const float contentWidth =
        std::max({result.title.layout.size.x, result.text.layout.size.x, buttonsWidth, MIN_CONTENT_WIDTH * scale});
    layout.titleCorner = {padding, padding};
    float y = padding;
    if (!box.title.empty())
        y += result.title.layout.size.y + TITLE_GAP * scale;
    layout.textCorner = {padding, y};
    layout.textSize = result.text.layout.size;
    y += layout.textSize.y + TEXT_GAP * scale;
    float x = padding + (contentWidth - buttonsWidth) / 2;
    for (const rt::Vec2& size : buttonSizes) {
        layout.buttons.push_back({{std::round(x), std::round(y)}, glm::round(size)});
        x += size.x + BUTTON_SPACING * scale;
    }
    layout.size = glm::ceil(rt::Vec2{contentWidth + 2 * padding, y + MIN_BUTTON.y * scale + padding});
    return result;
}

Composition compose(const qnMessageBoxRequest& box, const std::string& font, rt::Vec2 usable, float scale)
{
    Composition asked = composeAt(box, font, scale);
    const rt::Vec2 room = usable * DISPLAY_SHARE;
    const float fit = std::min({1.0f, room.x / asked.layout.size.x, room.y / asked.layout.size.y});
    return fit < 1 ? composeAt(box, font, scale * fit) : std::move(asked);
}

/// Paints the colour over the pixel with so much coverage.
void blend(rt::Color& pixel, rt::Color color, float coverage)
{
    const float share = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a) / rt::FULL_OPACITY;
    const auto mix = [share](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(std::lround(top * share + bottom * (1 - share)));
    };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
             std::max(pixel.a, static_cast<std::uint8_t>(std::lround(share * rt::FULL_OPACITY)))};
}

/// With smooth corners of that radius.
void fillRoundedRect(rt::Image& image, const rt::Rect& area, float radius, rt::Color color)
{
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(area.origin)), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(area.max())), glm::ivec2(image.width, image.height));
    const rt::Vec2 inner = area.size * 0.5f - radius;
    for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) {
            const rt::Vec2 fromCentre = glm::abs(rt::Vec2(column + 0.5f, row + 0.5f) - area.centre());
            const float outside = glm::length(glm::max(fromCentre - inner, 0.0f)) - radius;
            blend(image.at(column, row), color, 0.5f - outside);
        }
    }
}

/// Paints the text with its top-left corner there.
void paintText(rt::Image& image, const Block& block, rt::Vec2 corner, float alignment)
{
    const rt::TextRaster raster = rt::TextRaster::of(block.layout, block.runs, alignment, 1);
    const glm::ivec2 origin = glm::ivec2(glm::round(corner)) - glm::ivec2(raster.margin);
    for (int row = 0; row < raster.image.height; ++row) {
        for (int column = 0; column < raster.image.width; ++column) {
            const glm::ivec2 at = origin + glm::ivec2(column, row);
            const rt::Color ink = raster.image.at(column, row);
            if (ink.a == 0 || at.x < 0 || at.y < 0 || at.x >= image.width || at.y >= image.height)
                continue;
            // The raster is premultiplied: it is laid over what lies below.
            rt::Color& pixel = image.at(at.x, at.y);
            const auto over = [&ink](std::uint8_t top, std::uint8_t bottom) {
                return static_cast<std::uint8_t>(top + bottom * (rt::FULL_OPACITY - ink.a) / rt::FULL_OPACITY);
            };
            pixel = {over(ink.r, pixel.r), over(ink.g, pixel.g), over(ink.b, pixel.b), rt::FULL_OPACITY};
        }
    }
}

rt::Image paint(const Composition& composition, std::optional<int> pressed)
{
    const MessageLayout& layout = composition.layout;
    const float scale = layout.scale;
    rt::Image image(static_cast<int>(layout.size.x), static_cast<int>(layout.size.y), BRASS);
    const float border = std::max(1.0f, std::round(BORDER * scale));
    fillRoundedRect(image, {rt::Vec2(border), layout.size - 2 * border}, CORNER_RADIUS * scale, WOOD);
    paintText(image, composition.title, layout.titleCorner, 0);
    paintText(image, composition.text, layout.textCorner, 0);
    for (std::size_t index = 0; index < layout.buttons.size(); ++index) {
        const rt::Rect& button = layout.buttons[index];
        const std::size_t tone = std::min(index, BUTTON_FACES.size() - 1);
        const bool isPressed = pressed == static_cast<int>(index);
        fillRoundedRect(image, button, CORNER_RADIUS * scale, INK);
        fillRoundedRect(image, {button.origin + border, button.size - 2 * border}, (CORNER_RADIUS - BORDER) * scale,
                        isPressed ? PRESSED_FACES[tone] : BUTTON_FACES[tone]);
        const Block& label = composition.labels[index];
        paintText(image, label, button.centre() - label.layout.size * 0.5f, 0);
    }
    return image;
}

void show(SDL_Window* window, const rt::Image& image)
{
    SDL_Surface* target = SDL_GetWindowSurface(window);
    // Every pixel is opaque, so that its being premultiplied does not matter.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<rt::Color*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * static_cast<int>(sizeof(rt::Color)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!target || !source)
        return;
    SDL_BlitSurface(source.get(), nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
}

rt::Rect usableArea(SDL_Window* parent)
{
    const int display = parent ? std::max(0, SDL_GetWindowDisplayIndex(parent)) : 0;
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) != 0)
        return {{}, {MAX_TEXT_WIDTH * 2, MAX_TEXT_WIDTH * 2}};
    return {{area.x, area.y}, {area.w, area.h}};
}

/// Over the middle of the parent, and inside the usable area.
glm::ivec2 placeOver(SDL_Window* parent, const rt::Rect& usable, rt::Vec2 size)
{
    rt::Vec2 centre = usable.centre();
    if (parent) {
        glm::ivec2 corner;
        glm::ivec2 parentSize;
        SDL_GetWindowPosition(parent, &corner.x, &corner.y);
        SDL_GetWindowSize(parent, &parentSize.x, &parentSize.y);
        centre = rt::Vec2(corner) + rt::Vec2(parentSize) * 0.5f;
    }
    const rt::Vec2 corner =
        glm::clamp(centre - size * 0.5f, usable.origin, glm::max(usable.max() - size, usable.origin));
    return glm::ivec2(glm::round(corner));
}

/// A key, a button or a finger that goes down or moves: what only the box may take while it is open.
bool isPressOrMove(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_MULTIGESTURE:
        return true;
    default:
        return false;
    }
}

/// Runs the box until it is answered. Keys answer it wherever the focus is, on their release, so that the game never
/// sees half of a key press. The rest is told again afterwards, but for the presses and moves that the game
/// would take as its own: a finger or a key that was down before the box is still let go.
int answer(SDL_Window* window, const Composition& composition)
{
    const Uint32 id = SDL_GetWindowID(window);
    const int last = static_cast<int>(composition.layout.buttons.size()) - 1;
    std::vector<SDL_Event> deferred;
    std::vector<SDL_Keycode> keysDown;
    std::optional<int> pressed;
    std::optional<int> chosen;
    const auto redraw = [&] { show(window, paint(composition, pressed)); };
    redraw();
    for (SDL_Event event; !chosen && SDL_WaitEvent(&event);) {
        const bool inBox =
            event.type == SDL_WINDOWEVENT
                ? event.window.windowID == id
                : (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && event.button.windowID == id;
        if (event.type == SDL_QUIT) {
            deferred.push_back(event);
            chosen = last;
        } else if (event.type == SDL_KEYDOWN) {
            keysDown.push_back(event.key.keysym.sym);
        } else if (event.type == SDL_KEYUP && std::ranges::count(keysDown, event.key.keysym.sym) > 0) {
            const SDL_Keycode key = event.key.keysym.sym;
            std::erase(keysDown, key);
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                chosen = 0;
            else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
                chosen = last;
        } else if (inBox && event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                chosen = last;
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                redraw();
        } else if (inBox && event.button.button == SDL_BUTTON_LEFT) {
            const std::optional<int> under = composition.layout.buttonAt({event.button.x, event.button.y});
            if (event.type == SDL_MOUSEBUTTONUP && under && under == pressed)
                chosen = under;
            pressed = event.type == SDL_MOUSEBUTTONDOWN ? under : std::nullopt;
            redraw();
        } else if (!inBox && !isPressOrMove(event)) {
            deferred.push_back(event);
        }
    }
    for (SDL_Event& event : deferred)
        SDL_PushEvent(&event);
    return chosen.value_or(last);
}

/// The box took the keys from the parent, and where no window manager is there to give them back, they would go
/// nowhere.
void handFocusBack(SDL_Window* parent)
{
    if (!parent)
        return;
    SDL_RaiseWindow(parent);
    SDL_SetWindowInputFocus(parent);
}

} // namespace

std::optional<int> MessageLayout::buttonAt(rt::Vec2 point) const
{
    const auto found =
        std::ranges::find_if(buttons, [point](const rt::Rect& button) { return button.contains(point); });
    return found == buttons.end() ? std::nullopt : std::optional(static_cast<int>(found - buttons.begin()));
}

std::optional<std::string> messageFont(const std::filesystem::path& systemFont)
{
    // A copy cut short opens and draws nothing, and the box would be empty where the window system's own still reads.
    // The fonts try their sample letters only once the game has told them which, and a failed start comes before that.
    const auto reads = [](rt::Font* font) { return font && font->draws(FONT_SAMPLE_LETTERS); };
    // Asked of the files first, since a font that is missing would be reported as a fault of the game.
    const std::string gameFont = TEXTURE_FONT_NAME(true);
    if (rt::director().files().read(gameFont) && reads(rt::director().fonts().get(gameFont)))
        return gameFont;
    // The box that tells of a damaged pack must read even when the damaged file is the font.
    std::optional<std::string> bytes = readFont(systemFont);
    if (!bytes || !reads(rt::director().fonts().add(systemFont.string(), std::move(*bytes))))
        return std::nullopt;
    return systemFont.string();
}

MessageLayout layOutMessageBox(const qnMessageBoxRequest& box, const std::string& font, rt::Vec2 usable, float scale)
{
    return compose(box, font, usable, scale).layout;
}

std::optional<int> runMessageWindow(const qnMessageBoxRequest& box, const std::filesystem::path& systemFont,
                                    SDL_Window* parent)
{
    const std::optional<std::string> font = messageFont(systemFont);
    if (!font)
        return std::nullopt;
    const rt::Rect usable = usableArea(parent);
    glm::ivec2 parentSize{0, 0};
    if (parent)
        SDL_GetWindowSize(parent, &parentSize.x, &parentSize.y);
    const float scale = std::max(1.0f, static_cast<float>(parentSize.y) / USUAL_WINDOW_HEIGHT);
    const Composition composition = compose(box, *font, usable.size, scale);
    const glm::ivec2 corner = placeOver(parent, usable, composition.layout.size);
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow(box.title.c_str(), corner.x, corner.y, static_cast<int>(composition.layout.size.x),
                         static_cast<int>(composition.layout.size.y), SDL_WINDOW_SKIP_TASKBAR),
        SDL_DestroyWindow);
    if (!window)
        return std::nullopt;
    if (parent)
        SDL_SetWindowModalFor(window.get(), parent);
    SDL_RaiseWindow(window.get());
    const int button = answer(window.get(), composition);
    window.reset();
    handFocusBack(parent);
    return button;
}

} // namespace desktop

/*
 * Draws small scenes into an offscreen context of 200 by 100 pixels and checks the pixels, the
 * number of draw calls and the log. A test builds sprites, labels or widgets, places them in the
 * running scene and takes a picture through capture(). Window points count y upwards while image
 * rows run downwards, so the helpers convert between them. The draw-call count belongs to the last
 * picture taken, which is why it is read after one.
 */
#include "platform/desktop/TempFolder.h"
#include "runtime/render/OffscreenContext.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shader.h"
#include "runtime/render/Texture.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"
#include "runtime/widgets/ScrollView.h"
#include "tests/runtime/RuntimeTest.h"

#include <glm/common.hpp>

#include <fstream>
#include <sstream>

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};

// Allows a summed difference of 4 over red, green and blue, which leaves room for rounding; alpha
// is not compared. The unary plus prints the channels as numbers, not characters.
MATCHER_P(Is, color, "")
{
    *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 4;
}

std::string contentsOf(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// A base of the fixture, so that the context outlives the director.
struct WithContext {
    // Declared before m_context, whose creation writes to it.
    std::string m_error;
    std::unique_ptr<OffscreenContext> m_context = OffscreenContext::create({200, 100}, m_error);
};

class Drawing : protected WithContext, public RuntimeTest {
protected:
    // A failed ASSERT here skips the test body, so no test draws without a context.
    void SetUp() override
    {
        ASSERT_TRUE(m_context) << m_error;
        m_files["font.ttf"] = contentsOf("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf");
        m_director.fonts().setDefaultFont("font.ttf");
    }

    static Sprite* square(Color color) { return make<Sprite>(make<Texture>(Image(40, 40, color))); }
    template <class T>
    T* show(T* node, Vec2 position, int zOrder = 0)
    {
        node->setPosition(position);
        m_scene->addChild(node, zOrder);
        return node;
    }
    // Row 0 is the top of the picture, so y = 0 reads row 99. A call takes a new picture, with
    // changes made since the last one.
    Color pixelAt(int x, int y) { return m_director.capture().at(x, 99 - y); }

    /// The box around all pixels of a colour, in window points.
    Rect inkOf(Color color)
    {
        const Image image = m_director.capture();
        Vec2 low{image.width, image.height};
        Vec2 high;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Only the exact colour matches, so blended edge pixels do not widen the box. The
                // 1 added to the far corner takes in the whole pixel: a single one at (3, 4) gives
                // a size of 1 by 1.
                if (image.at(x, image.height - 1 - y) == color) {
                    low = glm::min(low, Vec2{x, y});
                    high = glm::max(high, Vec2{x + 1, y + 1});
                }
            }
        }
        return {low, high - low};
    }
};

TEST_F(Drawing, SpritesOfOneTextureShareACallUnlessAnotherLiesBetweenThem)
{
    Texture* red = make<Texture>(Image(40, 40, RED));
    show(make<Sprite>(red), {20, 20});
    show(square(BLUE), {80, 20});
    Sprite* last = show(make<Sprite>(red), {160, 20});
    EXPECT_THAT(pixelAt(160, 20), Is(RED));
    // The reds cover 0 to 40 and 140 to 180, the blue 60 to 100. Nothing overlaps, so both reds
    // can go into one call.
    EXPECT_EQ(m_director.drawCalls(), 2);

    // Now the last red covers 80 to 120 and must lie on the blue, so it cannot join the first.
    last->setPosition(100, 20);
    EXPECT_THAT(pixelAt(90, 20), Is(RED));
    EXPECT_EQ(m_director.drawCalls(), 3);
}

TEST_F(Drawing, KeepsAPileOfManyTexturesWithinTheBudgetAndInOrder)
{
    constexpr int PILE = 140;
    const std::array colors{RED, GREEN, BLUE, WHITE, Color{255, 255, 0}};
    std::vector<Texture*> textures;
    for (const Color color : colors)
        textures.push_back(square(color)->getTexture());
    // Neighbours never share a texture: the kinds run 0 1 2 3 4 0 1, then jump to 3 at i = 7.
    // Merging neighbours alone would save nothing.
    const auto kindOf = [&](int i) { return static_cast<std::size_t>(i + i / 7) % colors.size(); };
    for (int i = 0; i < PILE; ++i)
        show(make<Sprite>(textures[kindOf(i)]), {20 + i, 20})->setColor(i == 1 ? BLACK : WHITE);

    const Image picture = m_director.capture();
    EXPECT_LE(m_director.drawCalls(), Renderer::DRAW_CALL_BUDGET);
    // Sprite i covers i to i + 40 and lies on those before it, so column i shows sprite i.
    for (int i = 0; i < PILE; ++i)
        EXPECT_THAT(picture.at(i, picture.height - 20), Is(i == 1 ? BLACK : colors[kindOf(i)])) << i;
}

TEST_F(Drawing, BlendsPremultipliedPicturesInOrder)
{
    Sprite* parent = show(square(RED), {20, 20});
    parent->setOpacity(128);
    // The child is centred on the parent's lower left corner and reaches up to 20. At (10, 10) red
    // at 128/255 over blue gives {128, 0, 127}; at (30, 30) the additive green meets only the
    // parent's red.
    parent->addChild(square(BLUE), -1);
    Sprite* glow = show(square(GREEN), {40, 40});
    glow->setBlendFunc({BlendFactor::One, BlendFactor::One});
    show(square(WHITE), {100, 20})->setColor(BLUE);

    EXPECT_THAT(pixelAt(10, 10), Is(Color{128, 0, 127})) << "opacity does not reach the child behind";
    EXPECT_THAT(pixelAt(30, 30), Is(Color{128, 255, 0}));
    EXPECT_THAT(pixelAt(100, 20), Is(BLUE));
}

TEST_F(Drawing, ShowsAFileUprightFlipsItAndSharesOneDrawCall)
{
    Image picture(40, 40, BLUE);
    // Reddens the upper left quarter: i from 0 to 399 gives x and y from 0 to 19. Flipped both
    // ways, it must appear at the lower right.
    for (int i = 0; i < 400; ++i)
        picture.at(i % 20, i / 20) = RED;
    const desktop::TempFolder folder;
    ASSERT_TRUE(picture.savePng(folder.path() / "a.png"));
    m_files["res/a.png"] = contentsOf(folder.path() / "a.png");
    m_director.files().setSearchPaths({"res/"});

    show(Sprite::createFromFile("a.png"), {20, 20});
    Sprite* flipped = show(Sprite::createFromFile("res/a.png"), {120, 20});
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);
    EXPECT_THAT(pixelAt(10, 30), Is(RED));
    EXPECT_THAT(pixelAt(130, 10), Is(RED));
    EXPECT_THAT(pixelAt(110, 30), Is(BLUE));
    // Both names lead to one file through the search path, so the sprites share a texture.
    EXPECT_EQ(m_director.drawCalls(), 1);

    m_director.textures().removeUnused();
    EXPECT_EQ(m_director.textures().count(), 1U);
    m_scene->removeAllChildren();
    step();
    m_director.textures().removeUnused();
    EXPECT_EQ(m_director.textures().count(), 0U);
}

TEST_F(Drawing, UsesASpritesShaderAndARewrittenTexture)
{
    m_files["grey.fsh"] = "precision mediump float; varying vec2 v_texCoord; uniform sampler2D u_texture;"
                          "void main() { vec4 c = texture2D(u_texture, v_texCoord);"
                          "gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.3, 0.6, 0.1))), c.a); }";
    Sprite* sprite = show(square(RED), {20, 20});
    sprite->setShader(Shader::createFromFile("grey.fsh"));
    // Red weighs 0.3 * 255 = 76.5, and the green below 0.6 * 255 = 153.
    EXPECT_THAT(pixelAt(20, 20), Is(Color{77, 77, 77}));
    sprite->getTexture()->rewrite(Image(40, 40, GREEN));
    EXPECT_THAT(pixelAt(20, 20), Is(Color{153, 153, 153}));
}

TEST_F(Drawing, SortsCommandsAroundTheSceneByGlobalZ)
{
    struct Painter : Node {
        void draw(Renderer& renderer, const Transform&) override
        {
            const auto stripe = [&renderer](float width, Color color) {
                return [&renderer, width, color] { renderer.addBox({}, {}, {{}, {width, 100}}, color); };
            };
            // Added front to back on purpose of the check: sorted, white (40 wide) is drawn first,
            // then the scene's blue (30), green (20) and red (10), so a strip of each stays
            // visible.
            renderer.addCommand(2, stripe(10, RED));
            renderer.addCommand(1, stripe(20, GREEN));
            renderer.addCommand(-1, stripe(40, WHITE));
        }
    };
    add<Painter>(m_scene, 0);
    add<ColorLayer>(m_scene, 0, BLUE, Vec2{30, 100});
    EXPECT_THAT((std::array{pixelAt(5, 5), pixelAt(15, 5), pixelAt(25, 5), pixelAt(35, 5)}),
                ElementsAre(RED, GREEN, BLUE, WHITE));
}

TEST_F(Drawing, ClipsToAScrollViewAndLetterboxes)
{
    auto* view = show(make<ScrollView>(Vec2{50, 40}, ScrollView::Direction::Vertical), {20, 20});
    add<ColorLayer>(view->getInnerContainer(), 0, RED);
    EXPECT_EQ(inkOf(RED), (Rect{{20, 20}, {50, 40}}));

    Renderer halfSize({200, 100});
    // The scene is drawn at half size in this viewport, so the view of 50 by 40 becomes 25 by 20.
    // Its lower left corner {20, 20} lands in column 10, row 49 - 10 = 39.
    halfSize.beginFrame({{50, 0}, {100, 50}});
    m_scene->visit(halfSize, {});
    halfSize.endFrame();
    const Image small = halfSize.readPixels();
    EXPECT_EQ(std::ranges::count(small.pixels, RED), 25 * 20);
    EXPECT_EQ(small.at(10, 39), RED);
}

TEST_F(Drawing, ProgressTimersShowTheirShare)
{
    auto* bar = show(make<ProgressTimer>(square(GREEN), ProgressTimer::Type::Bar), {20, 20});
    bar->setPercentage(25);
    EXPECT_EQ(inkOf(GREEN), (Rect{{0, 0}, {10, 40}}));

    auto* dial = show(make<ProgressTimer>(square(RED), ProgressTimer::Type::Radial), {100, 50});
    dial->setPercentage(25);
    EXPECT_EQ(inkOf(RED), (Rect{{100, 50}, {20, 20}}));
    dial->setReverseDirection(true);
    // 62.5 per cent is 225 degrees, now anticlockwise from the top: the whole left half and 45
    // degrees past the bottom. (103, 35) lies within that, (115, 47) beyond it.
    dial->setPercentage(62.5f);
    EXPECT_THAT((std::array{pixelAt(90, 60), pixelAt(90, 40), pixelAt(103, 35), pixelAt(115, 47), pixelAt(110, 60)}),
                ElementsAre(RED, RED, RED, BLACK, BLACK));
}

TEST_F(Drawing, TextIsAlignedOutlinedAndSharpAtAnyScale)
{
    auto* label = show(make<Label>("HH", "", 20.0f, Vec2{200, 100}, HAlign::Right, VAlign::Bottom), {100, 50});
    label->setColor(RED);
    label->enableOutline(GREEN, 2);
    const Rect letters = inkOf(RED);
    EXPECT_NEAR(letters.max().x, 197, 3);
    EXPECT_NEAR(letters.origin.y, 5, 3);
    EXPECT_NEAR(letters.size.y, 14, 2);
    EXPECT_NEAR(inkOf(GREEN).origin.x, letters.origin.x - 2, 1);
    EXPECT_NEAR(inkOf(GREEN).max().y, letters.max().y + 2, 1);

    m_scene->removeAllChildren();
    auto* large = show(make<Label>("성 H", "", 60.0f), {100, 50});
    const Image direct = m_director.capture();
    large->removeFromParent();
    // 15 points at scale 4 must match 60 points pixel for pixel, so glyphs have to be rasterised
    // at their final size, not stretched.
    show(make<Label>("성 H", "", 15.0f), {100, 50})->setScale(4);
    EXPECT_EQ(m_director.capture().pixels, direct.pixels);
    // Two blank pictures would match as well; this shows that text was drawn.
    EXPECT_GT(inkOf(WHITE).size.x, 90);
}

TEST_F(Drawing, TextWrapsAtSpacesAndInsideWordsThatFitNoLine)
{
    const auto linesOf = [](const std::string& text) {
        const std::array runs{TextRun{text, {.size = 20}}};
        std::vector<std::string> lines;
        for (const auto& line : TextLayout::of(runs, 90).lines)
            lines.push_back(line.pieces.empty() ? "" : line.pieces.front().text);
        return lines;
    };
    EXPECT_THAT(linesOf("a rolling castle\n\nend"), ElementsAre("a rolling", "castle", "", "end"));
    EXPECT_THAT(linesOf("구르는 성을 지켜라"), ElementsAre("구르는", "성을", "지켜라"));
    EXPECT_THAT(linesOf("가나다라마바"), ElementsAre("가나다라", "마바"));

    auto* rich = show(make<RichText>(), {100, 50});
    rich->setDimensions({120, 0});
    rich->append("HH ", {.size = 30, .color = RED});
    rich->append("HH HH", {.size = 30, .color = GREEN});
    EXPECT_EQ(rich->getLineCount(), 2);
    // Equal tops put the red and the first green word on one line; the green bottom, more than 20
    // lower, belongs to the wrapped second word.
    EXPECT_EQ(inkOf(RED).max().y, inkOf(GREEN).max().y);
    EXPECT_LT(inkOf(GREEN).origin.y, inkOf(RED).origin.y - 20);
}

TEST_F(Drawing, ABrokenAssetGivesOneLogLineAndNothingElse)
{
    m_files["bad.png"] = m_files["bad.ttf"] = m_files["bad.fsh"] = "rubbish";
    // Ends after the width and height in the PNG header, 16 by 16, so the pixels are absent. A
    // sprite must still come of it, since show() uses the pointer.
    m_files["cut.png"] = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
    // The second round must add nothing to the log, so a failure has to be remembered for its
    // file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Sprite::createFromFile("none.png"));
        EXPECT_FALSE(Sprite::createFromFile("bad.png"));
        EXPECT_FALSE(Shader::createFromFile("none.fsh"));
        EXPECT_EQ(show(make<Label>("text", "bad.ttf", 20.0f), {50, 50})->getContentSize(), Vec2{});
    }
    show(Sprite::createFromFile("cut.png"), {50, 50});
    show(square(RED), {50, 50})->setShader(Shader::createFromFile("bad.fsh"));
    EXPECT_EQ(pixelAt(50, 50), BLACK);
    EXPECT_EQ(pixelAt(51, 50), BLACK);
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("none.png"), HasSubstr("bad.png"), HasSubstr("none.fsh"),
                                   HasSubstr("bad.ttf"), HasSubstr("cut.png"), HasSubstr("bad.fsh")));
}

} // namespace
} // namespace rt

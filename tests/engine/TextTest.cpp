/*
 * Checks how text is broken into lines, coloured and stacked. Single pieces of markup go through
 * describe(), which turns the parsed runs back into a string, so parsing is tested without a
 * scene. The block test instead collects the line nodes from the scene and compares where they
 * stand.
 */
#include "engine/core/qnScreen.h"
#include "engine/file/qnFile.h"
#include "engine/ui/qnLabel.h"
#include "engine/ui/qnSemiHtmlText.h"
#include "engine/ui/qnSemiHtmlTextManager.h"
#include "engine/util/qnFormat.h"
#include "tests/engine/EngineTest.h"

namespace {

constexpr const char* FONT = TEXTURE_FONT_NAME(true);

class Text : public EngineTest {
protected:
    Text() { host.assets[FONT] = qnFile::getFileData(GAME_FONT_FILE).value(); }

    /// What the markup shows, with each run that is not white as "[RRGGBBAA text]".
    static std::string describe(std::string_view markup)
    {
        qnSemiHtmlText* text = qnSemiHtmlText::create();
        text->initDefaultSetting(FONT, COLOR_WHITE, 20, {200, 24}, true, COLOR_BLACK);
        text->setSemiHtmlText(markup);
        std::string description;
        for (const auto& [words, style] : text->runs()) {
            const rt::Color color = style.color;
            description += color == rt::WHITE
                               ? words
                               : formatText("[%02x%02x%02x%02x %s]", color.r, color.g, color.b, color.a, words);
        }
        return description;
    }

    std::vector<qnSemiHtmlText*> lines() const
    {
        std::vector<qnSemiHtmlText*> found;
        for (rt::Node* child : scene().getChildren()) {
            if (auto* line = dynamic_cast<qnSemiHtmlText*>(child))
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(Text, LabelBreaksAtBarsAndIgnoresTheAlpha)
{
    const rt::Label* label = makeTextLabel("one|two", {1, 0.5f, 0, 0}, TEXTURE_FONT_NAME(false), 20, NO_TEXT_BOX,
                                           rt::HAlign::Left, rt::VAlign::Top, false);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getColor(), (rt::Color{255, 127, 0, 255}));
    EXPECT_GT(label->getContentSize().x, 0);

    // Ten characters at 12 each need 120, so the label shrinks to 114/120 = 0.95. Nine need 108,
    // which fits, and a label that fits is not enlarged.
    EXPECT_FLOAT_EQ(getLabelScale("0123456789", 12, 114), 0.95f);
    EXPECT_EQ(getLabelScale("012345678", 12, 114), 1);
}

TEST_F(Text, MarkupColoursBreaksAndShowsWhatItCannotRead)
{
    // Colours are read as one hexadecimal number, so six digits fill the lower places: ff0000
    // becomes 00ff0000, with red 0 and green ff. A color tag without a value keeps the colour but
    // begins a new run. Of a tag that cannot be read, only the opening bracket is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=ff0000ff>Hot</color> stuff", "[ff0000ff Hot] stuff"},
        {"<colorful=0x10203040>a<color>b", "[10203040 a][10203040 b]"},
        {"<color=ff0000>a", "[00ff0000 a]"},
        {"a<br>b</br>c", "a\nb\nc"},
        {"<b>bold</b>", "b>bold/b>"},
        {"a<color=ff", "acolor=ff"},
        {"a<<br>b<", "a\nb"},
    };
    for (const auto& [markup, description] : cases)
        EXPECT_EQ(describe(markup), description);
}

TEST_F(Text, BlockStacksItsLinesByTheRowsTheyWrapTo)
{
    auto* block = rt::make<qnSemiHtmlTextManager>();
    block->initManager(&scene(), FONT, COLOR_WHITE, 20, {200, 30}, {10, 500}, true);
    block->setText("replaced");
    // Each word is a little over half a row wide: two rows' width of text that needs three.
    block->setText(" first |mmmmmm <color=ff0000ff>mmmmmm</color> mmmmmm\n|last");

    std::vector<float> tops;
    for (const qnSemiHtmlText* line : lines())
        tops.push_back(line->getWorldBoundingBox().max().y);
    // Rows are 30 high. The three wrapped words take 90, from 470 to 380, and the empty line
    // between the line feed and the bar takes a row of its own.
    ASSERT_THAT(tops, testing::ElementsAre(500, 470, 380, 350));
    EXPECT_EQ(lines().front()->getString(), "first");

    // The lines are children of the scene, not of the block, so the block has to take them along
    // when it goes.
    block->removeFromParent();
    step();
    EXPECT_TRUE(lines().empty());
}

} // namespace

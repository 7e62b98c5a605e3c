#include "runtime/text/Fonts.h"

#include "runtime/text/TextRaster.h"
#include "tests/runtime/RuntimeTest.h"

#include <fstream>
#include <sstream>

namespace rt {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* SAMPLE_LETTERS = "Ag0가힣";

// A file that cannot be opened gives an empty string, not an error.
std::string contentsOf(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class FontFiles : public RuntimeTest {
protected:
    FontFiles()
    {
        m_director.fonts().setSampleLetters(SAMPLE_LETTERS);
        m_director.fonts().setStandIn("stand-in.ttf", [this] { return m_whole; });
        m_files["whole.ttf"] = m_whole;
    }

    /// How wide the text is laid out, and whether it is drawn with any ink.
    static std::pair<float, bool> draw(const std::string& text, const std::string& font)
    {
        const std::vector<TextRun> runs{{text, {.font = font, .size = 20}}};
        const TextLayout layout = TextLayout::of(runs, 0);
        const Image image = TextRaster::of(layout, runs, 0, 1).image;
        return {layout.size.x, std::ranges::any_of(image.pixels, [](Color pixel) { return pixel.a > 0; })};
    }

    // Initialised before the constructor body runs, which already copies it into m_files.
    const std::string m_whole = contentsOf("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf");
};

TEST_F(FontFiles, OneThatCannotDrawTheSampleIsReportedAndItsTextsAreDrawnInTheStandIn)
{
    // Cut short anywhere but in its last few tables, the file still opens, but draws not one letter.
    struct Case {
        int keptPermille;
        bool isDamaged;
    };
    for (const auto& [keptPermille, isDamaged] :
         {Case{1000, false}, Case{999, false}, Case{900, true}, Case{500, true}, Case{50, true}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << keptPermille << "‰ of the font");
        const std::string file = "cut" + std::to_string(keptPermille) + ".ttf";
        // Keeps the leading part: 1000 leaves the font whole, 0 leaves an empty file.
        m_files[file] = m_whole.substr(0, m_whole.size() * keptPermille / 1000);
        m_log.clear();

        // Neither text shares a letter with the sample, and drawing both in one damaged font must
        // still add just one log line.
        for (const std::string text : {"Day 7", "게임 파일"}) {
            const auto [width, hasInk] = draw(text, file);
            EXPECT_TRUE(hasInk) << text;
            EXPECT_EQ(width, draw(text, "whole.ttf").first) << text;
        }
        EXPECT_EQ(m_log.size(), isDamaged ? 1U : 0U);
        if (isDamaged) {
            EXPECT_THAT(m_log, Contains(HasSubstr(file)));
        }
    }
}

} // namespace
} // namespace rt

/*
 * Shows a help picture with captions laid over it and turns the page, or closes, on a tap.
 * initHelpPage does each change of page: it drops the old labels, sets the picture and adds the
 * captions that belong to it. closeWindow is the common way out, and in tutorial mode it goes on
 * to the next lesson.
 */
#include "game/lobby/help/qnWindowHelp.h"

#include "game/data/save/qnSave.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Texts.h"

namespace {

constexpr int PAGE_COUNT = 1;
constexpr int FONT_SIZE = 26;
constexpr int LABEL_Z = 100;
/// Covers the whole window beside the picture: the picture is of the battle screen, and the real one showing at its
/// sides would be taken for part of it.
constexpr rt::Color BACKDROP{0x30, 0x1b, 0x14};

struct Caption {
    const char* textId;
    rt::Vec2 topLeft; ///< From the picture's top-left corner, y downward.
    rt::Vec2 box;
    // Used when the language is English, for a text too long at the usual size: help_6 goes down
    // to 22 to suit its box.
    int englishFontSize = FONT_SIZE;
};

constexpr Caption FIRST_PAGE_CAPTIONS[] = {
    {"help_0", {16, 129}, {106, 63}},     {"help_1", {114, 208}, {239, 63}},  {"help_2", {385, 130}, {168, 63}},
    {"help_3", {592, 78}, {123, 63}},     {"help_4", {740, 78}, {123, 63}},   {"help_5", {817, 158}, {123, 63}},
    {"help_6", {16, 404}, {148, 63}, 22}, {"help_7", {308, 397}, {123, 63}},  {"help_8", {308, 475}, {123, 63}},
    {"help_9", {308, 553}, {160, 63}},    {"help_10", {474, 397}, {123, 63}}, {"help_11", {640, 346}, {123, 108}},
    {"help_12", {804, 398}, {123, 63}},
};

rt::Label* addCaption(rt::Node& picture, const Caption& caption)
{
    const bool english = qnSave::getInstance()->getLanguage() == Language::English;
    const TextLook look{.size = english ? caption.englishFontSize : FONT_SIZE,
                        .box = caption.box,
                        .horizontal = rt::HAlign::Centre,
                        .vertical = rt::VAlign::Centre};
    // Captions are measured downward from the top, but nodes count upward from the bottom. On a
    // base screen 640 high, a caption 129 down would be placed at 511.
    const rt::Vec2 position{caption.topLeft.x, g_baseScreenSize.y - caption.topLeft.y};
    return addText(picture, getText(caption.textId), look, {.at = position, .z = LABEL_Z});
}

} // namespace

qnWindowHelp* qnWindowHelp::make(rt::Node& parent, int zOrder)
{
    auto* window = rt::make<qnWindowHelp>();
    window->show(parent, zOrder);
    return window;
}

void qnWindowHelp::initWindow(bool /*modal*/)
{
    // The window is modal whatever the caller asks for.
    qnWindowCommon::initWindow(true);
    initHelpPage(0);
}

void qnWindowHelp::endPopupScaleAction()
{
    setColor(BACKDROP);
    setOpacity(rt::FULL_OPACITY);
}

void qnWindowHelp::initHelpPage(int page)
{
    // Goes first, so that m_pageLabels holds the labels of one page at a time.
    removePageLabels();
    qnSprite* picture = addCommonBg("help/help_" + std::to_string(page));
    m_page = page;
    // Captions exist for page 0 alone. m_page is already set by now, so a tap still moves on when
    // the picture is missing.
    if (page != 0 || !picture)
        return;
    for (const Caption& caption : FIRST_PAGE_CAPTIONS)
        m_pageLabels.emplace_back(addCaption(*picture, caption));
}

void qnWindowHelp::removePageLabels()
{
    // The list still holds a reference while each label leaves its parent, and lets go of them all
    // only afterwards.
    for (rt::Label* label : m_pageLabels)
        label->removeFromParent();
    m_pageLabels.clear();
}

void qnWindowHelp::onTouchEnded(const rt::Touch& /*touch*/)
{
    playUiSound(UiSound::TAP);
    // With one page, the first tap raises m_page from 0 to 1, which is no longer below PAGE_COUNT,
    // and the window closes.
    if (++m_page < PAGE_COUNT) {
        initHelpPage(m_page);
        return;
    }
    removePageLabels();
    closeWindow();
}

void qnWindowHelp::closeWindow()
{
    // Two fingers, or a tap and the back key, can close it in one frame.
    if (isClosing())
        return;
    qnWindowCommon::closeWindow();
    // The test for closing above also keeps this lesson from being shown twice.
    if (m_tutorialMode)
        qnTutorial::getInstance()->showTutorial(g_gameUi, Tutorial::AfterHelp, g_gameUi, true, false);
}

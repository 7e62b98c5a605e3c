#include "engine/ui/qnSemiHtmlTextManager.h"

#include "engine/ui/qnSemiHtmlText.h"
#include "engine/util/qnLib.h"

#include <algorithm>

namespace {

constexpr int LINE_Z_ORDER = 11;
constexpr float LINE_EXTRA_HEIGHT = 4;

} // namespace

qnSemiHtmlTextManager::~qnSemiHtmlTextManager()
{
    removeLines();
}

void qnSemiHtmlTextManager::initManager(rt::Node* parent, const std::string& font, const qnColorF& color, int fontSize,
                                        CVector2<float> lineSize, CVector2<float> position, bool outline)
{
    if (parent)
        parent->addChild(this);
    m_lineParent = parent;
    m_font = font;
    m_textColor = color;
    m_fontSize = fontSize;
    m_lineSize = lineSize;
    m_firstLinePosition = position;
    m_outline = outline;
}

void qnSemiHtmlTextManager::setText(std::string_view text)
{
    m_text = text;
    removeLines();
    if (!m_lineParent)
        return;
    float top = m_firstLinePosition.y;
    for (const std::string& markup : qnLib::Tokenize(m_text, "|\n", true))
        top -= m_lineSize.y * static_cast<float>(addLine(markup, top));
}

void qnSemiHtmlTextManager::removeLines()
{
    // A parent that is being destroyed reads as null, and lets go of the lines by itself.
    if (m_lineParent) {
        for (qnSemiHtmlText* line : m_lines)
            line->removeFromParent();
    }
    m_lines.clear();
}

int qnSemiHtmlTextManager::addLine(const std::string& markup, float top)
{
    qnSemiHtmlText* line = qnSemiHtmlText::create();
    line->initDefaultSetting(m_font, m_textColor, m_fontSize, {m_lineSize.x, m_lineSize.y + LINE_EXTRA_HEIGHT},
                             m_outline, COLOR_BLACK);
    line->setPosition(m_firstLinePosition.x, top);
    line->setSemiHtmlText(markup);
    m_lineParent->addChild(line, LINE_Z_ORDER);
    m_lines.emplace_back(line);

    // Counted from the wrapped text: wrapping at spaces can take more rows than the text's width suggests.
    return std::max(line->getLineCount(), 1);
}

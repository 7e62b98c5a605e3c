#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

class qnSemiHtmlText;

/// A block of markup text: one qnSemiHtmlText for each line, stacked downward under a parent node.
/// The lines go with the manager.
class qnSemiHtmlTextManager : public rt::Node {
public:
    ~qnSemiHtmlTextManager() override;

    /// Makes the manager a child of the parent. `lineSize` is the box of one row, and `position` the top-left corner
    /// of the first. The outline is black.
    void initManager(rt::Node* parent, const std::string& font, const qnColorF& color, int fontSize,
                     CVector2<float> lineSize, CVector2<float> position, bool outline);

    /// Replaces the lines. Both "|" and a line feed start a new one.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

private:
    void removeLines();
    /// Gives the number of rows that the line takes.
    int addLine(const std::string& markup, float top);

    std::vector<rt::Ref<qnSemiHtmlText>> m_lines;
    rt::WeakRef<rt::Node> m_lineParent;
    std::string m_font;
    qnColorF m_textColor;
    int m_fontSize = 0;
    CVector2<float> m_lineSize{0, 0};
    CVector2<float> m_firstLinePosition{0, 0};
    bool m_outline = true;
    std::string m_text;
};

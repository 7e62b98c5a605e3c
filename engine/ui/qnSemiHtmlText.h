#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/text/Label.h"

#include <string>
#include <string_view>

/// A paragraph of markup: `<color=RRGGBBAA>` colours the text up to `</color>`, and `<br>` or a line feed breaks the
/// line. Any other tag, and one that is never closed, shows as text without its "<".
class qnSemiHtmlText : public rt::RichText {
public:
    static qnSemiHtmlText* create() { return rt::make<qnSemiHtmlText>(); }

    /// The text wraps inside the box, and is anchored at its top-left corner.
    void initDefaultSetting(const std::string& font, const qnColorF& color, int fontSize, CVector2<float> box,
                            bool outline, const qnColorF& outlineColor);

    /// Appends to what it already shows, starting in the default colour.
    void setSemiHtmlText(std::string_view text);

private:
    /// Appends one element in the current style; the empty text gives a line break.
    void createWithSet(std::string_view text);
    /// Takes the text after a "<", and gives what is left of it once the tag is obeyed.
    std::string_view applyTag(std::string_view text);

    rt::TextStyle m_style;
    rt::Color m_defaultColor;
};

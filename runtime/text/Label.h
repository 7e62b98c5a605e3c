#pragma once

#include "runtime/scene/Sprite.h"
#include "runtime/text/TextLayout.h"

#include <optional>

namespace rt {

/// Any node that shows a text.
class TextNode : public Drawable {
public:
    virtual std::string getString() const = 0;
};

/// TrueType text in a box. It is rasterised at the size that it has on screen, and only when that or the text changes.
/// Text that is too tall for the box runs over its edge rather than being cut.
class TextBlock : public TextNode {
public:
    std::string getString() const override;

    /// A side of 0 or less follows the text. Lines wrap at the width.
    void setDimensions(Vec2 box);
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// The box, or the text where the box leaves a side open.
    Vec2 getContentSize() const override;
    /// Of the wrapped text alone.
    Vec2 getTextSize() const { return layout().size; }
    int getLineCount() const { return static_cast<int>(layout().lines.size()); }
    /// Where the text lies in the content box.
    Rect getTextBounds() const;

protected:
    /// For changing them: the text is laid out again.
    std::vector<TextRun>& editRuns();
    const std::vector<TextRun>& runs() const { return m_runs; }
    /// The runs as they are rasterised.
    virtual std::vector<TextRun> paintedRuns() const { return m_runs; }
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const TextLayout& layout() const;
    bool needsRaster(float pixelsPerUnit) const;

    std::vector<TextRun> m_runs;
    Vec2 m_box;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;
    mutable std::optional<TextLayout> m_layout;

    Ref<Texture> m_raster;
    Vec2 m_rasterMargin;     ///< Pixels between the raster's top-left corner and the text's.
    float m_rasterScale = 0; ///< Pixels a unit.
    Color m_rasterColor;
    float m_lastDrawnScale = 0;
    std::uint64_t m_lastDrawnFrame = 0;
};

/// Text in one style, anchored at its centre. The node's colour is that of the letters.
class Label : public TextBlock {
public:
    /// An empty font is the default font.
    Label(std::string text, std::string font, float size, Vec2 box = {}, HAlign horizontal = HAlign::Left,
          VAlign vertical = VAlign::Top);

    void setString(std::string text);
    void enableOutline(Color color, float width);
    void enableShadow(Color color = BLACK, Vec2 offset = {2, -2});

protected:
    std::vector<TextRun> paintedRuns() const override;
};

/// Runs of text in styles of their own that flow as one paragraph. Anchored at its centre.
class RichText : public TextBlock {
public:
    RichText() { setAnchorPoint(ANCHOR_CENTRE); }

    /// A line feed in the text ends the line.
    void append(std::string text, TextStyle style) { editRuns().push_back({std::move(text), std::move(style)}); }
    using TextBlock::runs;
};

/// One line of glyphs cut from a picture of equal cells, in the order of their character codes. Anchored at its
/// centre. A character that has no cell leaves a gap.
class AtlasLabel : public TextNode {
public:
    AtlasLabel(std::string text, const std::string& file, Vec2 cellSize, char firstCharacter);

    std::string getString() const override { return m_text; }
    void setString(std::string text);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::string m_text;
    Ref<Texture> m_texture;
    Vec2 m_cell;
    char m_first;
};

} // namespace rt

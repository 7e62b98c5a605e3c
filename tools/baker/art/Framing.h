#pragma once

#include "tools/baker/art/Baked.h"

namespace baker {

/// How an item's drawing is cut into a picture: its size, pivot, scale and trim.
class Framing {
public:
    explicit Framing(const Element& item);

    Picture render(const std::string& svg) const;

    /// The attribute `hit` of an item or a pose as the game's collision rectangle.
    std::string getCollisionRect(const Element& owner) const;

private:
    enum class Trim { None, Even, Tight };

    Box m_box; ///< In the drawing; empty when the ink decides.
    int m_pivotX = 0;
    int m_pivotY = 0;
    double m_scale;
    Trim m_trim;
};

std::string toRectText(const Box& box);

} // namespace baker

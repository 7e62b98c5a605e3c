#pragma once

#include "game/lobby/upgrade/common/qnScrolledBoard.h"

class qnSprite;

/// The tree of the ten magics, with marks on the selected, the equipped and the locked ones. Its cells are the magics.
class qnWindowUpgradeMagicMain : public qnScrolledBoard {
public:
    /// Builds the board, selects the equipped magic and tells the listener.
    void initMagicMain();
    /// Draws the icons and their marks afresh.
    void updateBoard() { initMagicBoard(); }

private:
    void initMagicBoard();
    void initMagic(int magic);
    void select(int magic);
    /// On the background.
    rt::Vec2 getIconTopLeft(int magic) const;
    void onTap(rt::Vec2 point) override;

    rt::Ref<qnSprite> m_background;
    int m_selectedMagic = -1;
};

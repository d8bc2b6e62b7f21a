// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 16 x 16 pictures of the main menu's items.

#include <QIcon>

namespace Pictures {

enum class TGlyph {
    OpenFolder, // open a saved game
    Diskette,   // save
    LightBulb,  // new game
    SheetHash,  // settings
    UndoArrow,  // undo
    HintArrow,  // a hint: a piece and the way to its square
    CrossBox,   // exit
    RulesBook,  // rules
    WritingHand // author
};

QImage Glyph(TGlyph glyph, qreal dpr);
// The glyph as an icon, drawn when it is first asked for: the menus' pictures are seen only
// once a menu opens, and drawing them all took a share of the time before the window showed.
QIcon GlyphIcon(TGlyph glyph, qreal dpr);

} // namespace Pictures

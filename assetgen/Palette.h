#pragma once
// Palette: the game's colours in one place, so the look can be retuned by
// editing this table and running scripts/make_assets.sh again.
#include "Color.h"

namespace Palette {

// Night-sky board: the screen fades from deep blue at the top to violet below.
inline const Color skyTop = Hex(0x141C4E);
inline const Color skyMiddle = Hex(0x1E1B5C);
inline const Color skyBottom = Hex(0x331562);
inline const Color boardPanel = Hex(0x0D1233);
inline const Color cellFace = Hex(0x232B63);
inline const Color cellRim = Hex(0x3A4488);

// Candy colours of the blocks; "piece1" is the warm orange-gold.
inline const Color red = Hex(0xFF4A5C);
inline const Color orange = Hex(0xFF8C28);
inline const Color yellow = Hex(0xFFD23C);
inline const Color green = Hex(0x47D66B);
inline const Color cyan = Hex(0x2CCFEA);
inline const Color blue = Hex(0x3F7CFF);
inline const Color purple = Hex(0xA45CF0);
inline const Color gold = Hex(0xFFAE1F);

// Interface.
inline const Color ink = Hex(0x1A1240);        // dark outline of text and icons
inline const Color panelTop = Hex(0x2B3380);
inline const Color panelBottom = Hex(0x1C2160);
inline const Color panelBorder = Hex(0x7D8CFF);
inline const Color ribbon = Hex(0xFF3D6E);
inline const Color progressStart = Hex(0x3FE0A0);
inline const Color progressEnd = Hex(0x2CB8FF);

}  // namespace Palette

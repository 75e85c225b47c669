/*
 * Defines named colour constants, fixed at compile time, for drawing code to share. Most are
 * written as 0xRRGGBB; the two overlays give their channels as fractions with a low alpha, so that
 * they tint what lies beneath them.
 */
#pragma once

#include "tools/assetgen/Color.h"

// The colours of the game's flat art style. Every family draws from these so that vehicles, props,
// scenery and interface read as one game.
namespace assetgen::palette {

inline constexpr Color ink = Color::hex(0x23233A);  // outlines and dark details
// A slightly warm white: blue is 0xF6, or 246, against 255 for red.
inline constexpr Color white = Color::hex(0xFFFDF6);
// Over pure white this leaves red and green at 0.08 * 0.22 + 0.78, about 0.80, and blue at about
// 0.82, so shaded areas turn faintly blue.
inline constexpr Color shadow = Color(0.08f, 0.08f, 0.16f, 0.22f);
// Lifts a channel of 0.5 to 0.5 * 0.65 + 0.35 = 0.675.
inline constexpr Color highlight = Color(1.0f, 1.0f, 1.0f, 0.35f);

inline constexpr Color red = Color::hex(0xE5483B);
inline constexpr Color orange = Color::hex(0xFF9A2E);
inline constexpr Color yellow = Color::hex(0xFFCE3A);
inline constexpr Color lime = Color::hex(0x86C63E);
inline constexpr Color green = Color::hex(0x4FB84F);
inline constexpr Color teal = Color::hex(0x2BB5A8);
inline constexpr Color blue = Color::hex(0x3A8EE6);
inline constexpr Color navy = Color::hex(0x2C4A8C);
inline constexpr Color purple = Color::hex(0x8A5BD6);
inline constexpr Color pink = Color::hex(0xF0679E);

inline constexpr Color rubber = Color::hex(0x2F2F3A);
inline constexpr Color steel = Color::hex(0x8D99AE);
inline constexpr Color chrome = Color::hex(0xD3DAE4);
inline constexpr Color glass = Color::hex(0x9ED9F5);
inline constexpr Color lamp = Color::hex(0xFFF3A6);
inline constexpr Color wood = Color::hex(0xC98A4B);
// Here and below, a Dark partner is lower than its base in all three channels; keep that when
// changing either one, or shading drawn with the pair may turn round.
inline constexpr Color woodDark = Color::hex(0x8E5A2C);
inline constexpr Color skin = Color::hex(0xF4C29A);

inline constexpr Color gold = Color::hex(0xFFC83D);
inline constexpr Color goldDark = Color::hex(0xE08E1C);
inline constexpr Color silver = Color::hex(0xDCE3EC);
inline constexpr Color silverDark = Color::hex(0x98A5B8);
inline constexpr Color bronze = Color::hex(0xD9894A);
inline constexpr Color bronzeDark = Color::hex(0x9C5A2A);

inline constexpr Color grass = Color::hex(0x6CC24A);
inline constexpr Color grassDark = Color::hex(0x4A9A35);
inline constexpr Color dirt = Color::hex(0x9C6B43);
inline constexpr Color dirtDark = Color::hex(0x74492A);
inline constexpr Color sand = Color::hex(0xEBCB8B);
inline constexpr Color sandDark = Color::hex(0xCFA560);
inline constexpr Color snow = Color::hex(0xF2F7FC);
inline constexpr Color ice = Color::hex(0xB9D8F0);
inline constexpr Color rock = Color::hex(0x8A8FA3);

// The interface tones are separate values, close to the plain ones but not derived from them:
// changing red (0xE5483B) leaves uiRed (0xEE5148) as it was.
inline constexpr Color uiGreen = Color::hex(0x58C35A);
inline constexpr Color uiBlue = Color::hex(0x3D9BEA);
inline constexpr Color uiOrange = Color::hex(0xFF9C2B);
inline constexpr Color uiRed = Color::hex(0xEE5148);
inline constexpr Color uiGrey = Color::hex(0xA3ABB6);
inline constexpr Color panel = Color::hex(0xFFF6E4);
inline constexpr Color panelEdge = Color::hex(0xE3C99C);

}  // namespace assetgen::palette

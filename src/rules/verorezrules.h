// SPDX-License-Identifier: GPL-3.0-or-later
// How the Verorez button moves: the jump on a hit and the wander step, in twips.
#pragma once

namespace verorez {

// All whole numbers of twips, held as single-precision values like the position itself.
inline constexpr float JumpWidth = 8400;
inline constexpr float JumpHeight = 7800;
inline constexpr float LowEdge = 395;
inline constexpr float RightEdge = JumpWidth - 275;   // 8125
inline constexpr float BottomEdge = JumpHeight - 275; // 7525
inline constexpr float Step = 275;
inline constexpr float DirectionDraw = 5;
inline constexpr int DirectionSplit = 2; // a draw of 2 or less moves left or up

struct Position
{
    float left;
    float top;
    bool operator==(const Position &) const = default;
};

// The integer nearest to 5 * r, a tie going to the even neighbour (r = 0.5 gives 2).
int directionOf(float r);

// Where a hit sends the button, given the two draws: anywhere in [0, 8400) x [0, 7800).
Position jump(float r1, float r2);

// One tick of the wander from a position, given the tick's two draws. Near an edge the button
// is pushed back inwards on one axis (left before top before right before bottom); elsewhere it
// steps on both axes at random.
Position wander(Position from, float r1, float r2);

} // namespace verorez

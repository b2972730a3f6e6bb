// SPDX-License-Identifier: GPL-3.0-or-later
// The Verorez button's movement rules.
#include "rules/verorezrules.h"

#include <cmath>

namespace verorez {

int directionOf(float r)
{
    const float scaled = DirectionDraw * r;          // single precision, like the draw
    return static_cast<int>(std::nearbyint(scaled)); // default rounding: halves to even
}

Position jump(float r1, float r2)
{
    return {r1 * JumpWidth, r2 * JumpHeight};
}

Position wander(Position p, float r1, float r2)
{
    // Both draws are made on every tick, even when an edge decides it.
    const int d1 = directionOf(r1);
    const int d2 = directionOf(r2);
    if (p.left < LowEdge)
        return {p.left + Step, p.top};
    if (p.top < LowEdge)
        return {p.left, p.top + Step};
    if (p.left > RightEdge)
        return {p.left - Step, p.top};
    if (p.top > BottomEdge)
        return {p.left, p.top - Step};
    return {d1 > DirectionSplit ? p.left + Step : p.left - Step,
            d2 > DirectionSplit ? p.top + Step : p.top - Step};
}

} // namespace verorez

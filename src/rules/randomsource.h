// SPDX-License-Identifier: GPL-3.0-or-later
// The uniform random source shared by the Verorez button's hit and wander.
#pragma once

#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A single-precision value in [0, 1), never 1.
    virtual float next() = 0;
};

// Never seeded by the program: every run draws the same sequence.
class FixedStateRandom final : public RandomSource
{
public:
    float next() override
    {
        // 24 high bits of a fixed-state Mersenne Twister: the same values with every standard
        // library (distributions differ between them, engines do not), and never 1.
        return static_cast<float>(m_engine() >> 8) * 0x1.0p-24f;
    }

private:
    std::mt19937 m_engine; // default state, deliberately never reseeded
};

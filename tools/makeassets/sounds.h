// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three sound cues, synthesised from sine partials and simple envelopes.
#pragma once

#include <QList>

inline constexpr int kSampleRate = 44100;

// The hit: a short, bright pop with a clean attack, so that quick hits each stay audible.
QList<qint16> synthHit();
// The splash chime: one struck bell with decaying partials.
QList<qint16> synthChime();
// The goodbye: a warm major chord that swells in and fades out.
QList<qint16> synthClosingChord();

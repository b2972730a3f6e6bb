// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's virtual-key codes, translated from Qt's keys for the key-down handlers.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace virtualkey {

enum Code {
    Back = 8,
    Tab = 9,
    Return = 13,
    Space = 32,
    Execute = 43,
};

// The virtual-key code of a Qt key, or 0 for a key that has none.
int fromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The virtual-key code of an X key symbol that Qt gives no key of its own, or 0.
int fromKeySymbol(quint32 keysym);
// The virtual-key code of a key event, from Qt's key or, where Qt has none, the key symbol.
int fromEvent(const QKeyEvent &event);

} // namespace virtualkey

// SPDX-License-Identifier: GPL-3.0-or-later
// Qt keys to the virtual-key codes that the key handlers were written against.
#include "forms/virtualkey.h"

#include <QKeyEvent>

namespace virtualkey {

int fromQt(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // the codes of letters are their capitals
    // Qt numbers F1 to F24 consecutively, so the offset carries over: F1 gives 0x70 and F12 gives
    // 0x7B.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Without the keypad flag a digit keeps Qt's own code, the character '0' to '9'; with it, the
    // code is 0x60 plus the digit, so keypad 7 gives 0x67.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 0x60 + (key - Qt::Key_0) : key;
    switch (key) {
    case Qt::Key_Backspace:
        return Back;
    case Qt::Key_Tab:
    // Shift+Tab reaches Qt as Backtab and gives the same code as Tab, so the code alone does not
    // tell the direction.
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Clear:
        return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Return;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return Space;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Select:
        return 0x29;
    case Qt::Key_Printer:
        return 0x2A;
    case Qt::Key_Execute:
        return Execute;
    case Qt::Key_Print:
        return 0x2C;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Help:
        return 0x2F;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 0x5B;
    case Qt::Key_Super_R:
        return 0x5C;
    case Qt::Key_Menu:
        return 0x5D;
    case Qt::Key_Sleep:
        return 0x5F;
    // These keys give a different code on the keypad than on the main keyboard, by the same keypad
    // flag as the digits; an asterisk off the keypad has no code and gives 0.
    case Qt::Key_Asterisk:
        return keypad ? 0x6A : 0;
    case Qt::Key_Plus:
        return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus:
        return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period:
        return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash:
        return keypad ? 0x6F : 0xBF;
    case Qt::Key_NumLock:
        return 0x90;
    case Qt::Key_ScrollLock:
        return 0x91;
    case Qt::Key_Semicolon:
        return 0xBA;
    case Qt::Key_Equal:
        return 0xBB;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_QuoteLeft:
        return 0xC0;
    case Qt::Key_BracketLeft:
        return 0xDB;
    case Qt::Key_Backslash:
        return 0xDC;
    case Qt::Key_BracketRight:
        return 0xDD;
    case Qt::Key_Apostrophe:
        return 0xDE;
    // Any key not listed here, including those with no virtual-key code, gives 0, which matches
    // none of the Code values the handlers test for.
    default:
        return 0;
    }
}

// Only the X Execute symbol is known here; every other symbol gives 0.
int fromKeySymbol(quint32 keysym)
{
    switch (keysym) {
    case 0xFF62: // XK_Execute
        return Execute;
    default:
        return 0;
    }
}

int fromEvent(const QKeyEvent &event)
{
    // Qt leaves some keys without a name (Execute among them, on X11); their native symbol,
    // the X key symbol on X11 and Wayland, still tells which key it was.
    if (event.key() == 0 || event.key() == Qt::Key_unknown)
        return fromKeySymbol(event.nativeVirtualKey());
    // The modifiers are passed on so that fromQt can tell keypad digits and operators from those
    // of the main keyboard.
    return fromQt(event.key(), event.modifiers());
}

} // namespace virtualkey

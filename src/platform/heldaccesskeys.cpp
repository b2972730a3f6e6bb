// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide filter that lets an access key act once per press.
#include "platform/heldaccesskeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldAccessKeys::HeldAccessKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldAccessKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        m_keys[key->key()].released = key->timestamp();
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!key->modifiers().testFlag(Qt::AltModifier))
        return false;
    // The same press comes by once for each widget from the focused one up to its window.
    if (key->timestamp() != m_lastPress || key->key() != m_lastKey) {
        Times &times = m_keys[key->key()];
        const quint64 at = key->timestamp();
        const bool stillDown = times.released < times.pressed && at - times.pressed < LostMs;
        m_repeat = key->isAutoRepeat() || stillDown || (times.released == at && at != 0);
        times.pressed = at;
        m_lastPress = at;
        m_lastKey = key->key();
    }
    if (!m_repeat)
        return false;
    key->accept(); // taken as a key for the focused control, which ignores it
    return true;
}

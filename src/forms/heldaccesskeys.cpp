// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide filter that lets an access key act once per press.
#include "forms/heldaccesskeys.h"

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
        m_released[key->key()] = key->timestamp();
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!key->modifiers().testFlag(Qt::AltModifier))
        return false;
    const heldkey::Step s = heldkey::press(key->key(), key->timestamp(), key->isAutoRepeat(),
                                           m_released.value(key->key()), m_last);
    m_last = s.last;
    if (!s.repeat)
        return false;
    key->accept(); // taken as a key for the focused control, which ignores it
    return true;
}

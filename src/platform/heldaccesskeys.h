// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide filter that lets an access key (Alt+letter) act once per press, however long
// it is held.
#pragma once

#include <QHash>
#include <QObject>

// A held key repeats; a held access key would press its button again and again, and a repeat
// can land on another window: Alt+X held in the table leaves it and then ends the game. An access
// key acts once per press, as a click does. Qt flags the repeats, but not always: X sends each as
// a release and a press at the same moment, and when the program is busy Qt may not pair them. So
// the keys are followed here too, by the X server's own times.
class HeldAccessKeys : public QObject
{
public:
    // Follows the keys of every window of the application from now until it is destroyed.
    HeldAccessKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key pressed again this long after its last press, with no release seen, was let go in
    // another program's window.
    static constexpr quint64 LostMs = 1000;
    struct Times
    {
        quint64 pressed = 0;
        quint64 released = 0;
    };
    QHash<int, Times> m_keys;
    quint64 m_lastPress = 0;
    int m_lastKey = 0;
    bool m_repeat = false;
};

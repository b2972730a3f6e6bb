// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide filter that lets an access key (Alt+letter) act once per press, however long
// it is held, and the rule it follows.
#pragma once

#include <QHash>
#include <QObject>

// A held key repeats; a held access key would press its button again and again, and a repeat
// can land on another window: Alt+X held in the table leaves it and then ends the game. An access
// key acts once per press, as a click does. Qt flags the repeats, but not always: X sends each as
// a release and a press at the same moment, and when the program is busy Qt may not pair them. So
// the keys are followed here too, by the X server's own times.
namespace heldkey {

// A key pressed again this long after its last press, with no release seen, was let go in
// another program's window.
inline constexpr quint64 LostMs = 1000;

// The X server's times of one key's last press and last release (0 for none yet).
struct Times
{
    quint64 pressed = 0;
    quint64 released = 0;
};

// The last press looked at: one press comes by once for each widget from the focused one up to
// its window, and is the same press each time.
struct LastPress
{
    int key = 0;
    quint64 at = 0;
    bool repeat = false;
};

struct Step
{
    bool repeat; // the press is a repeat of a key held down: it must not act
    Times times; // the key's times after the press
    LastPress last;
};

// What a press of key at the X server's time at, flagged by Qt as a repeat or not, is, given
// that key's times so far and the press looked at last.
constexpr Step press(int key, quint64 at, bool autoRepeat, Times times, LastPress last)
{
    if (at == last.at && key == last.key)
        return {last.repeat, times, last};
    const bool stillDown = times.released < times.pressed && at - times.pressed < LostMs;
    // X sends a repeat as a release and a press at the same instant.
    const bool sameInstant = times.released == at && at != 0;
    const bool repeat = autoRepeat || stillDown || sameInstant;
    return {repeat, {at, times.released}, {key, at, repeat}};
}

} // namespace heldkey

class HeldAccessKeys : public QObject
{
public:
    // Follows the keys of every window of the application from now until it is destroyed.
    HeldAccessKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<int, heldkey::Times> m_keys;
    heldkey::LastPress m_last;
};

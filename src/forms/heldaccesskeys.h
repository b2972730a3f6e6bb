// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide filter that lets an access key (Alt+letter) act once per press, however long
// it is held, and the rule it follows.
#pragma once

#include <QHash>
#include <QObject>

// A held key repeats; a held access key would press its button again and again, and a repeat
// can land on another window: Alt+X held in the table leaves it and then ends the game. An access
// key acts once per press, as a click does. Only the keyboard can say that a key is held: the X
// server repeats a held key as a release and a press stamped with one and the same time (Qt's
// xcb does not ask XKB for detectable auto-repeat), and the Wayland compositor's repeat comes
// flagged. Qt flags X's repeats too, but only when it finds the pair together in its queue,
// which a busy program may not; so a press that comes at the very time of its key's last
// release is a repeat as well. Nothing is guessed from time: a release can reach no window of
// ours (the window that had the keyboard closed, or a modal one blocked it), and a press after
// such a release is a new press all the same, one a player expects to act.
namespace heldkey {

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
    LastPress last;
};

// What a press of key at the X server's time at, flagged by Qt as a repeat or not, is, given
// the X server's time of that key's last release seen (0 for none) and the press looked at last.
constexpr Step press(int key, quint64 at, bool autoRepeat, quint64 released, LastPress last)
{
    if (at == last.at && key == last.key)
        return {last.repeat, last};
    const bool sameInstant = released == at && at != 0;
    const bool repeat = autoRepeat || sameInstant;
    return {repeat, {key, at, repeat}};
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
    QHash<int, quint64> m_released; // the X server's time of each key's last release
    heldkey::LastPress m_last;
};

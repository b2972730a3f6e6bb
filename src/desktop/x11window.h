// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of an X11 window manager beyond Qt's window flags.
#pragma once

#include <functional>
#include <optional>

#include <QMargins>
#include <QSize>

class QByteArray;
class QWidget;

namespace x11 {

// Keeps a top-level window out of the task bar (_NET_WM_STATE_SKIP_TASKBAR): before the window
// is mapped as a property the window manager reads, afterwards as a request to it. Does nothing
// where the program does not run on X11.
void keepOutOfTaskBar(QWidget *window);

// Asks for a fixed dialog frame: a title bar with the caption and a close button, and nothing
// to move, resize, maximize or minimize the window with (Motif hints, which Qt's flags cannot
// express: Qt always offers moving and resizing). Window managers differ in how much of it they
// grant: openbox, for one, keeps its minimize button. Returns false, having done nothing, off
// X11.
bool fixDialogFrame(QWidget *window);

// The frame the window manager draws around a window, as it last reported it
// (_NET_FRAME_EXTENTS): nothing before it has, or off X11.
std::optional<QMargins> frameExtents(QWidget *window);

// The inside of a window whose frame, as a window manager reports it, covers the area exactly;
// nothing when the report cannot be a frame: a side below zero (seen while KWin makes the frame)
// or a frame as large as half the area.
std::optional<QSize> insideOfFrame(QSize area, QMargins frame);

// Calls back, queued, each time the window manager reports the frame of the window anew: some
// report it only after the window is on the screen, some change it later. Lasts as long as the
// window; does nothing off X11.
void onFrameExtentsChange(QWidget *window, std::function<void()> callback);

// Whether an X server answers at the display name (empty: $DISPLAY), before the program starts
// Qt on it. True where the program is built without X11 support, which then cannot tell.
bool displayAnswers(const QByteArray &display);

} // namespace x11

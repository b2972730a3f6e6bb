// What the program asks of an X11 window manager beyond Qt's window flags.
#pragma once

class QWidget;

namespace x11 {

// Keeps a top-level window out of the task bar (_NET_WM_STATE_SKIP_TASKBAR): before the window
// is mapped as a property the window manager reads, afterwards as a request to it. Does nothing
// where the program does not run on X11.
void keepOutOfTaskBar(QWidget *window);

} // namespace x11

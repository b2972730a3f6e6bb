// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the program's windows is the active one as far as they go. The windows read and set
// it; whoever watches the activations keeps it. Nothing but a declaration, so that the window
// base and the watcher, which calls the windows back, need not know each other.
#pragma once

class Form;

class ActiveWindow
{
public:
    // The one the desktop last activated, or the one the program showed since, whether the
    // desktop gave it the focus or not. Disabled windows never are.
    virtual Form *current() const = 0;
    virtual void setCurrent(Form *form) = 0;

protected:
    ~ActiveWindow() = default;
};

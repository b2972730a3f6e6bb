// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window: load on first show, activation among the program's own windows,
// a client area laid out in twips, hidden rather than destroyed, deaf while disabled.
#pragma once

#include <QMainWindow>
#include <QPointer>

class ActiveWindow;
// The tests' way to a window's handlers and member timers (they find controls by their object
// names). Each window names TestAccess<itself> as its friend; the program defines none of them,
// the tests do.
template <class Window> class TestAccess;

class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the window modeless and makes it active; the first show loads it.
    virtual void showForm();
    // Whether the window's first show waits for its load to let it go.
    bool firstShowHeld() const { return m_firstShowHeld; }
    // Readies the window for its first show without loading or showing it: its controls' style
    // and fonts, and its native window, so that the first show costs little more than a map.
    void prepare();

    // The client area: the origin of every twips position, below the menu bar if there is one.
    QWidget *client() const { return m_client; }
    // Sizes the client area of the restored window: the window's design size.
    void setClientSizeTwips(int width, int height);

    // The factor the window's layout is drawn at: 1 as designed, less on a screen too small
    // for it.
    double layoutScale() const;
    // Fits the window into an area of the screen: where the window, with its frame and menu
    // bar around its design size, is larger than the area, its whole layout (positions, sizes,
    // fonts and line widths) shrinks by one factor so that it fits; where it fits, the layout
    // is the design's, to the pixel. `frame` is the window manager's frame around the window.
    void fitLayoutTo(const QRect &area, const QMargins &frame);

    // Where the window tells that the program showed it, making it the active one among the
    // program's windows; the owner hands it when it creates the window. Without one (a window
    // built on its own) a show of the window that is already the active one counts as a show.
    void setActiveWindow(ActiveWindow *activeWindow) { m_activeWindow = activeWindow; }

    // Runs Form_Activate if this activation counts as one among the program's own windows and
    // is not the one that the window's show asked for, whose work was done at the show. Called
    // by the application-wide activation watcher.
    void windowActivated(bool cameFromOutside);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

protected:
    // Called from Form_Load: the first show waits until releaseFirstShow(), for work that the
    // load started elsewhere (the table read from the disk); further shows meanwhile are that
    // one show.
    void holdFirstShow() { m_firstShowHeld = true; }
    void releaseFirstShow();
    // The first show of the window; later shows only make it visible and active.
    virtual void showFirstTime() { show(); }
    // A close through the frame while the window is enabled. Hides it by default.
    virtual void frameClose() { hide(); }
    // Re-reads the system colours; runs when the desktop's colour scheme changes.
    virtual void applyColours() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The window was shown by the program: what its activation does happens now.
    void shown(bool alreadyActive);
    // Fits the layout to the window's screen and its frame as far as they are known; again
    // whenever either changes.
    void fitToScreen();
    QMargins frameAround();
    void resizeToClient();
    void firstShow();

    QWidget *m_client;
    QSize m_designClient; // in twips
    bool m_followsScreen = false;
    ActiveWindow *m_activeWindow = nullptr;
    QPointer<QWidget> m_lastFocus; // given back when the window is enabled again
    bool m_loaded = false;
    bool m_firstShowHeld = false;  // the load has yet to let the first show go
    bool m_activationOwed = false; // a show's Form_Activate ran before its activation came
};

namespace activation {

enum class Event {
    Shown,     // the program showed the window, or showed it again while it was on the screen
    Activated, // the desktop made the window the active one
};

struct Step
{
    bool runs; // Form_Activate runs
    bool owed; // the activation that a show asked for has not come yet
};

// What an event does to one of the program's windows. A show runs Form_Activate at once: a
// desktop may show a window without making it the active one (GNOME refuses the focus to a
// window shown without a fresh input event), and what the window does on its activation must
// not wait for an activation that may never come. The activation that the show asked for, when
// it does come, is then no new one. Any other activation runs Form_Activate when it is one among
// the program's own windows, not a return from another application. A show of the window that
// is already the active one is none: nothing changes.
constexpr Step step(Event event, bool alreadyActive, bool owed, bool cameFromOutside)
{
    if (event == Event::Shown)
        return alreadyActive ? Step{false, owed} : Step{true, true};
    if (owed)
        return {false, false};
    return {!cameFromOutside, false};
}

} // namespace activation

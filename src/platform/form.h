// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every window: load on first show, activation among the program's own windows,
// a client area laid out in twips, hidden rather than destroyed, deaf while disabled.
#pragma once

#include <QMainWindow>
#include <QPointer>

class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the window modeless and makes it active; the first show loads it.
    void showForm();
    // Readies the window for its first show without loading or showing it: its controls' style
    // and fonts, and its native window, so that the first show costs little more than a map.
    void prepare();

    // The client area: the origin of every twips position, below the menu bar if there is one.
    QWidget *client() const { return m_client; }
    // Sizes the client area of the restored window.
    void setClientSizeTwips(int width, int height);

    // Runs Form_Activate if this activation counts as one among the program's own windows.
    // Called by the application-wide activation watcher.
    void windowActivated(bool cameFromOutside);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

protected:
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
    QWidget *m_client;
    QPointer<QWidget> m_lastFocus; // given back when the window is enabled again
    bool m_loaded = false;
    bool m_justShown = false;
};

namespace activation {
// Whether an activation of one of the program's windows runs its Form_Activate: always when the
// window was just shown, otherwise only when it did not come back from another application.
constexpr bool runsActivate(bool justShown, bool cameFromOutside)
{
    return justShown || !cameFromOutside;
}
} // namespace activation

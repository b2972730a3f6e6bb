// SPDX-License-Identifier: GPL-3.0-or-later
// A whole program built from test doubles, in a temporary current directory of its own.
#pragma once

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "access.h"
#include "doubles.h"
#include "game/frmverorez.h"
#include "startup/program.h"

class TestProgram
{
public:
    TestProgram()
    {
        // Nothing a test does may touch the player's own files.
        QStandardPaths::setTestModeEnabled(true);
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    ~TestProgram() { QDir::setCurrent(m_oldDir); }

    QString dir() const { return m_dir.path(); }

    // Whether the program has created the window of that name yet (windows are made on first use).
    static bool hasWindow(QStringView objectName)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [objectName](QWidget *w) { return w->objectName() == objectName; });
    }
    frmVerorez &game() { return program.gameWindow(); }

    // Waits until the high-score file's owner has answered every request (a load, a save): its
    // outcome has then reached the windows.
    bool settle(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return !program.hiscoreStore().busy(); }, timeoutMs);
    }
    // Shows the game window as the hand-over does, and waits for its table to be loaded.
    void showGame()
    {
        game().showForm();
        settle();
    }

    // Plays a game to its end through the game window's handlers: New, the given number of hits
    // (each jump drawing 0.5 and 0.5), and the sixty ticks of the countdown. The game window is
    // then disabled and the score dialog shown.
    void playGame(int hits)
    {
        inside(game()).cmdNew_Click();
        for (int i = 0; i < hits; ++i) {
            random.push({0.5f, 0.5f});
            inside(game()).cmdVerorez_Click();
        }
        for (int tick = 0; tick < 60; ++tick)
            inside(game()).tmrTimer_Timer();
    }
    QString hiscorePath() const { return m_dir.filePath(QStringLiteral("Hiscore.dat")); }

    RecordingSoundCue sound;
    RecordingMessageBox messages;
    ScriptedRandom random;
    int endCalls = 0;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;

public:
    // Built last, once the current directory is the temporary one.
    Program program{{sound, messages, random, [this] {
                         ++endCalls;
                     }}};
};

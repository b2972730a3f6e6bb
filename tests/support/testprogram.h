// A whole program built from test doubles, in a temporary current directory of its own.
#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "doubles.h"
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

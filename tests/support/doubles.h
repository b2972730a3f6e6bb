// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles for the program's seams: sound, message boxes, chance.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "forms/messagebox.h"
#include "rules/randomsource.h"
#include "soundcue/soundcue.h"

// Lists every cue that was started, with the time since the recorder was made.
class RecordingSoundCue final : public SoundCue
{
public:
    struct Played
    {
        Cue cue;
        qint64 atMs;
        QString file() const { return cueFileName(cue); }
    };
    RecordingSoundCue() { m_clock.start(); }
    void play(Cue cue) override { m_played.append({cue, m_clock.elapsed()}); }
    void prepare() override
    {
        ++m_prepared;
        if (whenPrepared)
            whenPrepared();
    }
    std::function<void()> whenPrepared;
    // How often the sound system was readied.
    int prepared() const { return m_prepared; }

    // The files of the cues played, in order: what the player would have heard.
    QStringList files() const
    {
        QStringList names;
        for (const Played &p : m_played)
            names << p.file();
        return names;
    }
    const QList<Played> &played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QElapsedTimer m_clock;
    QList<Played> m_played;
    int m_prepared = 0;
};

// Lists the text of every message box; an optional action runs while the "box" is up.
class RecordingMessageBox final : public MessageBox
{
public:
    void show(const QString &text) override
    {
        m_texts.append(text);
        if (whileShown)
            whileShown();
    }
    const QStringList &texts() const { return m_texts; }
    void clear() { m_texts.clear(); }
    std::function<void()> whileShown;

private:
    QStringList m_texts;
};

// Hands out the values it was given, in order; fails the test when it runs dry.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : m_values(values) {}
    void push(std::initializer_list<float> values) { m_values.insert(m_values.end(), values); }
    float next() override;
    int drawn() const { return m_drawn; }
    std::size_t left() const { return m_values.size(); }

private:
    std::deque<float> m_values;
    int m_drawn = 0;
};

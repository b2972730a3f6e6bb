// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the program's four windows and of what they share: the game state, the random
// source, the sound cue and the message box. Windows are created on first use.
#pragma once

#include <functional>
#include <memory>

#include "forms/activationwatcher.h"
#include "forms/heldaccesskeys.h"
#include "game/frmverorez.h"
#include "game/gamewindows.h"
#include "scores/hiscorestore.h"
#include "state/gamestate.h"

class frmHiscore;
class frmPoints;
class frmStart;
class MessageBox;
class RandomSource;
class SoundCue;

// The outside world as the program meets it; tests hand in doubles.
struct Services
{
    SoundCue &sound;
    MessageBox &messages;
    RandomSource &random;
    std::function<void()> endProgram;
};

class Program final : public GameWindows
{
public:
    explicit Program(Services services);
    ~Program() override;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Opens the start-up window, as the program's entry does.
    void start();

    GameState &state() { return m_state; }
    HiscoreStore &hiscoreStore() { return m_hiscoreStore; }
    frmStart &startWindow();
    frmPoints &pointsWindow() override;
    frmHiscore &hiscoreWindow() override;
    // The game window, as the score windows see it (a Form) and as the rest does.
    frmVerorez &gameWindow() override;
    bool scoreEntryOpen() const override;
    void endProgram() override;

private:
    // What acts on every window of the program, for as long as it runs: activation among its
    // own windows told from a return from another application, and access keys held down.
    ActivationWatcher m_activation;
    HeldAccessKeys m_heldKeys;
    Services m_services;
    GameState m_state;
    HiscoreStore m_hiscoreStore;
    std::unique_ptr<frmStart> m_start;
    std::unique_ptr<frmVerorez> m_verorez;
    std::unique_ptr<frmPoints> m_points;
    std::unique_ptr<frmHiscore> m_hiscore;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the windows on first use and hands each the shared parts.
#include "startup/program.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "desktop/imagefile.h"
#include "forms/messagebox.h"
#include "game/frmverorez.h"
#include "scores/frmhiscore.h"
#include "scores/frmpoints.h"
#include "startup/frmstart.h"

// The activation watcher and the held-key filter start with the program (members of it) and act
// on all its windows; each window is handed the watcher's record of the active one as it is
// made.
Program::Program(Services services) : m_services(std::move(services)) {}

Program::~Program()
{
    // Dialogs before the windows they give back to.
    m_hiscore.reset();
    m_points.reset();
    m_verorez.reset();
    m_start.reset();
}

void Program::start()
{
    frmStart &splash = startWindow();
    // The icon's format needs an image plugin; the first window need not wait for it.
    QObject::connect(&splash, &frmStart::onScreen, &splash, [] {
        // Every size a task bar or a switcher may ask for; the 16-colour 32 x 32 icon is the
        // 32 size.
        QIcon icon(
            QPixmap::fromImage(imagefile::read(QStringLiteral(":/images/verorez.ico"), "ICO")));
        for (int side : {16, 22, 24, 48, 64, 128, 256})
            icon.addPixmap(QPixmap::fromImage(
                imagefile::read(QStringLiteral(":/images/verorez-%1.png").arg(side), "PNG")));
        QApplication::setWindowIcon(icon); // every window without one of its own, this too
    });
    splash.showForm();
}

frmStart &Program::startWindow()
{
    if (!m_start) {
        m_start = std::make_unique<frmStart>(m_services.sound, *this);
        m_start->setActiveWindow(&m_activation);
    }
    return *m_start;
}

frmVerorez &Program::gameWindow()
{
    if (!m_verorez) {
        m_verorez = std::make_unique<frmVerorez>(m_state, m_hiscoreStore, m_services.random,
                                                 m_services.sound, m_services.messages, *this);
        m_verorez->setActiveWindow(&m_activation);
    }
    return *m_verorez;
}

frmPoints &Program::pointsWindow()
{
    if (!m_points) {
        m_points = std::make_unique<frmPoints>(m_state, m_services.messages, *this);
        m_points->setActiveWindow(&m_activation);
    }
    return *m_points;
}

frmHiscore &Program::hiscoreWindow()
{
    if (!m_hiscore) {
        m_hiscore =
            std::make_unique<frmHiscore>(m_state, m_hiscoreStore, m_services.messages, *this);
        m_hiscore->setActiveWindow(&m_activation);
    }
    return *m_hiscore;
}

bool Program::scoreEntryOpen() const
{
    return m_points && m_points->isVisible();
}

void Program::endProgram()
{
    // Nothing is saved at the end, but for scores whose save is still out or was held up: those
    // get a few seconds, with the windows answering, and the player hears once what was lost.
    m_hiscoreStore.finish(HiscoreTable::of(m_state), &m_hiscoreStore, [this](const QString &lost) {
        if (!lost.isEmpty())
            m_services.messages.show(lost);
        if (m_services.endProgram)
            m_services.endProgram();
    });
}

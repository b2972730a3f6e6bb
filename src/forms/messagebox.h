// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: application-modal, a text and a single OK, no icon.
#pragma once

#include <QString>

class MessageBox
{
public:
    virtual ~MessageBox() = default;
    // Returns once the player has closed the box.
    virtual void show(const QString &text) = 0;
};

class QtMessageBox final : public MessageBox
{
public:
    void show(const QString &text) override;
};

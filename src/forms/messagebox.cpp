// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, titled with the application's title.
#include "forms/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

void QtMessageBox::show(const QString &text)
{
    // Modal to the whole application, and over the window that asked. That window is not the
    // box's parent: a disabled parent disables its dialogs too, and the game window greys when
    // its countdown runs out, which may happen while its key check's message is open.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Verorez"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (QWidget *asking = QApplication::activeWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(asking->windowHandle());
    }
    box.exec();
}

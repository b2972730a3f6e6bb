// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, titled with the application's title.
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBox::show(const QString &text)
{
    // Over the window that asked, as a dialog of it, but modal to the whole application.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Verorez"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

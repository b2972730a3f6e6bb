// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program: a maximized, captioned window. Verorez's start-up time and
// memory are judged against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Least Qt window"));
    window.showMaximized();
    return QApplication::exec();
}

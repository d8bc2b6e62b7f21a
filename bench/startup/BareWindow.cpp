// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up bench: a Qt program that shows one main window with nothing in
// it but what Qt itself draws, a menu bar of two menus over an empty area of the board's size.
// Built with BARE_EMPTY, one empty window without even a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef BARE_EMPTY
    QWidget window;
    window.resize(432, 455);
#else
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Игра"));
    window.menuBar()->addMenu(QStringLiteral("&?"));
    auto* area = new QWidget;
    area->setFixedSize(432, 432);
    window.setCentralWidget(area);
#endif
    window.setWindowTitle(QStringLiteral("Bare"));
    window.show();
    return app.exec();
}

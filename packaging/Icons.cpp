// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon and its saved games' icon as PNG files for the desktop's icon theme.
// tovra_icons <folder> <context> <name> <size>...  writes
// <folder>/<size>x<size>/<context>/<name>.png each: the program's icon for the context apps, a
// saved game's for mimetypes. Runs on the offscreen platform, so it needs no display.

#include "ui/pictures/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <folder> apps|mimetypes <name> <size>...\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString context = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    if (context != QStringLiteral("apps") && context != QStringLiteral("mimetypes")) {
        std::fprintf(stderr, "unknown icon context: %s\n", argv[2]);
        return 2;
    }

    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 16 || size > 1024) {
            std::fprintf(stderr, "bad icon size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/%3").arg(folder).arg(size).arg(context);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        const QImage icon = context == QStringLiteral("apps") ? Pictures::ProgramIcon(int(size))
                                                              : Pictures::SavedGameIcon(int(size));
        if (!QDir().mkpath(dir) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon and its saved games' icon for the desktop's icon theme.
// tovra_icons <folder> <context> <name> <size>...  writes
// <folder>/<size>x<size>/<context>/<name>.png for each number, and
// <folder>/scalable/<context>/<name>.svg for the word scalable: the program's icon for the
// context apps, a saved game's for mimetypes. The PNGs and the SVG are painted by the same
// code, so they cannot drift apart. Runs on the offscreen platform, so it needs no display.

#include "ui/pictures/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

// The SVG's own grid: one unit is a pixel of the largest PNG, so the page's edges and the
// board's lines lie where they lie there.
constexpr int SvgUnits = 256;

bool WriteSvg(const QString& file, bool program, const QString& title) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(SvgUnits, SvgUnits));
    svg.setViewBox(QRect(0, 0, SvgUnits, SvgUnits));
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg)) return false;
    if (program)
        Pictures::PaintProgramIcon(p, SvgUnits);
    else
        Pictures::PaintSavedGameIcon(p, SvgUnits);
    return p.end() && QFileInfo(file).size() > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <folder> apps|mimetypes <name> <size>|scalable...\n",
                     argv[0]);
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
    const bool program = context == QStringLiteral("apps");

    for (int i = 4; i < argc; ++i) {
        if (QByteArray(argv[i]) == "scalable") {
            const QString dir = QStringLiteral("%1/scalable/%2").arg(folder, context);
            const QString file = QStringLiteral("%1/%2.svg").arg(dir, name);
            const QString title =
                program ? QStringLiteral("Tovra2000") : QStringLiteral("Tovra2000 saved game");
            if (!QDir().mkpath(dir) || !WriteSvg(file, program, title)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            continue;
        }
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 16 || size > 1024) {
            std::fprintf(stderr, "bad icon size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/%3").arg(folder).arg(size).arg(context);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        const QImage icon =
            program ? Pictures::ProgramIcon(int(size)) : Pictures::SavedGameIcon(int(size));
        if (!QDir().mkpath(dir) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

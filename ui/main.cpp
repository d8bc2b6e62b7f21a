// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/pictures/Pictures.h"
#include "ui/vcl/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    TApplication Application(argc, argv);
    Application.Title = QStringLiteral("Tovra2000");
    Application.setApplicationName(Application.Title);
    Application.setWindowIcon(Pictures::ProgramIcons());
    // Lets desktop shells match the window to its installed menu entry.
    Application.setDesktopFileName(QStringLiteral("org.example.tovra2000"));

    // Qt's own dialogs and buttons speak Russian like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Application.installTranslator(&qtTranslator);

    // Created once, in this order, and kept until the program ends.
    TForm1 Form1;
    TForm2 Form2(&Form1);
    TForm3 Form3(&Form1);
    TForm4 Form4(&Form1);
    TForm5 Form5(&Form1);
    TForm6 Form6(&Form1);
    Form1.Forms = {&Form2, &Form3, &Form4, &Form5, &Form6};
    Form2.SetGame(&Form1.Game);

    Form1.show();
    return Application.exec();
}

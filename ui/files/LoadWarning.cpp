// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/LoadWarning.h"

#include "storage/SavedGame.h"
#include "ui/files/FileAccess.h"

#include <QCoreApplication>

#include <cassert>

// Builds the text that tells why a saved game was not loaded. One of the three reason functions
// gives the second line, and LoadWarningText sets it under the shared opening words and the
// escaped file name. A reason must not be empty, which the assertions check in debug builds.
QString TooShortReason() {
    return QCoreApplication::translate("LoadWarning", "Файл короче сохранённой игры (%1 байт).")
        .arg(SavedGameSize);
}

QString DamageReason(TDamage damage) {
    // There is no default branch, so a compiler can warn when a new TDamage value has no words
    // here.
    switch (damage) {
    case TDamage::Settings:
        return QCoreApplication::translate("LoadWarning", "Неверные параметры игры.");
    case TDamage::MoveCount:
        return QCoreApplication::translate("LoadWarning", "Неверный счётчик ходов.");
    case TDamage::Board:
        return QCoreApplication::translate("LoadWarning", "Повреждена доска.");
    case TDamage::GoalMap:
        return QCoreApplication::translate("LoadWarning", "Повреждена карта целей.");
    case TDamage::PieceCount:
        return QCoreApplication::translate("LoadWarning", "Неверное число фишек.");
    case TDamage::MoveRecord:
        return QCoreApplication::translate("LoadWarning", "Повреждена запись последнего хода.");
    case TDamage::MovesMismatch:
        return QCoreApplication::translate("LoadWarning", "Последние ходы не совпадают с доской.");
    }
    assert(false && "every damage has its words");
    // Reached in a release build only for a value outside the cases above; the empty result breaks
    // LoadWarningText's precondition.
    return {};
}

QString ReadFailureReason(const QString& systemWords) {
    assert(!systemWords.isEmpty());
    return QCoreApplication::translate("LoadWarning", "Ошибка чтения: %1").arg(systemWords);
}

QString LoadWarningText(const QString& bareName, const QString& reason) {
    assert(!reason.isEmpty());
    return OpenFailed() + u' ' + VisibleFileName(bareName) + u'\n' + reason;
}

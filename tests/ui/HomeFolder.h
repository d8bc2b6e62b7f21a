// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A home folder of the test's own while it lives: HOME, and XDG_CONFIG_HOME below it, where
// user-dirs.dirs names the user's folders. QStandardPaths reads both afresh at every call, so
// the file dialogs see this home at once; the old values come back at the end. Qt's own
// dialogs keep their settings in the folder the process's first settings found, and would write
// them there after the home is gone: their folder follows the home too.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <optional>

class THomeFolder {
  public:
    explicit THomeFolder(const QString& home)
        : home_(home), oldHome_(Get("HOME")), oldConfig_(Get("XDG_CONFIG_HOME")),
          oldSettings_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        SetSettings(home + QStringLiteral("/.config"));
    }
    ~THomeFolder() {
        Set("HOME", oldHome_);
        Set("XDG_CONFIG_HOME", oldConfig_);
        SetSettings(oldSettings_);
    }
    THomeFolder(const THomeFolder&) = delete;
    THomeFolder& operator=(const THomeFolder&) = delete;

    // Names the documents folder in user-dirs.dirs, relative to home as xdg-user-dirs writes it.
    bool NameDocuments(const QString& relative) const {
        if (!QDir().mkpath(home_ + QStringLiteral("/.config"))) return false;
        QFile dirs(home_ + QStringLiteral("/.config/user-dirs.dirs"));
        if (!dirs.open(QIODevice::WriteOnly)) return false;
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + relative.toUtf8() + "\"\n");
        return true;
    }

  private:
    static std::optional<QByteArray> Get(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qgetenv(name);
    }
    static void Set(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static void SetSettings(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    QString home_;
    std::optional<QByteArray> oldHome_, oldConfig_;
    QString oldSettings_;
};

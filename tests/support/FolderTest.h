// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Qt test whose every test function gets a fresh temporary folder for the files it makes,
// removed again afterwards.

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TFolderTest : public QObject {
    Q_OBJECT

  protected:
    QString Folder() const { return dir_->path(); }
    QString Path(const QString& name) const { return dir_->filePath(name); }

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir_.reset(); }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
};

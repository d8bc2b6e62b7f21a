// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text for the screen reader to speak as it appears, with nothing on screen.

#include <QObject>
#include <QString>

// One announcement. A screen reader speaks a notification as it appears (Orca) or an alert
// (the Windows readers); the text is the notification's name, which the reader fetches later.
class TAnnouncer : public QObject {
    Q_OBJECT
  public:
    explicit TAnnouncer(QObject* parent);
    QString Text() const { return text_; }
    void Announce(const QString& text);

  private:
    QString text_;
};

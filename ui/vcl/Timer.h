// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer with the two knobs the game uses: Interval and Enabled.

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT
  public:
    explicit TTimer(QObject* parent = nullptr);

    int Interval() const { return timer_.interval(); }
    // Restarts a running timer, so the next tick comes a full interval later.
    void SetInterval(int ms);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Window tests tick the handlers themselves: with this set, Enabled is only recorded and
    // the clock never fires, so no tick can sneak in while a test runs an event loop.
    static inline bool ManualTicks = false;

  signals:
    void OnTimer();

  private:
    void Restart();

    QTimer timer_;
    bool enabled_ = false;
};

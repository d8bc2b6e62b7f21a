// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/Timer.h"

// Records the wanted state in enabled_; Restart alone starts or stops the QTimer, whose timeout is
// forwarded as OnTimer.
TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
}

void TTimer::SetInterval(int ms) {
    timer_.setInterval(ms);
    Restart();
}

void TTimer::SetEnabled(bool on) {
    // Enabling twice must not restart the running interval.
    if (on == enabled_) return;
    enabled_ = on;
    Restart();
}

void TTimer::Restart() {
    if (enabled_ && !ManualTicks)
        timer_.start();
    else
        timer_.stop();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of every read and write of the program's files. Each step asks the watch first, so
// that a test can fail any one of them with an errno of its choosing, or end the program there,
// and see what a failing disk or a crash at that moment leaves. The program sets no watch.

#include <functional>

enum class TFileStep { Lock, Open, Read, Write, Sync, Truncate, Rename, SyncFolder };

// The errno the step is to fail with, or 0 for it to go on.
inline std::function<int(TFileStep)> FileStepWatch;

inline int WatchedStep(TFileStep step) {
    return FileStepWatch ? FileStepWatch(step) : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/Rewrite.h"

#include "ui/files/FileSteps.h"
#include "ui/files/Posix.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

QString ReasonOf(int error) {
    return error ? SystemReason(error) : QString();
}

// Runs one step of a write: the watch may fail it first. call gives the reason it failed, or
// nothing.
template <typename TCall> QString Step(TFileStep step, TCall&& call) {
    if (const int error = WatchedStep(step)) return SystemReason(error);
    return call();
}

QString WriteAll(QFile& file, const char* data, int64_t size) {
    for (int64_t done = 0; done < size;) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0) return file.errorString();
        done += n;
    }
    return {};
}

QString WriteAll(QFile& file, std::span<const uint8_t> bytes) {
    return WriteAll(file, reinterpret_cast<const char*>(bytes.data()), int64_t(bytes.size()));
}

QString TemporaryName(const QString& prefix) {
    return prefix + QString::number(QRandomGenerator::global()->generate(), 36);
}

constexpr int64_t ChunkSize = 64 * 1024;

// Copies from's bytes [begin, end) to the end of to, a chunk at a time, so that memory stays
// small whatever the size. Holes, and chunks of zeros, are skipped, so a sparse file stays
// sparse and its holes cost nothing.
QString CopyTail(QFile& to, QFile& from, int64_t begin, int64_t end) {
    static const std::array<char, ChunkSize> zeros{};
    std::array<char, ChunkSize> chunk;
    int64_t at = begin;
    while (at < end) {
        if (const int64_t data = std::min(end, Posix::NextData(from.handle(), at)); data > at) {
            at = data;
            continue;
        }
        // Read where this copy stands, whatever moved the file's position meanwhile.
        if (!from.seek(at)) return from.errorString();
        qint64 got = 0;
        if (QString failed = Step(TFileStep::Read,
                                  [&] {
                                      got = from.read(chunk.data(), std::min(ChunkSize, end - at));
                                      return got < 0 ? from.errorString() : QString();
                                  });
            !failed.isEmpty())
            return failed;
        if (got == 0) break; // the file has become shorter since
        if (std::memcmp(chunk.data(), zeros.data(), std::size_t(got)) != 0) {
            if (!to.seek(at)) return to.errorString();
            if (QString failed =
                    Step(TFileStep::Write, [&] { return WriteAll(to, chunk.data(), got); });
                !failed.isEmpty())
                return failed;
        }
        at += got;
    }
    if (to.size() >= at) return {};
    return Step(TFileStep::Truncate, [&] { return to.resize(at) ? QString() : to.errorString(); });
}

} // namespace

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

void ReplaceWhole(const QString& path, const TNewFile& contents, const QString& shownPath,
                  TNaming naming) {
    const QString folder = FolderOf(path);
    const QString prefix = folder + QStringLiteral("/.") + QFileInfo(path).fileName() + u'.';
    Posix::TFd fd;
    QString named; // the new file's name, once it has one
    auto fail = [&](const QString& reason) {
        if (!named.isEmpty()) QFile::remove(named);
        throw TIOError(WriteFailed(), shownPath, reason, naming);
    };
    auto check = [&](TFileStep step, auto&& call) {
        if (const QString failed = Step(step, call); !failed.isEmpty()) fail(failed);
    };

    check(TFileStep::Open, [&] {
        int error = Posix::OpenUnnamedFile(folder, fd);
        for (int i = 0; Posix::NoUnnamedFiles(error) && i < 100; ++i) {
            const QString name = TemporaryName(prefix);
            error = Posix::CreateNewFile(name, fd);
            if (!error) named = name;
            if (error != EEXIST) break;
        }
        return ReasonOf(error);
    });
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadWrite | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        fail(file.errorString());
    // As the old file had them; where that fails the new file keeps the default.
    if (contents.Permissions) file.setPermissions(*contents.Permissions);

    check(TFileStep::Write, [&] { return WriteAll(file, contents.Head); });
    if (contents.Tail)
        if (const QString failed =
                CopyTail(file, *contents.Tail, contents.TailFrom, contents.TailTo);
            !failed.isEmpty())
            fail(failed);
    check(TFileStep::Sync, [&] { return ReasonOf(Posix::Sync(fd.Get())); });
    check(TFileStep::Rename, [&] {
        int error = 0;
        for (int i = 0; named.isEmpty() && i < 100; ++i) {
            const QString name = TemporaryName(prefix);
            error = Posix::NameUnnamedFile(fd.Get(), name);
            if (!error) named = name;
            if (error != EEXIST) break;
        }
        return ReasonOf(error ? error : Posix::Rename(named, path));
    });
    named.clear(); // it is path now

    // The file is in place; a failure here says that the system cannot promise it lasts.
    if (const QString failed =
            Step(TFileStep::SyncFolder, [&] { return ReasonOf(Posix::SyncFolder(folder)); });
        !failed.isEmpty())
        throw TIOError(WriteFailed(), shownPath, failed, naming);
}

void RewriteInPlace(QFile& file, const QString& shownPath, std::span<const uint8_t> head,
                    std::optional<int64_t> length, TNaming naming) {
    QByteArray old;
    if (const QString failed =
            Step(TFileStep::Read,
                 [&] {
                     if (!file.seek(0)) return file.errorString();
                     old = file.read(qint64(head.size()));
                     return file.error() == QFileDevice::NoError ? QString() : file.errorString();
                 });
        !failed.isEmpty())
        throw TIOError(WriteFailed(), shownPath, failed, naming);
    const int64_t oldSize = file.size();
    bool cut = false;
    // Until the file is cut, the old bytes go back; once it is, it holds the new ones alone.
    auto fail = [&](const QString& reason) {
        if (!cut && file.seek(0) && WriteAll(file, BytesOf(old)).isEmpty()) {
            if (oldSize < int64_t(head.size())) file.resize(oldSize);
            Posix::Sync(file.handle());
        }
        throw TIOError(WriteFailed(), shownPath, reason, naming);
    };
    auto check = [&](TFileStep step, auto&& call) {
        if (const QString failed = Step(step, call); !failed.isEmpty()) fail(failed);
    };
    auto sync = [&] { return ReasonOf(Posix::Sync(file.handle())); };

    check(TFileStep::Write,
          [&] { return file.seek(0) ? WriteAll(file, head) : file.errorString(); });
    check(TFileStep::Sync, sync);
    if (!length) return;
    check(TFileStep::Truncate, [&] {
        cut = file.resize(*length);
        return cut ? QString() : file.errorString();
    });
    check(TFileStep::Sync, sync);
}

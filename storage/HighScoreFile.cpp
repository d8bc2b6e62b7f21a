// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/HighScoreFile.h"

#include "storage/IOError.h"

#include <cerrno>

namespace {

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A folder called bin or games is an install prefix's (/usr/games where the package and
// `cmake --install` put the game, /usr/local/bin, ~/.local/bin): shared with other programs and
// owned by the package manager, so never ours to write, even for root.
bool IsInstalledCopy(std::string exeDir) {
    while (exeDir.size() > 1 && exeDir.back() == '/') exeDir.pop_back();
    const size_t slash = exeDir.find_last_of('/');
    const std::string name = slash == std::string::npos ? exeDir : exeDir.substr(slash + 1);
    return name == "bin" || name == "games";
}

} // namespace

THighScoreTable GetHighScoreTable(const std::string& path) {
    std::optional<TReadFile> file = TReadFile::Open(path);
    if (!file) {
        const THighScoreTable table = DefaultHighScoreTable();
        WriteHighScoreTable(path, table);
        return table;
    }
    THighScoreBytes bytes{};
    const ssize_t got = file->ReadUpTo(bytes.data(), bytes.size());
    if (got < 0) throw TIOError("Не удалось прочитать файл", path, errno);
    file->Close();
    if (got != static_cast<ssize_t>(bytes.size()))
        throw TIOError("Не удалось прочитать файл", path, 0, "файл короче 96 байт");
    return DecodeHighScoreTable(bytes);
}

void WriteHighScoreTable(const std::string& path, const THighScoreTable& Table) {
    const THighScoreBytes bytes = EncodeHighScoreTable(Table);
    ReplaceFile(path, bytes, true);
}

TBestGamesTexts ReadBestGamesTexts(const std::string& path) {
    return BestGamesTexts(GetHighScoreTable(path));
}

std::string ChooseBestFilePath(const std::string& exeDir, const std::string& userDataDir,
                               const std::function<bool(const std::string&)>& isWritable) {
    if (userDataDir.empty() ||
        (!IsInstalledCopy(exeDir) && isWritable(exeDir.empty() ? "." : exeDir)))
        return Join(exeDir, BestFileName);
    // A failure here shows up as a TIOError at the first use of the file.
    MakeDirectories(userDataDir);
    return Join(userDataDir, BestFileName);
}

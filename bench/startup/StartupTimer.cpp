// SPDX-License-Identifier: GPL-3.0-or-later
// Launches two programs in turn on the X display in DISPLAY, LAUNCHES times each, and for
// every launch measures the time from its start to the moment its window is mapped (polled
// every POLL ms, 5 unless given) and its resident memory once it has settled. Prints each
// launch and the medians.
//
//     startup_timer LAUNCHES PROGRAM_A PROGRAM_B [POLL]
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Not constexpr because main replaces it when a POLL argument is given, before the first launch.
int PollMs = 5;
constexpr int SettleMs = 1000; // after the window maps, for the work a program leaves for later
constexpr int TimeoutMs = 10000;

void SleepMs(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Asks the server for the number behind an atom name. The 0 is only_if_exists, so a name nobody
// has used yet is created rather than answered with XCB_ATOM_NONE, which is left for a failed
// request.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply) atom = reply->atom;
    std::free(reply);
    return atom;
}

// Whether a viewable top-level window of the process pid is on the screen.
bool Mapped(xcb_connection_t* c, xcb_window_t root, xcb_atom_t pidAtom, qint64 pid) {
    // Yields only the direct children of the root, so a window nested inside another one is not
    // examined. Each xcb reply is allocated with malloc and must be freed here.
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return false;
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count && !found; ++i) {
        // A window can vanish between the tree query and this one; the reply is then null and the
        // window counts as not viewable.
        auto* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable) continue;
        // The length 1 counts 32-bit units, so one process number is fetched. A window without the
        // property gives a value length of 0 and fails the test for 4 bytes.
        auto* property = xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (property && xcb_get_property_value_length(property) == 4)
            found = *static_cast<uint32_t*>(xcb_get_property_value(property)) ==
                    static_cast<uint32_t>(pid);
        std::free(property);
    }
    std::free(tree);
    return found;
}

// Picks the number out of the VmRSS line: "VmRSS:   51234 kB" loses its six-character label, is
// trimmed to "51234 kB" and gives 51234. Returns -1 when the file cannot be opened or has no such
// line.
long ResidentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct TLaunch {
    double Ms;
    long Kb;
};

TLaunch Launch(xcb_connection_t* c, xcb_window_t root, xcb_atom_t pidAtom, const char* program) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    // Started before the process, so the cost of creating it is part of the measured time.
    clock.start();
    process.start(QString::fromLocal8Bit(program), {});
    const qint64 pid = process.processId();
    double mapped = -1;
    // A program that could not be started has process number 0, which skips the loop and leaves
    // mapped at -1.
    while (pid > 0 && clock.elapsed() < TimeoutMs) {
        if (Mapped(c, root, pidAtom, pid)) {
            mapped = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            break;
        }
        // waitForFinished also returns false for a process that has already ended, so the state is
        // checked too; otherwise an early exit would be polled until the timeout.
        if (process.waitForFinished(0) || process.state() == QProcess::NotRunning) break;
        SleepMs(PollMs);
    }
    long kb = -1;
    if (mapped >= 0) {
        // The time was taken before this pause, so settling affects only the memory figure.
        SleepMs(SettleMs);
        kb = ResidentKb(pid);
    }
    // The program is stopped before failure is judged, so no child outlives the exit below and
    // none overlaps the next launch.
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished();
    if (mapped < 0) {
        std::fprintf(stderr, "%s: no window within %d ms\n", program, TimeoutMs);
        std::exit(1);
    }
    return {mapped, kb};
}

// Works on a copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 10, 20, 30, 40 gives 30.
template <class T> T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s LAUNCHES PROGRAM_A PROGRAM_B [POLL]\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number; the floor of 1 keeps the polling loop from
    // spinning without a pause.
    if (argc == 5) PollMs = std::max(1, std::atoi(argv[4]));
    const int launches = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    Launch(c, root, pidAtom, programs[0]); // warms the disk cache and the font cache
    Launch(c, root, pidAtom, programs[1]);
    std::vector<TLaunch> runs[2];
    for (int i = 0; i < launches; ++i) {
        // The programs alternate within each round, so a slow drift in the machine's load falls on
        // both alike.
        for (int p = 0; p < 2; ++p) {
            runs[p].push_back(Launch(c, root, pidAtom, programs[p]));
            std::printf("%-40s %6.1f ms %7ld kB\n", programs[p], runs[p].back().Ms,
                        runs[p].back().Kb);
            SleepMs(200);
        }
    }
    double ms[2], lo[2], hi[2];
    long kb[2];
    for (int p = 0; p < 2; ++p) {
        // Time and memory are sorted separately, so the two medians may come from different
        // launches.
        std::vector<double> times;
        std::vector<long> sizes;
        for (const TLaunch& run : runs[p]) {
            times.push_back(run.Ms);
            sizes.push_back(run.Kb);
        }
        ms[p] = Median(times);
        lo[p] = *std::min_element(times.begin(), times.end());
        hi[p] = *std::max_element(times.begin(), times.end());
        kb[p] = Median(sizes);
        std::printf("%s: mapped after %.1f ms (median of %d, polled every %d ms; %.1f to %.1f), "
                    "%ld kB resident\n",
                    programs[p], ms[p], launches, PollMs, lo[p], hi[p], kb[p]);
    }
    // Program A over program B: medians of 150 ms and 100 ms print 1.50x.
    std::printf("ratio: %.2fx the time, %.2fx the memory\n", ms[0] / ms[1],
                static_cast<double>(kb[0]) / static_cast<double>(kb[1]));
    xcb_disconnect(c);
    return 0;
}

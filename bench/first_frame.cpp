// Start-up to the first shown frame, watched from outside on the X server.
//
//   first_frame RUNS PROGRAM YARDSTICK   medians of RUNS starts of each, interleaved
//
// A start is timed from just before the fork to the moment the first
// top-level window the program maps shows its painted frame. The X server
// must run no window manager, so that nothing else draws on the window.

#include "bench_figures.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::Clock;

struct Start {
    double mappedMs;
    double paintedMs;
    double cpuMs;  // of all the program's threads, until the frame was seen
};

class XConnection {
public:
    XConnection() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            std::fprintf(stderr, "first_frame: no X display\n");
            std::exit(2);
        }
    }
    ~XConnection() { XCloseDisplay(display_); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ::Display* get() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

private:
    ::Display* display_;
};

pid_t startProgram(const std::string& program) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Time on the CPU of every thread of a process so far, from the scheduler's
// own accounting, which other load on the machine disturbs less than wall time.
double cpuMilliseconds(pid_t pid) {
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory) return 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) total += nanoseconds / 1e6;
    }
    closedir(directory);
    return total;
}

void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The first top-level window mapped from now on, ignoring pop-ups.
std::optional<Window> waitForMappedWindow(XConnection& display, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display.get())) {
            XEvent event;
            XNextEvent(display.get(), &event);
            if (event.type == MapNotify && event.xmap.event == display.root() && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        usleep(200);
    }
    return std::nullopt;
}

// Whether the program has painted its window: the row across its middle
// shows more than one colour. Whatever the X server fills in by itself (a
// background, the black root) is of one colour; the program's own frame has
// text or pictures on that row.
bool painted(XConnection& display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display.get(), window, &attributes) || attributes.width < 2) return false;
    XImage* row = XGetImage(display.get(), window, 0, attributes.height / 2, static_cast<unsigned>(attributes.width), 1,
                            AllPlanes, ZPixmap);
    if (!row) return false;
    const unsigned long first = XGetPixel(row, 0, 0);
    bool varied = false;
    for (int x = 1; x < attributes.width && !varied; ++x) varied = XGetPixel(row, x, 0) != first;
    XDestroyImage(row);
    return varied;
}

std::optional<Start> timeStart(XConnection& display, const std::string& program) {
    XSync(display.get(), True);  // drop what came before this start
    const Clock::time_point from = Clock::now();
    const pid_t pid = startProgram(program);
    const Clock::time_point deadline = from + std::chrono::seconds(20);
    std::optional<Start> start;
    if (const std::optional<Window> window = waitForMappedWindow(display, deadline)) {
        const double mappedMs = bench::millisecondsSince(from);
        while (Clock::now() < deadline) {
            if (painted(display, *window)) {
                start = Start{mappedMs, bench::millisecondsSince(from), cpuMilliseconds(pid)};
                break;
            }
            usleep(250);
        }
    }
    endProgram(pid);
    return start;
}

int startup(int runs, const std::string& program, const std::string& yardstick) {
    XConnection display;
    // A window that goes while it is looked at is no reason to stop.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    XSelectInput(display.get(), display.root(), SubstructureNotifyMask);
    std::vector<double> programMapped, programPainted, programCpu, yardstickMapped, yardstickPainted, yardstickCpu;
    auto timeOnce = [&](const std::string& which, std::vector<double>& mapped, std::vector<double>& paint,
                        std::vector<double>& cpu) {
        const std::optional<Start> start = timeStart(display, which);
        if (!start) {
            std::fprintf(stderr, "first_frame: %s showed no window\n", which.c_str());
            std::exit(1);
        }
        mapped.push_back(start->mappedMs);
        paint.push_back(start->paintedMs);
        cpu.push_back(start->cpuMs);
    };
    for (int run = 0; run < runs; ++run) {  // alternate the order, against drift
        if (run % 2 == 0) {
            timeOnce(program, programMapped, programPainted, programCpu);
            timeOnce(yardstick, yardstickMapped, yardstickPainted, yardstickCpu);
        } else {
            timeOnce(yardstick, yardstickMapped, yardstickPainted, yardstickCpu);
            timeOnce(program, programMapped, programPainted, programCpu);
        }
    }
    bench::figure("wayloom: window mapped, median", bench::median(programMapped), "ms");
    bench::figure("minimal: window mapped, median", bench::median(yardstickMapped), "ms");
    bench::figure("wayloom: first frame painted, median", bench::median(programPainted), "ms");
    bench::figure("minimal: first frame painted, median", bench::median(yardstickPainted), "ms");
    bench::figure("wayloom: CPU time until then, median", bench::median(programCpu), "ms");
    bench::figure("minimal: CPU time until then, median", bench::median(yardstickCpu), "ms");
    bench::count("runs of each", runs);
    bench::ratio("first frame, wayloom / minimal", bench::median(programPainted), bench::median(yardstickPainted),
                 1.15);
    bench::figure("CPU time to the first frame, wayloom / minimal",
                  bench::median(programCpu) / bench::median(yardstickCpu), "(the same, less disturbed by load)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3) return startup(std::stoi(args[0]), args[1], args[2]);
    std::fprintf(stderr, "usage: first_frame RUNS PROGRAM YARDSTICK\n");
    return 2;
}

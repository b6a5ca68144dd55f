// Start-up and memory of the game against a plain Qt program that shows
// three windows of the same sizes, run alternately on a private X server.
//
// startup_bench GAME PLAIN [ROOM_WALK] [--rounds N]
//
// For each run: wall and CPU time from launch until the program's first
// three windows are mapped, CPU time once it has gone idle (its first
// paints done), and its peak resident memory then. ROOM_WALK, the game
// showing every room once, is measured for memory after its 24th mapping.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kBound = std::chrono::seconds(30); // for any one condition

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// All threads of the process, from its CPU-time clock.
double CpuMilliseconds(pid_t pid) {
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) return -1;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Peak resident set so far, in MB.
double PeakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

// A private X server with no window manager: a window is mapped as soon as
// its program asks.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) Fail("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(fds[0]);
        if (number.empty()) Fail("Xvfb did not start");
        display_ = ":" + number;
        char dir[] = "/tmp/startup-bench-XXXXXX";
        if (!mkdtemp(dir)) Fail("no runtime folder");
        runtimeDir_ = dir;
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) Fail("cannot connect to " + display_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XServer() {
        xcb_disconnect(connection_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDir_, ignored);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display_; }
    const std::string& RuntimeDir() const { return runtimeDir_; }

    // Drops the notices of earlier runs.
    void Drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
            std::free(e);
    }

    // Waits for a top-level window to be mapped; false when the bound passed.
    bool WaitForMap(Clock::time_point deadline) {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
                std::free(e);
                if (mapped) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&p, 1, int(left.count()));
        }
    }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string runtimeDir_;
    xcb_connection_t* connection_ = nullptr;
};

struct Sample {
    double WallToMapped = 0, CpuToMapped = 0, CpuToIdle = 0, PeakMb = 0;
};

pid_t Launch(const std::string& program, const std::string& display, const std::string& runtimeDir) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        setenv("XDG_DATA_HOME", runtimeDir.c_str(), 1); // whatever a run keeps stays out of the home folder
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Idle: the CPU clock stood still (under 0.1 ms) for 100 ms.
double CpuOnceIdle(pid_t pid) {
    double last = CpuMilliseconds(pid), stillSince = last;
    int still = 0;
    const auto deadline = Clock::now() + kBound;
    while (still < 5 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double now = CpuMilliseconds(pid);
        if (now - last < 0.1) {
            if (still++ == 0) stillSince = last;
        } else {
            still = 0;
        }
        last = now;
    }
    return stillSince;
}

Sample Run(XServer& x, const std::string& program, int windows) {
    x.Drain();
    const auto start = Clock::now();
    const pid_t pid = Launch(program, x.Display(), x.RuntimeDir());
    Sample s;
    for (int i = 0; i < windows; ++i)
        if (!x.WaitForMap(start + kBound)) {
            kill(pid, SIGKILL);
            Fail(program + " did not map " + std::to_string(windows) + " windows");
        }
    s.WallToMapped = Milliseconds(Clock::now() - start);
    s.CpuToMapped = CpuMilliseconds(pid);
    s.CpuToIdle = CpuOnceIdle(pid);
    s.PeakMb = PeakMegabytes(pid);
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::vector<double> Wall, Cpu, CpuIdle, Peak;
    void Add(const Sample& s) {
        Wall.push_back(s.WallToMapped);
        Cpu.push_back(s.CpuToMapped);
        CpuIdle.push_back(s.CpuToIdle);
        Peak.push_back(s.PeakMb);
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> programs;
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back(a);
    }
    if (programs.size() < 2 || programs.size() > 3) {
        std::fprintf(stderr, "usage: startup_bench GAME PLAIN [ROOM_WALK] [--rounds N]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    XServer x;
    Series game, plain, walk;
    Run(x, programs[0], 3); // warm the caches and the server once for both
    Run(x, programs[1], 3);
    for (int r = 0; r < rounds; ++r) {
        // Alternate who goes first, so drift in the machine's load falls on both.
        if (r % 2 == 0) {
            game.Add(Run(x, programs[0], 3));
            plain.Add(Run(x, programs[1], 3));
        } else {
            plain.Add(Run(x, programs[1], 3));
            game.Add(Run(x, programs[0], 3));
        }
        if (programs.size() == 3) walk.Add(Run(x, programs[2], 3 + 21));
    }

    std::printf("%d rounds, medians          game      plain     ratio\n", rounds);
    auto row = [](const char* what, const std::vector<double>& a, const std::vector<double>& b) {
        std::printf("%-26s %8.1f  %8.1f  %8.2f\n", what, Median(a), Median(b), Median(a) / Median(b));
    };
    row("wall to 3 mapped (ms)", game.Wall, plain.Wall);
    row("CPU to 3 mapped (ms)", game.Cpu, plain.Cpu);
    row("CPU to idle (ms)", game.CpuIdle, plain.CpuIdle);
    row("peak RSS at start (MB)", game.Peak, plain.Peak);
    std::printf("peak RSS above plain at start: %.1f MB\n", Median(game.Peak) - Median(plain.Peak));
    if (!walk.Peak.empty())
        std::printf("peak RSS after every room shown: %.1f MB, %.1f MB above plain\n", Median(walk.Peak),
                    Median(walk.Peak) - Median(plain.Peak));
    return 0;
}

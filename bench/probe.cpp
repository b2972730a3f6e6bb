// The bench's hands and stopwatch: starts a program under X, notes to the millisecond when its
// windows map, reads its memory and CPU from /proc, and for Verorez also plays a game with fake
// input and records the sound it makes. All times come from one monotonic clock, so a click and
// the sound it causes can be compared directly. Prints key=value lines for bench/run.
//
//   probe startup --title T [--hold-ms 3500] [--cpu-ms 0] -- PROGRAM ARGS...
//   probe game [--hits 20] [--gap-ms 200] [--source bench.monitor] [--wav FILE]
//              [--new-by-click] -- PROGRAM ARGS...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// libXtst ships without its header unless the -dev package is installed; these are its
// long-stable entry points.
extern "C" {
int XTestFakeKeyEvent(Display *, unsigned int keycode, Bool press, unsigned long delay);
int XTestFakeButtonEvent(Display *, unsigned int button, Bool press, unsigned long delay);
int XTestFakeMotionEvent(Display *, int screen, int x, int y, unsigned long delay);
}

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void out(const char *key, double value, int decimals = 1)
{
    std::printf("%s=%.*f\n", key, decimals, value);
    std::fflush(stdout);
}

void outNA(const char *key)
{
    std::printf("%s=NA\n", key);
    std::fflush(stdout);
}

[[noreturn]] void die(const std::string &what)
{
    std::fprintf(stderr, "probe: %s\n", what.c_str());
    std::exit(2);
}

// ---- the program under test ------------------------------------------------------------

struct Child
{
    pid_t pid = -1;
    double started = 0;
};

// Ended with the probe, whoever stops it.
volatile pid_t g_child = -1;
volatile pid_t g_recorder = -1;

void onStopSignal(int sig)
{
    if (g_child > 0)
        kill(-g_child, SIGKILL);
    if (g_recorder > 0)
        kill(g_recorder, SIGTERM);
    signal(sig, SIG_DFL);
    raise(sig);
}

Child launch(char **argv)
{
    Child c;
    c.started = nowMs();
    c.pid = fork();
    if (c.pid < 0)
        die("fork failed");
    if (c.pid == 0) {
        setpgid(0, 0); // its own group, so that it can be ended with whatever it started
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    setpgid(c.pid, c.pid);
    g_child = c.pid;
    return c;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL); // anything it left behind in its group
            g_child = -1;
            return;
        }
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    g_child = -1;
}

long statusKb(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0)
            return std::atol(line.c_str() + n);
    return -1;
}

// User plus system time of the whole process (all its threads, living and ended), in ms.
double cpuMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(all.substr(close + 2));
    std::vector<std::string> f;
    for (std::string s; fields >> s;)
        f.push_back(s);
    // After the command name the fields count from 3 (state); utime is 14, stime 15.
    if (f.size() < 13)
        return -1;
    const double tick = 1000.0 / sysconf(_SC_CLK_TCK);
    return (std::atof(f[11].c_str()) + std::atof(f[12].c_str())) * tick;
}

// CPU time of the living threads to the nanosecond (scheduler statistics), in ms: finer than
// the clock ticks of /proc/PID/stat, for short spans such as a start-up.
double runMs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream in(dir + "/" + e->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns)
                total += ns / 1e6;
        }
        closedir(d);
    }
    return total;
}

template <typename Wait> double cpuPercentOver(pid_t pid, double ms, Wait wait)
{
    const double c0 = cpuMs(pid), t0 = nowMs();
    wait(t0 + ms);
    const double c1 = cpuMs(pid), t1 = nowMs();
    return 100.0 * (c1 - c0) / (t1 - t0);
}

// ---- X: window mapping, pictures, fake input --------------------------------------------

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // windows come and go between an event and our look at them
}

struct Mapping
{
    Window window;
    std::string name;
    double at;
    bool mapped;    // false: unmapped
    double created; // when its X window was made (NAN if before we looked)
    long pid;       // the process that says it owns the window, or 0
};

class X
{
public:
    X()
    {
        m_d = XOpenDisplay(nullptr);
        if (!m_d)
            die("cannot open the X display");
        XSetErrorHandler(ignoreXErrors);
        m_root = DefaultRootWindow(m_d);
        m_utf8 = XInternAtom(m_d, "UTF8_STRING", False);
        m_netName = XInternAtom(m_d, "_NET_WM_NAME", False);
        m_netPid = XInternAtom(m_d, "_NET_WM_PID", False);
        // New top-level windows are announced here; each is then watched for its own mapping.
        XSelectInput(m_d, m_root, SubstructureNotifyMask);
        XSync(m_d, False);
    }
    ~X() { XCloseDisplay(m_d); }

    Display *display() const { return m_d; }

    // Handles X events until the predicate holds or the deadline passes.
    std::optional<Mapping> waitFor(const std::function<bool(const Mapping &)> &want,
                                   double deadline)
    {
        for (;;) {
            for (size_t i = m_seen; i < m_log.size(); ++i) {
                if (want(m_log[i])) {
                    m_seen = i + 1;
                    return m_log[i];
                }
            }
            const double left = deadline - nowMs();
            if (left <= 0)
                return std::nullopt;
            if (!XPending(m_d)) {
                pollfd p{ConnectionNumber(m_d), POLLIN, 0};
                poll(&p, 1, static_cast<int>(std::ceil(std::min(left, 100.0))));
            }
            drain();
        }
    }

    // Waits, handling X events meanwhile: an event is timed when it is read, so the probe never
    // sleeps with events waiting.
    void idleUntil(double deadline)
    {
        for (double left = deadline - nowMs(); left > 0; left = deadline - nowMs()) {
            if (!XPending(m_d)) {
                pollfd p{ConnectionNumber(m_d), POLLIN, 0};
                poll(&p, 1, static_cast<int>(std::ceil(std::min(left, 100.0))));
            }
            drain();
        }
    }

    void drain()
    {
        while (XPending(m_d)) {
            XEvent e;
            XNextEvent(m_d, &e);
            const double t = nowMs();
            if (e.type == CreateNotify && e.xcreatewindow.parent == m_root) {
                const Window w = e.xcreatewindow.window;
                m_created[w] = t;
                XSelectInput(m_d, w, StructureNotifyMask);
                XWindowAttributes a{};
                if (XGetWindowAttributes(m_d, w, &a) && a.map_state == IsViewable)
                    m_log.push_back({w, nameOf(w), t, true, t, pidOf(w)});
            } else if (e.type == MapNotify && e.xmap.event == e.xmap.window) {
                const Window w = e.xmap.window;
                m_log.push_back({w, nameOf(w), t, true, createdAt(w), pidOf(w)});
            } else if (e.type == UnmapNotify && e.xunmap.event == e.xunmap.window) {
                const Window w = e.xunmap.window;
                m_log.push_back({w, nameOf(w), t, false, createdAt(w), pidOf(w)});
            }
        }
    }

    double createdAt(Window w) const
    {
        const auto it = m_created.find(w);
        return it == m_created.end() ? NAN : it->second;
    }

    long pidOf(Window w)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        long pid = 0;
        if (XGetWindowProperty(m_d, w, m_netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1 && format == 32)
            pid = *reinterpret_cast<long *>(data); // Xlib hands 32-bit items over as longs
        if (data)
            XFree(data);
        return pid;
    }

    std::string nameOf(Window w)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        std::string name;
        if (XGetWindowProperty(m_d, w, m_netName, 0, 1024, False, m_utf8, &type, &format, &count,
                               &after, &data) == Success &&
            data && type == m_utf8) {
            name.assign(reinterpret_cast<char *>(data), count);
        }
        if (data)
            XFree(data);
        if (name.empty()) {
            char *old = nullptr;
            if (XFetchName(m_d, w, &old) && old) {
                name = old;
                XFree(old);
            }
        }
        return name;
    }

    struct Image
    {
        int width = 0, height = 0;
        std::vector<uint32_t> px; // 0x00RRGGBB
        uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
    };

    bool grab(Window w, int x, int y, int width, int height, Image &img)
    {
        XImage *xi = XGetImage(m_d, w, x, y, width, height, AllPlanes, ZPixmap);
        if (!xi)
            return false;
        img.width = width;
        img.height = height;
        img.px.resize(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; ++row) {
            if (xi->bits_per_pixel == 32) {
                const auto *src =
                    reinterpret_cast<const uint32_t *>(xi->data + row * xi->bytes_per_line);
                for (int col = 0; col < width; ++col)
                    img.px[static_cast<size_t>(row) * width + col] = src[col] & 0xFFFFFF;
            } else {
                for (int col = 0; col < width; ++col)
                    img.px[static_cast<size_t>(row) * width + col] =
                        XGetPixel(xi, col, row) & 0xFFFFFF;
            }
        }
        XDestroyImage(xi);
        return true;
    }

    void geometry(Window w, int &rootX, int &rootY, int &width, int &height)
    {
        XWindowAttributes a{};
        XGetWindowAttributes(m_d, w, &a);
        Window child;
        XTranslateCoordinates(m_d, w, m_root, 0, 0, &rootX, &rootY, &child);
        width = a.width;
        height = a.height;
    }

    // Returns the time at which the server had the press.
    double altKey(KeySym key)
    {
        const KeyCode alt = XKeysymToKeycode(m_d, XK_Alt_L);
        const KeyCode k = XKeysymToKeycode(m_d, key);
        XTestFakeKeyEvent(m_d, alt, True, CurrentTime);
        XSync(m_d, False);
        usleep(20000);
        XTestFakeKeyEvent(m_d, k, True, CurrentTime);
        XSync(m_d, False);
        const double t = nowMs();
        usleep(20000);
        XTestFakeKeyEvent(m_d, k, False, CurrentTime);
        XTestFakeKeyEvent(m_d, alt, False, CurrentTime);
        XSync(m_d, False);
        return t;
    }

    void moveTo(int rootX, int rootY)
    {
        XTestFakeMotionEvent(m_d, -1, rootX, rootY, CurrentTime);
        XSync(m_d, False);
    }

    // A left click where the pointer is; returns the time at which the server had the press.
    double click()
    {
        XTestFakeButtonEvent(m_d, 1, True, CurrentTime);
        XSync(m_d, False);
        const double t = nowMs();
        XTestFakeButtonEvent(m_d, 1, False, CurrentTime);
        XSync(m_d, False);
        return t;
    }

    Window focus()
    {
        Window w = None;
        int revert = 0;
        XGetInputFocus(m_d, &w, &revert);
        return w;
    }

private:
    Display *m_d = nullptr;
    Window m_root = None;
    Atom m_utf8 = None, m_netName = None, m_netPid = None;
    std::vector<Mapping> m_log;
    size_t m_seen = 0;
    std::map<Window, double> m_created;
};

// ---- sound: the null sink's monitor, time-stamped as it arrives -------------------------

class Recorder
{
public:
    static constexpr int Rate = 44100;

    void start(const std::string &source)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            die("pipe failed");
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            // A short fragment keeps the time stamps of arriving chunks close to the audio.
            execlp("parec", "parec", "-d", source.c_str(), "--raw", "--format=s16le",
                   "--rate=44100", "--channels=1", "--latency-msec=5", "--process-time-msec=2",
                   static_cast<char *>(nullptr));
            std::perror("parec");
            _exit(127);
        }
        close(fds[1]);
        g_recorder = m_pid;
        m_fd = fds[0];
        m_thread = std::thread([this] { readLoop(); });
    }

    void finish()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            g_recorder = -1;
        }
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

    bool running()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_samples.empty();
    }

    // Onsets of sound bursts: a sample above the threshold after at least gapMs of quiet.
    std::vector<double> onsets(double threshold = 0.01, double gapMs = 30) const
    {
        std::vector<double> result;
        const int limit = static_cast<int>(threshold * 32768);
        const size_t gap = static_cast<size_t>(gapMs * Rate / 1000);
        size_t quiet = gap; // the recording starts as if after silence
        for (size_t i = 0; i < m_samples.size(); ++i) {
            if (std::abs(static_cast<int>(m_samples[i])) > limit) {
                if (quiet >= gap)
                    result.push_back(timeOf(i));
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        return result;
    }

    double seconds() const { return static_cast<double>(m_samples.size()) / Rate; }

    // Keeps the recording as a WAV file, for a look at a hit that did not sound.
    void save(const std::string &path) const
    {
        std::ofstream f(path, std::ios::binary);
        auto u32 = [&](uint32_t v) {
            f.write(reinterpret_cast<const char *>(&v), 4);
        };
        auto u16 = [&](uint16_t v) {
            f.write(reinterpret_cast<const char *>(&v), 2);
        };
        const uint32_t bytes = static_cast<uint32_t>(m_samples.size() * 2);
        f.write("RIFF", 4);
        u32(36 + bytes);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1); // PCM
        u16(1); // mono
        u32(Rate);
        u32(Rate * 2);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(bytes);
        f.write(reinterpret_cast<const char *>(m_samples.data()), bytes);
    }

    // Where in the recording a moment lies, in seconds: to find a click in the saved file.
    double secondsAt(double t) const
    {
        if (m_marks.empty())
            return 0;
        const Mark &first = m_marks.front();
        return (static_cast<double>(first.count) / Rate) + (t - first.at) / 1000.0;
    }

private:
    void readLoop()
    {
        std::vector<char> buf(8192);
        size_t carry = 0;
        for (;;) {
            const ssize_t n = read(m_fd, buf.data() + carry, buf.size() - carry);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                break;
            }
            const double t = nowMs();
            const size_t bytes = carry + static_cast<size_t>(n);
            const size_t whole = bytes / 2;
            std::lock_guard<std::mutex> lock(m_mutex);
            for (size_t i = 0; i < whole; ++i) {
                int16_t s;
                std::memcpy(&s, buf.data() + 2 * i, 2);
                m_samples.push_back(s);
            }
            m_marks.push_back({m_samples.size(), t});
            carry = bytes % 2;
            if (carry)
                buf[0] = buf[bytes - 1];
        }
    }

    // When a sample came out of the mixer: the arrival of its chunk, less the samples after it.
    double timeOf(size_t index) const
    {
        auto it = std::upper_bound(m_marks.begin(), m_marks.end(), index,
                                   [](size_t i, const Mark &m) { return i < m.count; });
        if (it == m_marks.end())
            return m_marks.empty() ? 0 : m_marks.back().at;
        return it->at - 1000.0 * static_cast<double>(it->count - index) / Rate;
    }

    struct Mark
    {
        size_t count; // samples received up to and including this chunk
        double at;
    };
    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_samples;
    std::vector<Mark> m_marks;
};

// ---- runs -------------------------------------------------------------------------------

struct Options
{
    std::string mode;
    std::string title = " Verorez 1.1";
    std::string points = " Verorez 1.1 ( Points )";
    std::string source = "bench.monitor";
    std::string wav; // where to keep the recording, if anywhere
    double holdMs = 3500;
    double cpuMs = 0;
    int hits = 20;
    double gapMs = 200;
    bool newByClick = false; // start the game with a click on New instead of Alt+N
    char **argv = nullptr;
};

// Another program on the same display may show a window of the same name.
bool ours(const Mapping &m, const Child &c)
{
    return m.pid == 0 || m.pid == c.pid;
}

int runStartup(const Options &o)
{
    X x;
    auto idle = [&x](double until) {
        x.idleUntil(until);
    };
    const Child c = launch(o.argv);
    const auto first =
        x.waitFor([&](const Mapping &m) { return m.mapped && m.name == o.title && ours(m, c); },
                  c.started + 30000);
    if (!first) {
        stop(c.pid);
        die("no window named '" + o.title + "' mapped within 30 s");
    }
    out("startup_ms", first->at - c.started);
    out("startup_cpu_ms", runMs(c.pid));
    x.idleUntil(first->at + o.holdMs);
    out("hwm_kb", statusKb(c.pid, "VmHWM:"), 0);
    out("rss_kb", statusKb(c.pid, "VmRSS:"), 0);
    if (o.cpuMs > 0)
        out("idle_cpu_pct", cpuPercentOver(c.pid, o.cpuMs, idle), 2);
    stop(c.pid);
    return 0;
}

// Where the game window's client area starts: the first row below the menu bar that is mostly
// the play field's black.
int clientTop(const X::Image &img)
{
    auto dark = [](uint32_t p) {
        return ((p >> 16) & 0xFF) < 48 && ((p >> 8) & 0xFF) < 48 && (p & 0xFF) < 48;
    };
    for (int y = 0; y < img.height; ++y) {
        int n = 0, all = 0;
        for (int x = 10; x < std::min(600, img.width); ++x, ++all)
            n += dark(img.at(x, y));
        if (n * 5 >= all * 4)
            return y;
    }
    return -1;
}

struct Box
{
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive
    bool valid() const { return right >= left && bottom >= top; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const Box &) const = default;
};

// The Verorez button: the only light thing in the play field, left of the dividing line.
Box findButton(const X::Image &img, int top)
{
    Box b{1 << 30, 1 << 30, -1, -1};
    const int fieldRight = std::min(img.width, 622);
    const int fieldBottom = std::min(img.height, top + 549);
    for (int y = top; y < fieldBottom; ++y) {
        for (int x = 4; x < fieldRight; ++x) {
            const uint32_t p = img.at(x, y);
            if (((p >> 16) & 0xFF) >= 170 && ((p >> 8) & 0xFF) >= 170 && (p & 0xFF) >= 170) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    if (!b.valid() || b.width() < 30 || b.width() > 90 || b.height() < 12 || b.height() > 45)
        return {};
    return b;
}

// The pixels of a box in the right-hand column (105x45 at 96 dpi), to tell when it changes.
uint64_t boxHash(const X::Image &img, int top, int boxTop)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = top + boxTop; y < std::min(img.height, top + boxTop + 45); ++y)
        for (int x = 656; x < std::min(img.width, 761); ++x)
            h = (h ^ img.at(x, y)) * 1099511628211ull;
    return h;
}
constexpr int CounterTop = 48; // the score
constexpr int TimerTop = 160;  // the countdown

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runGame(const Options &o)
{
    X x;
    auto idle = [&x](double until) {
        x.idleUntil(until);
    };
    Recorder rec;
    rec.start(o.source);
    // Let the recorder get going before the program makes its first sound.
    for (double until = nowMs() + 3000; !rec.running() && nowMs() < until;)
        usleep(5000);
    if (!rec.running())
        std::fprintf(stderr, "probe: the recorder delivers nothing; sound figures will be NA\n");

    const Child c = launch(o.argv);
    auto named = [&](const std::string &name, Window not_) {
        return [&, name, not_](const Mapping &m) {
            return m.mapped && m.name == name && m.window != not_ && ours(m, c);
        };
    };
    const auto splash = x.waitFor(named(o.title, None), c.started + 30000);
    if (!splash) {
        stop(c.pid);
        rec.finish();
        die("no splash window within 30 s");
    }
    out("startup_ms", splash->at - c.started);
    x.idleUntil(splash->at + o.holdMs);
    out("splash_hwm_kb", statusKb(c.pid, "VmHWM:"), 0);

    const auto game = x.waitFor(named(o.title, splash->window), splash->at + 20000);
    if (!game) {
        stop(c.pid);
        rec.finish();
        die("no game window within 20 s of the splash");
    }
    // The splash's timers start as it is made, just before its X window: the hand-over is timed
    // from that window's creation, where it was seen, and also from its mapping and from exec.
    if (!std::isnan(splash->created))
        out("handover_ms", game->at - splash->created);
    else
        outNA("handover_ms");
    out("handover_from_map_ms", game->at - splash->at);
    out("handover_from_start_ms", game->at - c.started);
    out("splash_created_ms", splash->created - c.started);
    out("game_window_made_ms", game->created - splash->created); // where the hand-over time goes

    // Idle: the game window shown, no game.
    x.idleUntil(game->at + 1000);
    out("idle_cpu_pct", cpuPercentOver(c.pid, 5000, idle), 2);

    int wx = 0, wy = 0, ww = 0, wh = 0;
    x.geometry(game->window, wx, wy, ww, wh);
    X::Image img;
    const int gw = std::min(ww, 800), gh = std::min(wh, 700);
    int top = -1;
    if (x.grab(game->window, 0, 0, gw, gh, img))
        top = clientTop(img);
    if (top < 0)
        std::fprintf(stderr, "probe: cannot make out the game window's play field\n");

    x.moveTo(wx + ww - 20, wy + wh - 20); // inside the window, away from the play field
    if (x.focus() != game->window)
        std::fprintf(stderr, "probe: the game window does not have the focus (0x%lx)\n", x.focus());
    double newAt = 0;
    if (o.newByClick && top >= 0) {
        // The New button, 656,264 (113x65) in the client area; a click counts at the release.
        x.moveTo(wx + 712, wy + top + 296);
        x.click();
        newAt = nowMs();
    } else {
        newAt = x.altKey(XK_n);
    }

    // The countdown's first tick, as seen on the screen: when the game really started.
    if (top >= 0 && x.grab(game->window, 0, 0, gw, gh, img)) {
        const uint64_t before = boxHash(img, top, TimerTop);
        X::Image box;
        bool seen = false;
        while (!seen && nowMs() < newAt + 2000) {
            usleep(1000);
            if (!x.grab(game->window, 0, 0, gw, top + TimerTop + 45, box))
                break;
            if (boxHash(box, top, TimerTop) != before) {
                out("first_tick_ms", nowMs() - newAt);
                seen = true;
            }
        }
        if (!seen)
            outNA("first_tick_ms");
    }

    // CPU with both timers ticking and nobody playing.
    x.idleUntil(newAt + 500);
    out("game_cpu_pct", cpuPercentOver(c.pid, 10000, idle), 2);

    // Hits: find the button, wait for it to wander (so that it stays put for a while), click its
    // centre, and read the score box to see whether the click scored.
    std::vector<double> hitTimes;
    int clicks = 0, misses = 0, notFound = 0;
    for (int attempt = 0;
         top >= 0 && static_cast<int>(hitTimes.size()) < o.hits && attempt < o.hits * 2;
         ++attempt) {
        if (!x.grab(game->window, 0, 0, gw, gh, img))
            break;
        const uint64_t before = boxHash(img, top, CounterTop);
        Box seen = findButton(img, top), now = seen;
        for (double until = nowMs() + 300; nowMs() < until;) {
            usleep(2000);
            if (!x.grab(game->window, 0, 0, gw, gh, img))
                break;
            now = findButton(img, top);
            if (now.valid() && !(now == seen))
                break;
        }
        if (!now.valid()) {
            ++notFound;
            continue;
        }
        x.moveTo(wx + (now.left + now.right) / 2, wy + (now.top + now.bottom) / 2);
        const double at = x.click();
        ++clicks;
        x.idleUntil(nowMs() + o.gapMs);
        if (x.grab(game->window, 0, 0, gw, gh, img) && boxHash(img, top, CounterTop) != before)
            hitTimes.push_back(at);
        else
            ++misses;
    }
    out("clicks", clicks, 0);
    out("hits", static_cast<double>(hitTimes.size()), 0);
    if (notFound)
        std::fprintf(stderr, "probe: the button was not found %d times\n", notFound);
    x.moveTo(wx + ww - 20, wy + wh - 20);

    const auto points = x.waitFor(named(o.points, None), newAt + 90000);
    if (points)
        out("game_ms", points->at - newAt);
    else
        outNA("game_ms");
    usleep(1000000);
    out("game_hwm_kb", statusKb(c.pid, "VmHWM:"), 0);
    stop(c.pid);
    usleep(300000);
    rec.finish();

    // Match each hit with the first burst that starts after it (and before the next click).
    const std::vector<double> on = rec.onsets();
    std::vector<double> latency;
    size_t j = 0;
    for (size_t i = 0; i < hitTimes.size(); ++i) {
        const double next = i + 1 < hitTimes.size() ? hitTimes[i + 1] : hitTimes[i] + 1000;
        while (j < on.size() && on[j] < hitTimes[i] - 5)
            ++j;
        if (j < on.size() && on[j] < next) {
            latency.push_back(on[j] - hitTimes[i]);
            ++j;
        }
    }
    out("recorded_s", rec.seconds());
    if (!o.wav.empty()) {
        rec.save(o.wav);
        // The clicks and the bursts, in seconds into the saved recording.
        std::string clicksAt, burstsAt;
        char buf[32];
        for (double t : hitTimes) {
            std::snprintf(buf, sizeof buf, "%s%.3f", clicksAt.empty() ? "" : ",", rec.secondsAt(t));
            clicksAt += buf;
        }
        for (double t : on) {
            std::snprintf(buf, sizeof buf, "%s%.3f", burstsAt.empty() ? "" : ",", rec.secondsAt(t));
            burstsAt += buf;
        }
        std::printf("wav_hits_s=%s\nwav_bursts_s=%s\n", clicksAt.c_str(), burstsAt.c_str());
    }
    out("sounded", static_cast<double>(latency.size()), 0);
    if (!latency.empty()) {
        out("hit_latency_ms", median(latency));
        out("hit_latency_max_ms", *std::max_element(latency.begin(), latency.end()));
        std::string all;
        for (double l : latency)
            all += (all.empty() ? "" : ",") + std::to_string(static_cast<int>(std::lround(l)));
        std::printf("hit_latencies=%s\n", all.c_str());
    } else {
        outNA("hit_latency_ms");
    }
    // The splash cues, due 1, 2 and 3 s after the splash window was made: how late each burst
    // starts.
    const double made = std::isnan(splash->created) ? splash->at : splash->created;
    const char *keys[] = {"cue1_late_ms", "cue2_late_ms", "cue3_late_ms"};
    for (int k = 0; k < 3; ++k) {
        const double due = made + 1000.0 * (k + 1);
        auto it = std::find_if(on.begin(), on.end(),
                               [&](double t) { return t > due - 400 && t < due + 600; });
        if (it != on.end())
            out(keys[k], *it - due);
        else
            outNA(keys[k]);
    }
    return 0;
}

Options parse(int argc, char **argv)
{
    Options o;
    if (argc < 2)
        die("usage: probe startup|game [options] -- PROGRAM ARGS...");
    o.mode = argv[1];
    int i = 2;
    auto value = [&](const char *flag) -> std::string {
        if (i + 1 >= argc)
            die(std::string("missing value for ") + flag);
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--title")
            o.title = value("--title");
        else if (a == "--hold-ms")
            o.holdMs = std::atof(value("--hold-ms").c_str());
        else if (a == "--cpu-ms")
            o.cpuMs = std::atof(value("--cpu-ms").c_str());
        else if (a == "--hits")
            o.hits = std::atoi(value("--hits").c_str());
        else if (a == "--gap-ms")
            o.gapMs = std::atof(value("--gap-ms").c_str());
        else if (a == "--new-by-click")
            o.newByClick = true;
        else if (a == "--wav")
            o.wav = value("--wav");
        else if (a == "--source")
            o.source = value("--source");
        else
            die("unknown option " + a);
    }
    if (i >= argc)
        die("no program given after --");
    o.argv = argv + i;
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    signal(SIGPIPE, SIG_IGN);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        signal(sig, onStopSignal);
    const Options o = parse(argc, argv);
    if (o.mode == "startup")
        return runStartup(o);
    if (o.mode == "game")
        return runGame(o);
    die("unknown mode " + o.mode);
}

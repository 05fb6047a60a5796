// The real desktop backend under a virtual X server: the window opens on a symbol,
// a click reaches the stage, and the presented picture matches the headless one.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Starts `args` with extra environment entries; stdout and stderr go to `output` (when given).
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& output,
            int keepFd = -1) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    if (!output.empty()) {
        int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    (void)keepFd;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Exit code, or -1 after `seconds` (the process is then killed).
int waitFor(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class VirtualDisplay {
public:
    // The server's own messages go to `log`: why it would not take connections, if it does not.
    VirtualDisplay(const std::string& xvfb, const fs::path& log) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);  // the display number, once the server is up
        close(fds[0]);
        if (n > 0) {
            display_ = ":";
            display_.append(buffer, static_cast<std::size_t>(n));
        }
        while (!display_.empty() && (display_.back() == '\n' || display_.back() == ' ')) display_.pop_back();
    }
    // False once the server has ended (it is then reaped here).
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        pid_ = -1;
        return false;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Difference {
    bool sameSize = false;
    double meanChannelDifference = 0;  // 0..255
    double differingPixels = 0;        // fraction with a channel off by more than 8
};

Difference compare(const fs::path& a, const fs::path& b) {
    Difference result;
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
    int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
        w == cairo_image_surface_get_width(sb) && h == cairo_image_surface_get_height(sb) && w > 0) {
        result.sameSize = true;
        double total = 0;
        long differing = 0;
        for (int y = 0; y < h; ++y) {
            auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa));
            auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb));
            for (int x = 0; x < w; ++x) {
                int worst = 0;
                for (int shift : {0, 8, 16}) {
                    int d = std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF));
                    total += d;
                    worst = std::max(worst, d);
                }
                differing += worst > 8;
            }
        }
        result.meanChannelDifference = total / (3.0 * w * h);
        result.differingPixels = double(differing) / (double(w) * h);
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return result;
}

// A virtual X server that takes connections, and the environment that reaches it. A display
// number from Xvfb is not always a server that takes connections (a busy machine, another server
// racing for the same number, a server that ends while it starts): it is checked with a real
// client, and another server started when it does not answer. The environment is empty when none
// would; `displayTrouble` then tells what the servers and the last client said.
std::vector<std::string> openDisplay(const std::string& xvfb, const std::string& xdotool, const fs::path& dir,
                                     std::unique_ptr<VirtualDisplay>& display) {
    std::vector<std::string> env;
    for (int attempt = 0; attempt < 5 && env.empty(); ++attempt) {
        display = std::make_unique<VirtualDisplay>(xvfb, dir / ("xvfb-" + std::to_string(attempt) + ".log"));
        if (display->name().empty()) continue;
        std::vector<std::string> candidate{"DISPLAY=" + display->name(), "ASAN_OPTIONS=detect_leaks=0",
                                           "SDL_AUDIODRIVER=dummy"};
        for (int probe = 0; probe < 50 && env.empty() && display->running(); ++probe) {
            if (waitFor(spawn({xdotool, "getdisplaygeometry"}, candidate, (dir / "probe.log").string()), 5) == 0) {
                env = candidate;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    return env;
}

std::string displayTrouble(const fs::path& dir) {
    std::string text = "no Xvfb server took connections; the last client said: " + readFile(dir / "probe.log");
    for (int attempt = 0; attempt < 5; ++attempt) {
        fs::path log = dir / ("xvfb-" + std::to_string(attempt) + ".log");
        if (fs::exists(log)) text += "\nserver " + std::to_string(attempt + 1) + " said: " + readFile(log);
    }
    return text;
}

// The id of the game's window once it shows, or "" after 30 seconds.
std::string findWindow(const std::string& xdotool, const std::vector<std::string>& env, const fs::path& dir) {
    std::string id;
    auto searchUntil = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (id.empty() && std::chrono::steady_clock::now() < searchUntil) {
        pid_t search = spawn({"/usr/bin/timeout", "10", xdotool, "search", "--sync", "--onlyvisible", "--name", "Bolt Reef"},
                             env, (dir / "window-id.txt").string());
        if (waitFor(search, 15) == 0) {
            std::string found = readFile(dir / "window-id.txt");
            found = found.substr(0, found.find('\n'));
            if (!found.empty() && found.find_first_not_of("0123456789") == std::string::npos) id = found;
        }
        if (id.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return id;
}

// Clicks the window at (x, y) once a second until `done` holds or `seconds` have passed. A window
// that has just appeared may not take input yet, more so on a loaded machine.
bool clickUntil(const std::string& xdotool, const std::vector<std::string>& env, const fs::path& dir, const std::string& id,
                int x, int y, const std::function<bool()>& done, int seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until && !done()) {
        pid_t click = spawn({xdotool, "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"}, env,
                            (dir / "click.log").string());
        waitFor(click, 10);  // a failed attempt is tried again
        for (int i = 0; i < 20 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

struct SmokeSetup {
    std::string xvfb, xdotool, program;
    fs::path dir;
};

// What both smoke tests need; false (with the test skipped or failed) when it is not there.
bool prepare(SmokeSetup& setup) {
    setup.xvfb = findProgram("Xvfb");
    if (setup.xvfb.empty()) return false;
    setup.xdotool = findProgram("xdotool");
    const char* buildDir = std::getenv("BOLTREEF_BUILD_DIR");
    if (setup.xdotool.empty() || buildDir == nullptr) return false;
    setup.program = (fs::path(buildDir) / "boltreef").string();
    setup.dir = fs::temp_directory_path() / "boltreef-smoke-";
    setup.dir += std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(setup.dir);
    return access(setup.program.c_str(), X_OK) == 0;
}

}  // namespace

TEST(DesktopSmokeTest, WindowShowsTheSymbolTakesAClickAndMatchesTheHeadlessPicture) {
    if (findProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    SmokeSetup setup;
    ASSERT_TRUE(prepare(setup)) << "xdotool, BOLTREEF_BUILD_DIR and the game are needed";
    const std::string& program = setup.program;
    const std::string& xdotool = setup.xdotool;
    const fs::path& dir = setup.dir;
    std::unique_ptr<VirtualDisplay> display;
    const std::vector<std::string> env = openDisplay(setup.xvfb, xdotool, dir, display);
    ASSERT_FALSE(env.empty()) << displayTrouble(dir);

    const std::string ticks = "20";
    pid_t game = spawn({program, "--symbol", "McBack1", "--window", "700x525", "--log-input", "--capture-after-frames",
                        ticks, (dir / "window.png").string(), "--quit-after-frames", "1800"},
                       env, (dir / "game.log").string());
    const std::string id = findWindow(xdotool, env, dir);
    ASSERT_FALSE(id.empty()) << "the window did not appear: " << readFile(dir / "window-id.txt") << "\n"
                             << readFile(dir / "game.log");
    // Click until the game reports one, wait for the capture too, and close the game as a player
    // would (SDL turns SIGTERM into a quit).
    auto clicked = [&] { return readFile(dir / "game.log").find("input: click") != std::string::npos; };
    clickUntil(xdotool, env, dir, id, 350, 262, clicked, 40);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until && !fs::exists(dir / "window.png")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(game, SIGTERM);
    ASSERT_EQ(waitFor(game, 30), 0) << readFile(dir / "game.log");

    std::string log = readFile(dir / "game.log");
    EXPECT_NE(log.find("input: pointerDown 350.0 262.0"), std::string::npos) << log;
    EXPECT_NE(log.find("input: click 350.0 262.0"), std::string::npos) << log;

    pid_t headless = spawn({program, "--headless", "--symbol", "McBack1", "--frames", ticks, "--screenshot",
                            (dir / "headless.png").string()},
                           env, (dir / "headless.log").string());
    ASSERT_EQ(waitFor(headless, 30), 0) << readFile(dir / "headless.log");

    Difference diff = compare(dir / "window.png", dir / "headless.png");
    ASSERT_TRUE(diff.sameSize);
    std::printf("[          ] window vs headless: mean channel difference %.3f, %.3f%% of pixels differ\n",
                diff.meanChannelDifference, diff.differingPixels * 100);
    EXPECT_LT(diff.meanChannelDifference, 1.0);
    EXPECT_LT(diff.differingPixels, 0.01);
    fs::remove_all(dir);
}

TEST(DesktopSmokeTest, PlayOnTheStartScreenOpensTheLevelSelectScreen) {
    if (findProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    SmokeSetup setup;
    ASSERT_TRUE(prepare(setup)) << "xdotool, BOLTREEF_BUILD_DIR and the game are needed";
    std::unique_ptr<VirtualDisplay> display;
    const std::vector<std::string> env = openDisplay(setup.xvfb, setup.xdotool, setup.dir, display);
    ASSERT_FALSE(env.empty()) << displayTrouble(setup.dir);

    // The game itself, with progress kept in the test's folder; it quits by itself after a minute.
    pid_t game = spawn({setup.program, "--window", "700x525", "--data-dir", (setup.dir / "progress").string(),
                        "--quit-after-frames", "1800"},
                       env, (setup.dir / "game.log").string());
    const std::string id = findWindow(setup.xdotool, env, setup.dir);
    ASSERT_FALSE(id.empty()) << "the window did not appear: " << readFile(setup.dir / "game.log");
    auto onScreen = [&](const char* screen) {
        return readFile(setup.dir / "game.log").find(std::string("Screen: ") + screen) != std::string::npos;
    };
    // The window opens first, then the game starts in it.
    for (int i = 0; i < 400 && !onScreen("StartScreen"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(onScreen("StartScreen")) << readFile(setup.dir / "game.log");
    // Play sits in the middle, a little below the centre; the splash takes the first clicks.
    EXPECT_TRUE(clickUntil(setup.xdotool, env, setup.dir, id, 350, 330, [&] { return onScreen("LevelSelectScreen"); }, 40))
        << readFile(setup.dir / "game.log");
    kill(game, SIGTERM);
    EXPECT_EQ(waitFor(game, 30), 0) << readFile(setup.dir / "game.log");
    fs::remove_all(setup.dir);
}

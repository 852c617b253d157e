// The store killed with SIGKILL at random moments of a burst of writes, round after round on
// one file: every write whose SetInt had returned is there afterwards, and the file opens clean
// (integrity check ok, no error line).
//   store_kill_test ROUNDS [SEED]
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;
using engine::Store;

namespace {

constexpr int kKeys = 16;

std::string Key(int i) {
    return "k" + std::to_string(i % kKeys);
}

// Child: opens the store and writes "k<i % kKeys>" = base + i until killed, reporting each i on
// the pipe once SetInt has returned.
[[noreturn]] void Writer(const std::string& path, int base, int fd) {
    engine::Log::SetEcho(false);
    Store store;
    if (!store.Open(path)) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
        store.SetInt(Key(i), base + i);
        if (write(fd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(4);
}

// The last report read from fd; false once the writer's end is closed.
bool Drain(int fd, int waitMs, int& last, std::string& pending) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending.append(buffer, n);
    for (; pending.size() >= sizeof last; pending.erase(0, sizeof last))
        std::memcpy(&last, pending.data(), sizeof last);
    return true;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Read-write, as the game opens it: a kill before the first switch to WAL can leave a
    // rollback journal that only a writer may play back.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : std::random_device()();
    std::mt19937 rng(seed);
    const fs::path dir = fs::temp_directory_path() / ("store-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "store.db").string();

    std::string errors;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, const std::string& t) {
            if (level == engine::LogLevel::Error) errors += t + "\n";
        });
    engine::Log::SetEcho(false);

    std::map<std::string, int> onDisk;  // what each key must hold
    int failures = 0, duringOpen = 0, writes = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds && failures < 5; ++round) {
        const int base = round * 1000000;
        int fds[2];
        if (pipe(fds) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(fds[0]);
            Writer(path, base, fds[1]);
        }
        close(fds[1]);
        // A quarter of the kills land anywhere from the child's start through its opening of
        // the file; the rest within a few milliseconds of its first returned write.
        int last = -1;
        std::string pending;
        const bool early = std::uniform_int_distribution(0, 3)(rng) == 0;
        while (!early && last < 0 && Drain(fds[0], 1000, last, pending)) {
        }
        const auto killAt = std::chrono::steady_clock::now() +
                            std::chrono::microseconds(std::uniform_int_distribution(0, 5000)(rng));
        while (std::chrono::steady_clock::now() < killAt && Drain(fds[0], 0, last, pending)) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (Drain(fds[0], 100, last, pending)) {
        }
        close(fds[0]);
        if (!WIFSIGNALED(status)) {
            std::printf("round %d: the writer ended by itself (status %d)\n", round, status);
            ++failures;
            continue;
        }
        if (last < 0) ++duringOpen;
        writes += last + 1;

        for (int i = std::max(0, last - kKeys + 1); i <= last; ++i) onDisk[Key(i)] = base + i;
        if (fs::exists(path)) {
            const std::string check = IntegrityCheck(path);
            if (check != "ok") {
                std::printf("round %d: integrity check: %s\n", round, check.c_str());
                ++failures;
            }
        }
        errors.clear();
        Store store;
        if (!store.Open(path) || !errors.empty()) {
            std::printf("round %d: the store did not open clean: %s\n", round, errors.c_str());
            ++failures;
            continue;
        }
        // The write in flight when the child died may have landed or not.
        const std::string inFlight = Key(last + 1);
        if (store.GetInt(inFlight) == base + last + 1) onDisk[inFlight] = base + last + 1;
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = Key(k);
            const auto want = onDisk.find(key);
            const bool ok =
                want == onDisk.end() ? !store.Has(key) : store.GetInt(key) == want->second;
            if (!ok) {
                std::printf("round %d: %s holds %d, the last write that returned was %d\n", round,
                            key.c_str(), store.GetInt(key),
                            want == onDisk.end() ? -1 : want->second);
                ++failures;
            }
        }
    }
    engine::Log::RemoveListener(listener);
    fs::remove_all(dir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%d rounds (seed %u) in %.1f s: %d killed before their first write returned, "
        "%d writes returned in all, %d failures\n",
        rounds, seed, seconds, duringOpen, writes, failures);
    return failures == 0 ? 0 : 1;
}

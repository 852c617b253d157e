/*
 * Exercises the key-value store through its public calls and checks the outcome by reading back,
 * by reopening, through a separate SQLite connection and by counting error lines in the log. Files
 * are spoiled, locked, made read-only or limited in size to show which values survive on disk and
 * which live only in memory. Two tests fork: one child gives up root before opening the file, the
 * other writes until it is killed while the parent follows its progress through a pipe. Each test
 * works in its own temporary directory.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;

// Collects the error lines written while it lives.
class ErrorLines {
public:
    // The callback keeps this, so the object must stay at one address until its destructor removes
    // the listener. Declare it before a Store to catch the lines written while that store closes,
    // too.
    ErrorLines() {
        id_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) lines.push_back(text);
        });
    }
    ~ErrorLines() { engine::Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

// A second, plain SQLite connection to look at the file from outside the store.
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        // A file that does not exist is created, which the cases that build a foreign database
        // depend on.
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr),
                  SQLITE_OK);
    }
    // Closing also rolls back a transaction that is still open.
    ~RawDb() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Returns the SQLite result code and drops the message, so callers that need success must
    // compare it with SQLITE_OK.
    int Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The first column of the first row as text, "<none>" without rows, "<error>" on failure.
    std::string Text(const std::string& sql, const std::string& param = "") {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            return "<error>";
        }
        // Queries without a placeholder skip the binding, so param can be left out for them.
        if (sqlite3_bind_parameter_count(stmt) > 0) {
            // An explicit length lets an empty key be bound as empty text instead of NULL.
            sqlite3_bind_text(stmt, 1, param.data(), static_cast<int>(param.size()),
                              SQLITE_TRANSIENT);
        }
        std::string result = "<none>";
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            // The text belongs to the statement and is gone after finalize, so it is copied first.
            // SQL NULL gives a null pointer, and a text with a zero byte inside is cut off there.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result = text ? text : "<null>";
        } else if (rc != SQLITE_DONE) {
            result = "<error>";
        }
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Lowers the largest file size this process may write, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process; once it is ignored, a write past the limit
        // returns an error that SQLite can report.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // Make writes fail instead of killing us.
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        lower.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    }
    ~FileSizeLimit() {
        // The limit goes back up first, so no write can run into it once the old signal handler is
        // in place.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on each
// run and a failure can be repeated.
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Tells -0.0 from 0.0, which == treats as equal. Comparing bits also catches a float that lost its
// last digit on the way to disk and back.
bool SameBits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Files in dir whose names start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    // Directory order is unspecified. Sorting puts a bare name ahead of the same name with -shm or
    // -wal added, so the first entry is the main file.
    std::sort(names.begin(), names.end());
    return names;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and dir_ can
        // be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // A real store file with enough rows to span many pages, fully checkpointed.
    std::string MakeFilledDatabase(const std::string& name) {
        const std::string path = Path(name);
        Store store;
        EXPECT_TRUE(store.Open(path));
        // 300 values of 200 bytes are about 60 KB, some 15 pages of 4096 bytes, so overwriting the
        // fourth page or cutting the file in half hits real data.
        for (int i = 0; i < 300; ++i) {
            store.SetString("route." + std::to_string(i), std::string(200, 'a' + i % 26));
        }
        store.Close();
        // Without a -wal file everything is in the main file, so the spoiling functions need to
        // change only that one.
        EXPECT_FALSE(fs::exists(path + "-wal"));
        return path;
    }

    std::string dir_;
};

// One stored value to try. The type decides which of i, f and s counts; the other two keep their
// defaults.
struct Entry {
    std::string key;
    Store::Type type;
    int i = 0;
    float f = 0.0f;
    std::string s;
    const char* sqlType;  // What SQLite reports for the value column.
};

std::vector<Entry> Entries() {
    // SQLite turns NaN into NULL, so that entry expects the SQL type null while the store must
    // still report it as a float.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using T = Store::Type;
    // Volume and volume are separate keys, the empty string is a key too, and "12" has to stay
    // text. The string with a zero byte is built with its length, as it would otherwise end after
    // "a". The unicode literal is split so that the letter e is not read as part of the hex escape
    // before it.
    return {
        {"int.zero", T::Int, 0, 0, "", "integer"},
        {"int.min", T::Int, std::numeric_limits<int>::min(), 0, "", "integer"},
        {"int.max", T::Int, std::numeric_limits<int>::max(), 0, "", "integer"},
        {"int.negative", T::Int, -42, 0, "", "integer"},
        {"float.tenth", T::Float, 0, 0.1f, "", "real"},
        {"float.third", T::Float, 0, 1.0f / 3.0f, "", "real"},
        {"float.whole", T::Float, 0, 3.0f, "", "real"},
        {"float.negzero", T::Float, 0, -0.0f, "", "real"},
        {"float.max", T::Float, 0, std::numeric_limits<float>::max(), "", "real"},
        {"float.denormal", T::Float, 0, std::numeric_limits<float>::denorm_min(), "", "real"},
        {"float.inf", T::Float, 0, inf, "", "real"},
        {"float.neginf", T::Float, 0, -inf, "", "real"},
        {"float.nan", T::Float, 0, nan, "", "null"},
        {"str.empty", T::String, 0, 0, "", "text"},
        {"str.number", T::String, 0, 0, "12", "text"},
        {"str.quotes", T::String, 0, 0, "it's \"fine\" ''", "text"},
        {"str.sql", T::String, 0, 0, "x'); DROP TABLE kv; --", "text"},
        {"str.unicode", T::String, 0, 0,
         "Gr\xc3\xbc\xc3\x9f"
         "e \xf0\x9f\x9a\x8c",
         "text"},
        {"str.nul", T::String, 0, 0, std::string("a\0b", 3), "text"},
        {"str.long", T::String, 0, 0, std::string(100000, 'z'), "text"},
        {"Volume", T::Int, 7, 0, "", "integer"},
        {"volume", T::String, 0, 0, "loud", "text"},
        {"'; DELETE FROM kv; --", T::Float, 0, 2.5f, "", "real"},
        {"", T::Int, 99, 0, "", "integer"},
    };
}

void Put(Store& store, const Entry& e) {
    switch (e.type) {
        case Store::Type::Int:
            store.SetInt(e.key, e.i);
            break;
        case Store::Type::Float:
            store.SetFloat(e.key, e.f);
            break;
        default:
            store.SetString(e.key, e.s);
            break;
    }
}

// Also checks that the getters for the other types give their defaults.
void ExpectHolds(const Store& store, const Entry& e) {
    SCOPED_TRACE("key " + e.key);
    EXPECT_EQ(store.TypeOf(e.key), e.type);
    // A getter of another type must give its default and not convert: for the string "12" GetInt
    // returns 0.
    EXPECT_EQ(store.GetInt(e.key), e.type == Store::Type::Int ? e.i : 0);
    // NaN is unequal to itself, and its exact bits need not survive being stored as NULL, so only
    // its being NaN is checked.
    if (e.type == Store::Type::Float && std::isnan(e.f)) {
        EXPECT_TRUE(std::isnan(store.GetFloat(e.key)));
    } else {
        float expected = e.type == Store::Type::Float ? e.f : 0.0f;
        EXPECT_TRUE(SameBits(store.GetFloat(e.key), expected))
            << store.GetFloat(e.key) << " vs " << expected;
    }
    EXPECT_EQ(store.GetString(e.key), e.type == Store::Type::String ? e.s : "");
}

TEST_F(StoreTest, TypedValuesSurviveReopen) {
    ErrorLines errors;
    const std::string path = Path("saves/player/store.db");  // Folders do not exist yet.
    const auto entries = Entries();
    {
        // This store ends with its scope and without Close, so the destructor alone has to leave a
        // file that can be reopened.
        Store store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.Path(), path);
        for (const Entry& e : entries) Put(store, e);
        // Reading starts only after the last write, so a key that overwrote another, such as
        // volume over Volume, would be noticed.
        for (const Entry& e : entries) ExpectHolds(store, e);
    }
    Store store;
    ASSERT_TRUE(store.Open(path));
    for (const Entry& e : entries) ExpectHolds(store, e);
    EXPECT_TRUE(errors.lines.empty());
    store.Close();

    // Values are kept literally, in their own SQL storage class, one row per key.
    RawDb raw(path);
    // An equal count shows that no two keys were merged and that the SQL inside keys and values
    // was never run.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM kv"), std::to_string(entries.size()));
    for (const Entry& e : entries) {
        EXPECT_EQ(raw.Text("SELECT typeof(value) FROM kv WHERE key = ?1", e.key), e.sqlType)
            << e.key;
    }
    EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "str.sql"), "x'); DROP TABLE kv; --");
}

TEST_F(StoreTest, MissingKeysReadAsDefaults) {
    Store store;
    ASSERT_TRUE(store.Open(Path("store.db")));
    store.SetInt("present", 5);
    // Lookup is exact: neither case nor a trailing space is ignored. TypeOf and Has tell an absent
    // key from a stored 0 or empty string.
    for (const std::string key : {"absent", "Present", "present ", ""}) {
        EXPECT_EQ(store.GetInt(key), 0) << key;
        EXPECT_EQ(store.GetFloat(key), 0.0f) << key;
        EXPECT_EQ(store.GetString(key), "") << key;
        EXPECT_EQ(store.TypeOf(key), Store::Type::None) << key;
        EXPECT_FALSE(store.Has(key)) << key;
    }
}

TEST_F(StoreTest, NewTypeReplacesOldOne) {
    const std::string path = Path("store.db");
    {
        Store store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("camera", 3);
        store.SetString("camera", "cockpit");
        // The earlier 3 must be gone and not merely hidden behind the string; after three types in
        // a row the table still holds a single row.
        EXPECT_EQ(store.GetInt("camera"), 0);
        store.SetFloat("camera", 0.75f);
    }
    Store store;
    ASSERT_TRUE(store.Open(path));
    ExpectHolds(store, {"camera", Store::Type::Float, 0, 0.75f, "", ""});
    store.Close();
    EXPECT_EQ(RawDb(path).Text("SELECT count(*) FROM kv"), "1");
}

TEST_F(StoreTest, DeleteAndClearLastAcrossReopen) {
    ErrorLines errors;
    const std::string path = Path("store.db");
    {
        Store store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        store.Delete("b");
        // Deleting a key that was never set is allowed and, as the check at the end shows, logs no
        // error.
        store.Delete("never-set");
        EXPECT_FALSE(store.Has("b"));
    }
    {
        Store store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.Has("b"));
        EXPECT_EQ(store.GetString("c"), "3");
        store.Clear();
        EXPECT_FALSE(store.Has("a"));
        // Written after Clear in the same session, so the last reopening also shows that clearing
        // does not swallow later writes.
        store.SetInt("d", 4);
    }
    Store store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.Has("a"));
    EXPECT_FALSE(store.Has("c"));
    EXPECT_EQ(store.GetInt("d"), 4);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(StoreTest, WriteIsOnDiskWhenSetReturns) {
    const std::string path = Path("store.db");
    Store store;
    ASSERT_TRUE(store.Open(path));
    // A second connection sees only committed data, so a value it can read right after a call was
    // not left waiting in an open transaction.
    RawDb raw(path);
    // In WAL mode this reader and the store do not block each other, which lets both stay open
    // throughout the test.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    store.SetInt("odometer", 1234);
    EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "odometer"), "1234");
    store.SetString("odometer", "reset");
    EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "odometer"), "reset");
    store.Delete("odometer");
    EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "odometer"), "<none>");
}

// One way to ruin a database. The functions capture nothing, so they fit a plain function pointer.
struct CorruptCase {
    const char* name;
    // Turns the file at path (a filled store database) into a bad one.
    void (*spoil)(const std::string& path);
};

const CorruptCase kCorruptCases[] = {
    {"garbage",
     [](const std::string& path) {
         WriteFile(path, Garbage(10000, 1));
         // A spoiled -wal file checks that companions are moved along with the main file.
         WriteFile(path + "-wal", Garbage(5000, 2));
     }},
    {"truncated", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
    {"page overwritten",
     [](const std::string& path) {
         std::string bytes = ReadFile(path);
         const std::string junk = Garbage(4096, 3);
         // Replaces bytes 12288 to 16383 and keeps the file size, so the header and the first
         // pages still look healthy and the damage shows only when more is read.
         bytes.replace(4096 * 3, junk.size(), junk);
         WriteFile(path, bytes);
     }},
    {"other tables",
     [](const std::string& path) {
         fs::remove(path);
         // The temporary connection closes at the end of the statement. What remains is a valid
         // SQLite file that simply is not a store.
         RawDb(path).Exec("CREATE TABLE scores (name TEXT, points INTEGER)");
     }},
    {"kv with other columns",
     [](const std::string& path) {
         fs::remove(path);
         // The table name fits, but the type column is absent.
         RawDb(path).Exec("CREATE TABLE kv (key TEXT, value TEXT)");
     }},
    {"kv without a primary key",
     [](const std::string& path) {
         fs::remove(path);
         // All three columns are there, but nothing makes a key unique.
         RawDb(path).Exec("CREATE TABLE kv (key TEXT, type INTEGER, value)");
     }},
};

TEST_F(StoreTest, BadFileIsMovedAsideAndStoreStartsEmpty) {
    for (const CorruptCase& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        // The index in the table gives bad-0.db, bad-1.db and so on. The pattern below accepts one
        // digit, so the table can hold at most ten cases.
        const std::string name = std::string("bad-") + std::to_string(&c - kCorruptCases) + ".db";
        const std::string path = MakeFilledDatabase(name);
        c.spoil(path);
        // Taken between spoiling and opening, because Open moves the file away and puts a new one
        // in its place.
        const std::string badBytes = ReadFile(path);
        const bool hadWal = fs::exists(path + "-wal");
        const std::string walBytes = hadWal ? ReadFile(path + "-wal") : "";

        ErrorLines errors;
        {
            Store store;
            EXPECT_TRUE(store.Open(path));
            EXPECT_TRUE(store.IsOpen());
            // route.1 was in the filled database, so finding it would mean that old content was
            // carried over.
            EXPECT_FALSE(store.Has("route.1"));
            store.SetInt("fresh", 1);
        }
        // One line for the whole recovery, however many files had to be moved.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(path), std::string::npos) << errors.lines[0];

        // The file itself plus its -wal and -shm companions if it had them.
        const auto aside = FilesStartingWith(dir_, name + ".corrupt-");
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(bad-\d\.db\.corrupt-\d{8}-\d{6})")))
            << aside[0];
        for (const auto& other : aside) {
            EXPECT_TRUE(other == aside[0] || other == aside[0] + "-wal" ||
                        other == aside[0] + "-shm")
                << other;
        }
        // Compared as bools: a mismatch would print the whole file.
        EXPECT_TRUE(ReadFile(Path(aside[0])) == badBytes);
        if (hadWal) {
            EXPECT_TRUE(ReadFile(Path(aside[0] + "-wal")) == walBytes);
        }

        Store store;
        // The replacement must be a healthy store: it opens with the new value and adds no error
        // line.
        EXPECT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("fresh"), 1);
        EXPECT_EQ(errors.lines.size(), 1u);
    }
}

TEST_F(StoreTest, EachBadFileGetsItsOwnName) {
    const std::string path = Path("store.db");
    ErrorLines errors;
    for (int round = 0; round < 3; ++round) {
        // The store of the previous round is closed by now, so this overwrites the fresh database
        // it left behind. A different seed gives each round different bytes.
        WriteFile(path, Garbage(3000, round));
        Store store;
        EXPECT_TRUE(store.Open(path));
    }
    EXPECT_EQ(errors.lines.size(), 3u);
    // Usually within one second, so the later ones need a counter in the name.
    const auto aside = FilesStartingWith(dir_, "store.db.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    for (const auto& name : aside) {
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(store\.db\.corrupt-\d{8}-\d{6}(-\d+)?)")))
            << name;
    }
}

TEST_F(StoreTest, UnusableLocationRunsInMemory) {
    WriteFile(Path("plain-file"), "not a folder");
    fs::create_directories(Path("a-folder"));
    // The first path has an ordinary file where a folder is needed; the second is itself a folder.
    for (const std::string& path : {Path("plain-file/store.db"), Path("a-folder")}) {
        SCOPED_TRACE(path);
        ErrorLines errors;
        Store store;
        // False means nothing will be saved, but the calls below must go on working from memory.
        EXPECT_FALSE(store.Open(path));
        EXPECT_FALSE(store.IsOpen());
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(path), std::string::npos) << errors.lines[0];

        store.SetInt("lives", 3);
        store.SetString("name", "driver");
        store.Delete("name");
        EXPECT_EQ(store.GetInt("lives"), 3);
        EXPECT_FALSE(store.Has("name"));
        // The failed Open has already been reported, so the writes after it stay quiet.
        EXPECT_EQ(errors.lines.size(), 1u);
    }
    // An unusable location is not treated like a corrupt file: nothing there is renamed or
    // replaced.
    EXPECT_TRUE(fs::is_directory(Path("a-folder")));
    EXPECT_EQ(ReadFile(Path("plain-file")), "not a folder");
}

TEST_F(StoreTest, FailedWriteIsLoggedOncePerCauseAndKeptInMemory) {
    const std::string path = Path("store.db");
    Store store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("speed", 1);

    ErrorLines errors;
    {
        // Another connection holding the write lock makes every write fail at once.
        RawDb locker(path);
        // In WAL mode this keeps other writers out until the rollback.
        ASSERT_EQ(locker.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        store.SetInt("speed", 2);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("'speed'"), std::string::npos) << errors.lines[0];
        EXPECT_NE(errors.lines[0].find("locked"), std::string::npos) << errors.lines[0];
        // These three calls fail for the same cause as the first one, so the count stays at 1
        // while memory follows each of them.
        store.SetString("other", "x");
        store.Delete("speed");
        store.SetInt("speed", 2);
        EXPECT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(store.GetInt("speed"), 2);
        EXPECT_EQ(store.GetString("other"), "x");
        locker.Exec("ROLLBACK");
    }
    // The lock is gone, so this write succeeds and has nothing to report.
    store.SetInt("after", 4);
    EXPECT_EQ(errors.lines.size(), 1u);
    {
        RawDb raw(path);
        // The disk still has the value from before the lock: a later successful write does not
        // bring the failed ones along. Only memory holds the 2.
        EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "speed"), "1");
        EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "other"), "<none>");
        EXPECT_EQ(raw.Text("SELECT value FROM kv WHERE key = ?1", "after"), "4");
    }

    {
        // A file size limit binds root too, so it stands in for a full disk.
        FileSizeLimit full(1024);
        store.SetFloat("volume", 0.5f);
    }
    // A new cause gets a line of its own, even though a failed write was reported before.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_NE(errors.lines[1].find("'volume'"), std::string::npos) << errors.lines[1];
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);

    // Once there is room again, writes go through.
    store.SetFloat("volume", 0.25f);
    EXPECT_EQ(errors.lines.size(), 2u);
    // 0.25 has an exact binary form, so SQLite prints it without rounding digits.
    EXPECT_EQ(RawDb(path).Text("SELECT value FROM kv WHERE key = ?1", "volume"), "0.25");
}

struct ReadOnlyCase {
    const char* name;
    bool wal;         // Written by the store (WAL) or by some other tool (rollback journal).
    bool expectOpen;  // A WAL file can still be read through; the other cannot be switched.
};

TEST_F(StoreTest, ReadOnlyFileKeepsItsValuesAndIsLeftAlone) {
    for (const ReadOnlyCase& c : {ReadOnlyCase{"wal", true, true}, {"rollback", false, false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(std::string(c.name) + ".db");
        // The store closes at the end of this block, before the file loses its write permission.
        if (c.wal) {
            Store store;
            ASSERT_TRUE(store.Open(path));
            store.SetInt("laps", 1);
        } else {
            // A table made by hand in the default rollback mode. The child reads laps as the
            // integer 1, so a type of 1 has to mean an int to the store.
            RawDb(path).Exec(
                "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO kv VALUES ('laps', 1, 1)");
        }
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The child may run as another user, and SQLite needs to create its -wal and -shm files
        // next to the database.
        fs::permissions(dir_, fs::perms::all);

        // Root may write anything, so the child gives up root before it opens the file.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The order matters: after setuid the process may no longer change its groups. Exit
            // code 2 tells a failed switch from a failed check.
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
                _exit(2);
            }
            ErrorLines errors;
            Store store;
            EXPECT_EQ(store.Open(path), c.expectOpen);
            EXPECT_EQ(store.GetInt("laps"), 1);
            store.SetInt("laps", 2);
            store.SetInt("laps", 3);
            EXPECT_EQ(store.GetInt("laps"), 3);
            // One line in both cases: the rollback file is reported by Open, the WAL file by its
            // first failed write, and the second write adds nothing.
            EXPECT_EQ(errors.lines.size(), 1u);
            for (const auto& line : errors.lines) {
                EXPECT_NE(line.find(path), std::string::npos) << line;
            }
            // Failures recorded in the child are invisible to the parent, so they travel in the
            // exit code. _exit also keeps the child from going on to run the remaining tests.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        // Being read-only must not count as corruption, so no file is moved aside.
        EXPECT_TRUE(FilesStartingWith(dir_, std::string(c.name) + ".db.corrupt").empty());
        EXPECT_EQ(RawDb(path).Text("SELECT value FROM kv WHERE key = 'laps'"), "1");
    }
}

// Child: writes "k<i % kKeys>" = base + i over and over and reports each i once SetInt has
// returned. Never returns.
constexpr int kKeys = 16;

[[noreturn]] void WriteUntilKilled(const std::string& path, int base, int reportFd) {
    engine::Log::SetEcho(false);
    Store store;
    if (!store.Open(path)) _exit(2);
    // The bound equals the distance between the bases of two rounds, so a value belongs to exactly
    // one round.
    for (int i = 0; i < 1000000; ++i) {
        store.SetInt("k" + std::to_string(i % kKeys), base + i);
        // Sent only after SetInt has returned, so a number in the pipe stands for a finished
        // write. A write this small goes into a pipe in one piece.
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    // Reaching this point gives a normal exit, which the parent tells apart from death by signal.
    _exit(4);
}

// The parent's end of the report pipe.
struct Reports {
    explicit Reports(int readFd) : fd(readFd) {}
    int fd;
    int last = -1;
    std::string pending;

    // Takes in what arrives within waitMs; false once the child's end is closed.
    bool Read(int waitMs) {
        pollfd p{fd, POLLIN, 0};
        // A timeout also returns true, so callers can tell silence from a closed pipe.
        if (poll(&p, 1, waitMs) <= 0) return true;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, n);
        // A read may end in the middle of a number. Of 10 bytes, two numbers are taken and the
        // last 2 bytes wait for the next call.
        for (; pending.size() >= sizeof last; pending.erase(0, sizeof last)) {
            std::memcpy(&last, pending.data(), sizeof last);
        }
        return true;
    }
};

TEST_F(StoreTest, KilledWriterLosesNothingItReported) {
    const std::string path = Path("crash.db");
    // A new seed each time varies the moments of the kill; the trace prints it so that a failing
    // sequence of delays can be tried again.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Lives across the rounds because they all write to the same database: a key not reached in
    // one round must keep its value from an earlier one.
    std::map<std::string, int> onDisk;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int base = round * 1000000;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(path, base, fds[1]);
        }
        // While the parent held a copy of the write end, the pipe would never report its end and
        // the draining loop below would not stop.
        close(fds[1]);

        Reports reports(fds[0]);
        // Wait for the first report so the kill lands in the middle of the burst.
        while (reports.last < 0 && reports.Read(1000)) {
        }
        const auto killAt = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(std::uniform_int_distribution(1, 60)(rng));
        // Reading goes on until the deadline, otherwise a full pipe would stall the writer. The
        // wait of 1 ms keeps the deadline check frequent.
        while (std::chrono::steady_clock::now() < killAt && reports.Read(1)) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Numbers sent before the kill remain in the pipe, and the last of them decides what must
        // be on disk.
        while (reports.Read(1000)) {
        }
        close(fds[0]);
        const int last = reports.last;
        // Rules out a child that stopped by itself, for example with exit code 2 because it could
        // not open the store.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_GE(last, 0);

        // Every reported write must be there; the one in flight may or may not be.
        for (int i = std::max(0, last - kKeys + 1); i <= last; ++i) {
            onDisk["k" + std::to_string(i % kKeys)] = base + i;
        }
        // The kill can fall between the commit of the next write and its report, so this one key
        // may legitimately hold either value.
        const std::string inFlightKey = "k" + std::to_string((last + 1) % kKeys);
        {
            RawDb raw(path);
            // Opening the file here already replays the log the killed process left, and the check
            // then goes through the whole database.
            EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
        }
        ErrorLines errors;
        Store store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(errors.lines.empty());
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = "k" + std::to_string(k);
            // Once found on disk, the unreported value becomes the expected one for later rounds
            // too; otherwise the older expectation stands.
            if (key == inFlightKey && store.GetInt(key) == base + last + 1) {
                onDisk[key] = base + last + 1;
            }
            if (onDisk.count(key)) {
                EXPECT_EQ(store.GetInt(key), onDisk[key]) << key << " last " << last;
            } else {
                // Reached only while a key has never been written, as when the first kill comes
                // after fewer than 16 writes.
                EXPECT_FALSE(store.Has(key)) << key;
            }
        }
    }
}

}  // namespace

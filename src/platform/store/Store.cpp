#include "platform/store/Store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;

// Codes in the type column. Files on players' disks depend on them: never renumber.
constexpr int kIntCode = 1;
constexpr int kFloatCode = 2;
constexpr int kStringCode = 3;

// The value column has no declared type, so SQLite keeps each value in the storage class it
// was bound with (INTEGER, REAL, TEXT) instead of converting it.
const char* const kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
const char* const kUpsert =
    "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
const char* const kDelete = "DELETE FROM kv WHERE key = ?1";
const char* const kDeleteAll = "DELETE FROM kv";

std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs one statement; rows it returns are handed to onRow. Returns SQLITE_OK or the error.
template <typename OnRow>
int Query(sqlite3* db, const char* sql, std::string* error, OnRow onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK) {
        int step = sqlite3_step(stmt);
        if (step == SQLITE_ROW) {
            onRow(stmt);
        } else {
            if (step != SQLITE_DONE) rc = step;
            break;
        }
    }
    if (rc != SQLITE_OK) *error = ErrorOf(db);
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql, std::string* error) {
    return Query(db, sql, error, [](sqlite3_stmt*) {});
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

bool Taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) ||
           fs::exists(fs::symlink_status(path + "-wal", ec)) ||
           fs::exists(fs::symlink_status(path + "-shm", ec));
}

// Renames the file and its -wal/-shm companions to "<path>.corrupt-YYYYMMDD-HHMMSS", with a
// counter when that is taken, so the copy stays whole for whoever looks into it later.
// Returns "" or the reason.
std::string MoveAside(const std::string& path, std::string* aside) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;
    std::string target = base;
    for (int n = 2; Taken(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) return "cannot rename " + from + ": " + ec.message();
    }
    *aside = target;
    return "";
}

}  // namespace

struct Store::Impl {
    std::string path;
    std::unordered_map<std::string, Value> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    // Write failures already logged since Open; a full disk must not flood the log.
    std::set<std::string> loggedFailures;

    ~Impl() { Disconnect(); }

    // Opens and checks the file at path and loads it into values. On failure nothing stays
    // open and the SQLite code (SQLITE_CORRUPT for a bad file) is returned; values is empty
    // only for a bad file (what could be read of a sound one is kept).
    int Connect(std::string* reason) {
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            *reason = ErrorOf(db);
        } else {
            // Closing a connection normally checkpoints and deletes the -wal file; a bad file
            // must be moved aside exactly as it was found.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            rc = Setup(reason);
        }
        rc &= 0xff;
        if (rc != SQLITE_OK) {
            Disconnect();
            if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) values.clear();
        }
        return rc;
    }

    // Checks and loads the file, then turns on WAL. Nothing is written to an existing file
    // until it has passed every check, so a bad one is moved aside untouched.
    int Setup(std::string* reason) {
        // The first read of the file: a file that is not a database fails here.
        std::string check;
        int rc = Query(db, "PRAGMA quick_check", reason, [&](sqlite3_stmt* stmt) {
            if (check.empty()) check = ColumnText(stmt, 0);
        });
        if (rc != SQLITE_OK) return rc;
        if (check != "ok") {
            *reason = "quick_check: " + check;
            return SQLITE_CORRUPT;
        }

        int objects = 0;
        rc = Query(db, "SELECT count(*) FROM sqlite_master", reason,
                   [&](sqlite3_stmt* stmt) { objects = sqlite3_column_int(stmt, 0); });
        if (rc != SQLITE_OK) return rc;
        if (objects == 0) {
            if ((rc = Exec(db, kCreateTable, reason)) != SQLITE_OK) return rc;
        } else {
            std::vector<std::string> columns;
            rc = Query(db, "PRAGMA table_info(kv)", reason,
                       [&](sqlite3_stmt* stmt) { columns.push_back(ColumnText(stmt, 1)); });
            if (rc != SQLITE_OK) return rc;
            if (columns != std::vector<std::string>{"key", "type", "value"}) {
                *reason = columns.empty() ? "no kv table" : "kv table has unexpected columns";
                return SQLITE_CORRUPT;
            }
        }

        // Preparing the upsert also checks that key is the primary key.
        for (auto [sql, stmt] :
             {std::pair{kUpsert, &upsert}, {kDelete, &erase}, {kDeleteAll, &eraseAll}}) {
            if (sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) != SQLITE_OK) {
                *reason = ErrorOf(db);
                return SQLITE_CORRUPT;
            }
        }
        rc = Query(db, "SELECT key, type, value FROM kv", reason, [&](sqlite3_stmt* stmt) {
            std::string key = ColumnText(stmt, 0);
            switch (sqlite3_column_int(stmt, 1)) {
                case kIntCode:
                    values[key] = sqlite3_column_int(stmt, 2);
                    break;
                case kFloatCode:
                    // SQLite stores a NaN as NULL.
                    if (sqlite3_column_type(stmt, 2) == SQLITE_NULL) {
                        values[key] = std::numeric_limits<float>::quiet_NaN();
                    } else {
                        values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
                    }
                    break;
                case kStringCode:
                    values[key] = ColumnText(stmt, 2);
                    break;
                default:
                    break;  // A type this build does not know: leave the row alone.
            }
        });
        if (rc != SQLITE_OK) return rc;

        // WAL with a full sync keeps every commit on disk when the game is killed or the
        // machine loses power, without rewriting the main file on every write.
        if ((rc = Exec(db, "PRAGMA journal_mode = WAL", reason)) != SQLITE_OK) return rc;
        if ((rc = Exec(db, "PRAGMA synchronous = FULL", reason)) != SQLITE_OK) return rc;
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return SQLITE_OK;
    }

    void Disconnect() {
        for (sqlite3_stmt** stmt : {&upsert, &erase, &eraseAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
    }

    // Runs a bound write statement as its own transaction. key is null for whole-store writes.
    void Write(sqlite3_stmt* stmt, const char* action, const std::string* key) {
        int rc = sqlite3_step(stmt);
        std::string message = rc == SQLITE_DONE ? "" : ErrorOf(db);
        sqlite3_reset(stmt);
        if (rc == SQLITE_DONE) return;
        if (!sqlite3_get_autocommit(db)) {
            std::string ignored;
            Exec(db, "ROLLBACK", &ignored);
        }
        if (!loggedFailures.insert(message).second) return;
        std::string what = key ? " '" + *key + "'" : "";
        Log::Error("store: cannot " + std::string(action) + what + " in " + path + ": " + message +
                   " (kept in memory; further failures like this are not logged)");
    }

    void Set(const std::string& key, Value value) {
        Value& slot = values[key];
        slot = std::move(value);
        if (!upsert) return;
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&slot)) {
            sqlite3_bind_int(upsert, 2, kIntCode);
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto* f = std::get_if<float>(&slot)) {
            sqlite3_bind_int(upsert, 2, kFloatCode);
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(slot);
            sqlite3_bind_int(upsert, 2, kStringCode);
            sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        Write(upsert, "write", &key);
    }

    template <typename T>
    T Get(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end()) return T();
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T();
    }
};

Store::Store() : impl_(std::make_unique<Impl>()) {}
Store::~Store() = default;

bool Store::Open(const std::string& path) {
    Close();
    impl_->values.clear();
    impl_->loggedFailures.clear();
    impl_->path = path;

    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("store: cannot create the folder of " + path + ": " + ec.message() +
                   "; keeping values in memory only");
        return false;
    }

    std::string reason;
    int rc = impl_->Connect(&reason);
    if (rc == SQLITE_OK) {
        Log::Info("store: opened " + path + " (" + std::to_string(impl_->values.size()) + " keys)");
        return true;
    }
    // Only a file that is not a sound store is moved aside. A locked one belongs to another
    // running copy of the game; a read-only one, or one on a full or failing disk, keeps the
    // values it gave until the game ends and is there again next time; anything that is not a
    // plain file (a folder, say) is not ours to move.
    if ((rc != SQLITE_CORRUPT && rc != SQLITE_NOTADB) || !fs::is_regular_file(path, ec)) {
        Log::Error("store: cannot open " + path + ": " + reason +
                   "; keeping values in memory only");
        return false;
    }

    std::string aside;
    std::string moveError = MoveAside(path, &aside);
    if (!moveError.empty()) {
        Log::Error("store: " + path + " is unusable (" + reason + ") and cannot be moved aside (" +
                   moveError + "); keeping values in memory only");
        return false;
    }
    std::string freshReason;
    if (impl_->Connect(&freshReason) != SQLITE_OK) {
        Log::Error("store: " + path + " is unusable (" + reason + "), moved it to " + aside +
                   ", but cannot create a new one (" + freshReason +
                   "); keeping values in memory only");
        return false;
    }
    Log::Error("store: " + path + " is unusable (" + reason + "); moved it to " + aside +
               " and started empty");
    return true;
}

void Store::Close() {
    impl_->Disconnect();
}

bool Store::IsOpen() const {
    return impl_->db != nullptr;
}

const std::string& Store::Path() const {
    return impl_->path;
}

int Store::GetInt(const std::string& key) const {
    return impl_->Get<int>(key);
}

float Store::GetFloat(const std::string& key) const {
    return impl_->Get<float>(key);
}

std::string Store::GetString(const std::string& key) const {
    return impl_->Get<std::string>(key);
}

Store::Type Store::TypeOf(const std::string& key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return Type::None;
    switch (it->second.index()) {
        case 0:
            return Type::Int;
        case 1:
            return Type::Float;
        default:
            return Type::String;
    }
}

void Store::SetInt(const std::string& key, int value) {
    impl_->Set(key, value);
}

void Store::SetFloat(const std::string& key, float value) {
    impl_->Set(key, value);
}

void Store::SetString(const std::string& key, const std::string& value) {
    impl_->Set(key, value);
}

void Store::Delete(const std::string& key) {
    impl_->values.erase(key);
    if (!impl_->erase) return;
    sqlite3_bind_text(impl_->erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    impl_->Write(impl_->erase, "delete", &key);
}

void Store::Clear() {
    impl_->values.clear();
    if (impl_->eraseAll) impl_->Write(impl_->eraseAll, "clear the store", nullptr);
}

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace engine

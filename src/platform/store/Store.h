// The key-value store: typed values (32-bit int, 32-bit float, string) kept in one SQLite
// database. Reads come from an in-memory copy; every write is committed before it returns.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Store {
public:
    enum class Type { None, Int, Float, String };

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens or creates the database file. A file that cannot be opened or is corrupt is moved
    // aside with a time stamp in its name and the store starts empty (one error line). Returns
    // false only when even an empty database cannot be created; the store then lives in memory.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;
    const std::string& Path() const;

    // A missing key, or one that holds another type, reads as 0, 0.0 or "".
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    Type TypeOf(const std::string& key) const;
    bool Has(const std::string& key) const { return TypeOf(key) != Type::None; }

    // Committed to disk before returning. A failed write is logged at error level and the
    // in-memory value is kept, so the game goes on.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void Delete(const std::string& key);
    // Forgets every key (tests start from an empty store).
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process-wide store the game reads and writes.
Store& TheStore();

}  // namespace engine

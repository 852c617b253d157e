// A small JSON reader for scene data that keeps the line and column of every value, so that
// a bad scene file is reported where the fault is. Refuses deep nesting and numbers that are
// not finite or do not fit a float.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    JsonError(int line, int column, const std::string& what)
        : std::runtime_error(what), line(line), column(column) {}
    int line, column;
};

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    static Json Parse(const std::string& text);  // throws JsonError

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;  // written without fraction or exponent
    std::string string;
    std::vector<Json> items;                            // array
    std::vector<std::pair<std::string, Json>> members;  // object, in file order
    int line = 0, column = 0;

    bool IsNull() const { return type == Type::Null; }
    bool IsBool() const { return type == Type::Bool; }
    bool IsNumber() const { return type == Type::Number; }
    bool IsString() const { return type == Type::String; }
    bool IsArray() const { return type == Type::Array; }
    bool IsObject() const { return type == Type::Object; }
    const Json* Get(const std::string& key) const;
    const char* TypeName() const;

    static constexpr int kMaxDepth = 64;
};

}  // namespace engine

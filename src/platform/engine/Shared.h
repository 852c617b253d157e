// Shared state: class-level variables that live for the whole process and survive scene
// loads, each registered by its name "Class.Variable" so that tests and scripts reach it.
#pragma once

#include <map>
#include <string>

#include "platform/engine/Value.h"

namespace engine {

class SharedBase {
public:
    SharedBase(const char* name, Value::Type type);
    virtual ~SharedBase() = default;
    const std::string& name() const { return name_; }
    Value::Type type() const { return type_; }
    virtual Value Get() const = 0;
    // Converts numbers between int and float; refuses other mismatches.
    virtual bool Set(const Value& v) = 0;
    virtual void Reset() = 0;

private:
    std::string name_;
    Value::Type type_;
};

template <class T>
struct SharedTraits;
template <>
struct SharedTraits<int> {
    static constexpr Value::Type type = Value::Type::Int;
    static Value Wrap(int v) { return Value::Int(v); }
    static bool Unwrap(const Value& v, int& out) {
        if (!v.IsNumber() && v.type != Value::Type::Bool) return false;
        out = v.AsInt();
        return true;
    }
};
template <>
struct SharedTraits<float> {
    static constexpr Value::Type type = Value::Type::Float;
    static Value Wrap(float v) { return Value::Float(v); }
    static bool Unwrap(const Value& v, float& out) {
        if (!v.IsNumber()) return false;
        out = v.AsFloat();
        return true;
    }
};
template <>
struct SharedTraits<std::string> {
    static constexpr Value::Type type = Value::Type::String;
    static Value Wrap(const std::string& v) { return Value::String(v); }
    static bool Unwrap(const Value& v, std::string& out) {
        if (v.type != Value::Type::String) return false;
        out = v.s;
        return true;
    }
};

template <class T>
class Shared : public SharedBase {
public:
    explicit Shared(const char* name) : SharedBase(name, SharedTraits<T>::type) {}
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    Shared& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    Shared& operator+=(const T& v) {
        value_ += v;
        return *this;
    }
    Shared& operator-=(const T& v) {
        value_ -= v;
        return *this;
    }
    Shared& operator++() {
        ++value_;
        return *this;
    }
    Shared& operator--() {
        --value_;
        return *this;
    }
    Value Get() const override { return SharedTraits<T>::Wrap(value_); }
    bool Set(const Value& v) override { return SharedTraits<T>::Unwrap(v, value_); }
    void Reset() override { value_ = T{}; }

private:
    T value_{};
};

namespace SharedState {
// Every shared variable by name; null when unknown.
SharedBase* Find(const std::string& name);
const std::map<std::string, SharedBase*>& All();
// Back to 0 and empty, as at process start (between test cases).
void ResetAll();
}  // namespace SharedState

}  // namespace engine

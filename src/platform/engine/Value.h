// A loosely typed value: play-script arguments, operation arguments and shared variables.
#pragma once

#include <string>

namespace engine {

// The factories fill only the member that type selects and leave the others at their defaults.
struct Value {
    enum class Type { None, Int, Float, Bool, String };
    Type type = Type::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;

    static Value Int(int v) {
        Value x;
        x.type = Type::Int;
        x.i = v;
        return x;
    }
    static Value Float(float v) {
        Value x;
        x.type = Type::Float;
        x.f = v;
        return x;
    }
    static Value Bool(bool v) {
        Value x;
        x.type = Type::Bool;
        x.b = v;
        return x;
    }
    static Value String(std::string v) {
        Value x;
        x.type = Type::String;
        x.s = std::move(v);
        return x;
    }

    // Bool is not a number here although AsInt and AsFloat convert it, so SharedTraits<int> admits
    // it by a separate test and SharedTraits<float> refuses it.
    bool IsNumber() const { return type == Type::Int || type == Type::Float; }
    int AsInt() const {
        // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2. None and String fall through
        // to i, normally 0.
        return type == Type::Float ? static_cast<int>(f) : type == Type::Bool ? b : i;
    }
    float AsFloat() const {
        return type == Type::Int ? static_cast<float>(i) : type == Type::Bool ? b : f;
    }
    std::string ToString() const;
};

}  // namespace engine

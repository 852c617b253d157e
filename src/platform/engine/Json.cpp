/*
 * Parses JSON text into a tree of Json values by recursive descent and looks up members in it.
 * Document reads one value and allows nothing but whitespace after it; Value picks the kind by the
 * first character and calls itself for nested items. The reading methods share one cursor with its
 * line and column. The first mistake throws JsonError with a position, so there is never a partial
 * result.
 */
#include "platform/engine/Json.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Holds a reference to the text, which must outlive the reader. The cursor moves only through
// Next, or the line and column would no longer match it.
class Reader {
public:
    explicit Reader(const std::string& t) : s_(t) {}

    Json Document() {
        Json v = Value(0);
        Skip();
        if (p_ < s_.size()) Fail("unexpected text after the end of the document");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const { throw JsonError(line_, col_, why); }

    // Gives '\0' at the end, so callers can compare with the character they want without a bounds
    // check.
    char Peek() const { return p_ < s_.size() ? s_[p_] : '\0'; }
    // Does not test for the end: at size() it still reads the string's '\0', but one call further
    // would be out of range. Columns count bytes, so a two-byte UTF-8 letter counts as two.
    char Next() {
        char c = s_[p_++];
        if (c == '\n') {
            ++line_;
            col_ = 1;
        } else {
            ++col_;
        }
        return c;
    }
    void Skip() {
        while (p_ < s_.size()) {
            char c = s_[p_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                Next();
            else
                break;
        }
    }
    void Expect(char c, const char* what) {
        Skip();
        if (Peek() != c) Fail(std::string("expected ") + what);
        Next();
    }

    // The depth is the number of containers around this value: 0 for the document itself, 1 for
    // its members. As each level is a nested call, the limit also bounds the use of the stack.
    Json Value(int depth) {
        Skip();
        Json v;
        // Taken after the whitespace, so the position is that of the value's first character;
        // callers use it to report a value that parsed but does not suit them.
        v.line = line_;
        v.column = col_;
        if (p_ >= s_.size()) Fail("unexpected end of file");
        char c = Peek();
        // Only arrays and objects nest: a 65th one inside 64 others is refused, empty or not.
        if ((c == '{' || c == '[') && depth >= Json::kMaxDepth)
            Fail("nesting deeper than 64 levels");
        if (c == '{') {
            Next();
            v.type = Json::Type::Object;
            Skip();
            if (Peek() == '}') {
                Next();
                return v;
            }
            for (;;) {
                Skip();
                if (Peek() != '"') Fail("expected a quoted member name");
                std::string key = String();
                for (auto& m : v.members)
                    if (m.first == key) Fail("duplicate member \"" + key + "\"");
                Expect(':', "':' after a member name");
                Json item = Value(depth + 1);
                v.members.emplace_back(std::move(key), std::move(item));
                Skip();
                if (Peek() == ',') {
                    Next();
                    // After a comma the loop insists on another name, which is how {"a":1,} is
                    // refused.
                    continue;
                }
                if (Peek() == '}') {
                    Next();
                    return v;
                }
                Fail("expected ',' or '}' in an object");
            }
        }
        if (c == '[') {
            Next();
            v.type = Json::Type::Array;
            Skip();
            if (Peek() == ']') {
                Next();
                return v;
            }
            for (;;) {
                // A trailing comma as in [1,] fails inside this call, where ']' cannot start a
                // value.
                v.items.push_back(Value(depth + 1));
                Skip();
                if (Peek() == ',') {
                    Next();
                    continue;
                }
                if (Peek() == ']') {
                    Next();
                    return v;
                }
                Fail("expected ',' or ']' in an array");
            }
        }
        if (c == '"') {
            v.type = Json::Type::String;
            v.string = String();
            return v;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
        if (Word("true")) {
            v.type = Json::Type::Bool;
            v.boolean = true;
            return v;
        }
        if (Word("false")) {
            v.type = Json::Type::Bool;
            return v;
        }
        // A null is the value as constructed, so this relies on Null being the default type.
        if (Word("null")) return v;
        Fail(std::string("unexpected character '") + c + "'");
    }

    // Leaves the cursor alone on a mismatch, so the next word can be tried. It does not look at
    // what follows: in [truex] the word matches, and the array then fails for want of ',' or ']'.
    bool Word(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (s_.compare(p_, n, w) != 0) return false;
        for (size_t i = 0; i < n; ++i) Next();
        return true;
    }

    // Checks the grammar by hand because strtod accepts more, such as "inf" or hex. After a
    // leading 0 no digit is taken, so "01" stops after the 0 and the caller refuses the 1.
    Json Number(Json v) {
        size_t start = p_;
        // Tells how the number was written, not its value: 100 is integral, 100.0 and 1e2 are not.
        bool integral = true;
        if (Peek() == '-') Next();
        if (Peek() == '0') {
            Next();
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') Next();
        } else {
            Fail("malformed number");
        }
        if (Peek() == '.') {
            integral = false;
            Next();
            if (!(Peek() >= '0' && Peek() <= '9')) Fail("malformed number");
            while (Peek() >= '0' && Peek() <= '9') Next();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            Next();
            if (Peek() == '+' || Peek() == '-') Next();
            if (!(Peek() >= '0' && Peek() <= '9')) Fail("malformed number");
            while (Peek() >= '0' && Peek() <= '9') Next();
        }
        std::string text = s_.substr(start, p_ - start);
        double d = std::strtod(text.c_str(), nullptr);
        // 1e999 becomes infinity; 1e39 fits a double but not a float, and is refused so that
        // narrowing to float stays in range. The error is thrown directly to point at the start of
        // the number, since Fail would give its end.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
            throw JsonError(v.line, v.column, "number " + text + " is out of range");
        v.type = Json::Type::Number;
        v.number = d;
        v.integral = integral;
        return v;
    }

    // Expects the cursor on the opening quote and returns the text without quotes and with escapes
    // decoded. Bytes from 0x80 up are copied as they are, with no check that they form valid
    // UTF-8.
    std::string String() {
        Next();  // opening quote
        std::string out;
        for (;;) {
            if (p_ >= s_.size()) Fail("unterminated string");
            char c = Next();
            if (c == '"') return out;
            // Without the cast, such bytes would be negative where char is signed and would count
            // as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= s_.size()) Fail("unterminated string");
            char e = Next();
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!(Peek() == '\\')) Fail("unpaired surrogate in a string");
                        Next();
                        if (Next() != 'u') Fail("unpaired surrogate in a string");
                        unsigned lo = Hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF) Fail("unpaired surrogate in a string");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("unpaired surrogate in a string");
                    }
                    Utf8(cp, out);
                    break;
                }
                default:
                    Fail(std::string("bad escape '\\") + e + "'");
            }
        }
    }

    // Reads the four digits after the 'u', highest first, in either case: "00e9" gives 0xE9.
    unsigned Hex4() {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            if (p_ >= s_.size()) Fail("unterminated string");
            char h = Next();
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= h - '0';
            else if (h >= 'a' && h <= 'f')
                v |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                v |= h - 'A' + 10;
            else
                Fail("bad \\u escape");
        }
        return v;
    }

    // The first byte marks the length and each later one carries 6 bits: 0xE9 becomes 0xC3 0xA9.
    // Surrogates were ruled out by the caller, and a pair gives at most 0x10FFFF, so four bytes
    // are enough.
    static void Utf8(unsigned cp, std::string& out) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    const std::string& s_;
    size_t p_ = 0;
    int line_ = 1, col_ = 1;
};

}  // namespace

Json Json::Parse(const std::string& text) {
    // The reader lives only for this call, and the result holds its own copies of the strings.
    return Reader(text).Document();
}

// A missing key gives a null pointer, while a member written as null gives a pointer to a Json of
// type Null. The pointer leads into this object's members and lasts only as long as they do.
const Json* Json::Get(const std::string& key) const {
    for (auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

const char* Json::TypeName() const {
    // With no default case, compilers can warn when a new type is not handled here.
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "a boolean";
        case Type::Number:
            return "a number";
        case Type::String:
            return "a string";
        case Type::Array:
            return "an array";
        case Type::Object:
            return "an object";
    }
    return "?";
}

}  // namespace engine

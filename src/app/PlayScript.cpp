/*
 * Runs text play scripts against the engine: it drives the game as a player would and checks what
 * comes of it. Text is first cut into numbered lines of words; the runner then hands each line to
 * one dispatcher, which picks the command by its first word. Commands look names up afresh each
 * time, in the scene that is loaded at that moment, so a script has to load a scene before it
 * touches objects. A command that cannot be carried out throws and ends the run, while a check
 * that does not hold is counted and the run goes on.
 */
#include "app/PlayScript.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Render.h"
#include "platform/services/Platform.h"
#include "platform/services/StandIns.h"
#include "platform/store/Store.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

namespace app {

using namespace engine;

// Reads character by character with two flags: inWord while a word is being gathered, quoted while
// inside double quotes. For example, key down "Left Shift" # hold gives the three words key, down
// and "Left Shift", the last with its quotes still on. Lines that are blank or hold only a comment
// give no entry, but they are counted, so number matches the line in the file. An unclosed quote
// throws ScriptError from here, before the lines reach a runner.
std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file) {
    std::vector<ScriptLine> out;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        ScriptLine line;
        line.number = n;
        std::string word;
        bool inWord = false, quoted = false;
        size_t i = 0;
        for (; i < raw.size(); ++i) {
            char c = raw[i];
            if (quoted) {
                if (c == '\\' && i + 1 < raw.size()) {
                    word += raw[++i];
                    continue;
                }
                // The quote marks stay in the word, because IsQuoted later relies on them to tell
                // the text "3" from the number 3.
                word += c;
                if (c == '"') quoted = false;
                continue;
            }
            // Reached only outside quotes, so a # inside a text is kept. i stops on the #, which
            // is where the echoed text is cut below.
            if (c == '#') break;
            // \r counts as a space, so a script saved with Windows line ends leaves no stray
            // character on its last word.
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(word), word.clear(), inWord = false;
                continue;
            }
            // A word gets its first character in the same step that opens it, so no word is empty.
            // ControlFor and Pointer read the first character of a word on the strength of that.
            inWord = true;
            word += c;
            if (c == '"') quoted = true;
        }
        if (quoted) throw ScriptError{file, n, "unterminated string"};
        if (inWord) line.words.push_back(word);
        // text is the line as written, without its comment and outer spaces, for the ok and not ok
        // lines to repeat. The words would not do for this, since escapes are already resolved in
        // them.
        line.text = raw.substr(0, i);
        while (!line.text.empty() && std::isspace(static_cast<unsigned char>(line.text.back())))
            line.text.pop_back();
        size_t lead = line.text.find_first_not_of(" \t");
        line.text = lead == std::string::npos ? "" : line.text.substr(lead);
        if (!line.words.empty()) out.push_back(std::move(line));
    }
    return out;
}

namespace {

// Thrown when a command cannot be carried out: wrong usage, an unknown name, a control that cannot
// be used. Helpers throw it with only the reason, and Run adds the file and line number. A check
// that merely does not hold does not use it.
struct Fail {
    std::string why;
};

// The length test keeps a lone quote mark, which is both first and last character, from passing as
// a text; Unquote would otherwise ask for size - 2 characters of a one-character word.
bool IsQuoted(const std::string& w) {
    return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}
// Leaves an unquoted word alone, so a key or tag without spaces may be written with or without
// quotes.
std::string Unquote(const std::string& w) {
    return IsQuoted(w) ? w.substr(1, w.size() - 2) : w;
}

// Types a literal by its form: "3" in quotes is a text, true and false are booleans, 3 is an int,
// and 3.0 or 3e2 is a float. A half-read word such as 12abc is refused, because the end pointer
// must have reached the end of the word.
Value ParseValue(const std::string& w) {
    if (IsQuoted(w)) return Value::String(Unquote(w));
    if (w == "true") return Value::Bool(true);
    if (w == "false") return Value::Bool(false);
    char* end = nullptr;
    // A point or an exponent letter sends the word straight to the float branch. A whole number
    // that does not fit an int, such as 3000000000 where long has 64 bits, also goes on to strtod
    // and becomes a float.
    if (w.find_first_of(".eE") == std::string::npos) {
        long v = std::strtol(w.c_str(), &end, 10);
        if (!w.empty() && !*end && v >= INT32_MIN && v <= INT32_MAX)
            return Value::Int(static_cast<int>(v));
    }
    double d = std::strtod(w.c_str(), &end);
    // strtod also reads words such as inf and nan, so isfinite turns them into an error.
    if (!w.empty() && !*end && std::isfinite(d)) return Value::Float(static_cast<float>(d));
    throw Fail{"\"" + w + "\" is not a value (3, 3.0, \"text\", true)"};
}

// Takes int and float literals alike, so a coordinate can be written 3 or 3.0.
float Num(const std::string& w) {
    Value v = ParseValue(w);
    if (!v.IsNumber()) throw Fail{"\"" + w + "\" is not a number"};
    return v.AsFloat();
}

bool BoolWord(const std::string& w) {
    if (w == "true") return true;
    if (w == "false") return false;
    throw Fail{"expected true or false, found \"" + w + "\""};
}

// %g keeps six significant digits, so 1234.5678 shows as 1234.57. This is for messages only; the
// checks themselves use the full float.
std::string Fmt(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
}

// Two ints are compared exactly; once a float is involved, values within 0.0001 count as equal.
// The strict operators give way by the same margin: 5.00005 against 5.0 passes == and <= but not
// >. got is the measured side and want the literal from the script.
bool Compare(const Value& got, const std::string& op, const Value& want) {
    if (got.IsNumber() && want.IsNumber()) {
        bool exact = got.type == Value::Type::Int && want.type == Value::Type::Int;
        double a = got.AsFloat(), b = want.AsFloat();
        // A float cannot hold every int: 16777217 would come back as 16777216 and equal its
        // neighbour. Two ints therefore use their own integer values.
        if (exact) a = got.i, b = want.i;
        double eps = exact ? 0 : 1e-4;
        if (op == "==") return std::fabs(a - b) <= eps;
        if (op == "!=") return std::fabs(a - b) > eps;
        if (op == "<") return a < b - eps;
        if (op == "<=") return a <= b + eps;
        if (op == ">") return a > b + eps;
        if (op == ">=") return a >= b - eps;
    } else if (got.type == want.type ||
               (got.type == Value::Type::Bool && want.type == Value::Type::Bool)) {
        bool eq = got.type == Value::Type::String ? got.s == want.s : got.b == want.b;
        if (op == "==") return eq;
        if (op == "!=") return !eq;
        throw Fail{"only == and != compare " +
                   std::string(got.type == Value::Type::String ? "texts" : "booleans")};
    } else if (got.type == Value::Type::Bool && want.type == Value::Type::Int) {
        // Lets a boolean be checked against 1 or 0: true becomes Int(1) and goes through the exact
        // branch. The reverse, an int checked against true, is not converted and ends in the error
        // below.
        return Compare(Value::Int(got.b), op, want);
    } else {
        throw Fail{"cannot compare " + got.ToString() + " with " + want.ToString()};
    }
    throw Fail{"unknown comparison \"" + op + "\" (== != < <= > >=)"};
}

// Run before Compare so that a mistyped operator is reported as such for every type. Compare alone
// would answer a text check with =< by saying that only == and != compare texts.
void CheckOp(const std::string& op) {
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=")
        throw Fail{"unknown comparison \"" + op + "\" (== != < <= > >=)"};
}

// What a TARGET names.
struct Target {
    // A component target sets component and also object, to its owner; a path or @Class sets
    // object alone; a material or texture leaves object null, which is how ObjectOf turns it down.
    GameObject* object = nullptr;
    Component* component = nullptr;
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::string text;
};

}  // namespace

struct PlayScriptRunner::Impl {
    std::ostream& out;
    std::string file;
    int checks = 0;
    // Error lines go to errorLines and all other levels to infoLines. They gather from
    // construction on and are emptied, one list at a time, by expect log and expect nolog.
    std::vector<std::string> infoLines, errorLines;
    int logListener = 0;
    std::vector<std::unique_ptr<GameObject>> bodies;  // stand-ins for bodies that enter volumes
    // Where the last pointer command was, shared by all targets; the next drag or up takes its
    // delta from here.
    Vec2 lastPointer;

    Impl(std::ostream& o, std::string f) : out(o), file(std::move(f)) {
        // The listener captures this, so Impl must stay at one address while it is registered, and
        // the destructor must take it off the log before the two vectors go away.
        logListener = Log::AddListener([this](LogLevel l, const std::string& t) {
            (l == LogLevel::Error ? errorLines : infoLines).push_back(t);
        });
    }
    ~Impl() { Log::RemoveListener(logListener); }

    // A relative picture path is taken from the script's own folder, so that a script can pick
    // the pictures kept beside it wherever it is run from.
    std::string PickedPath(const std::string& path) const {
        // With the script at /s/run/a.txt, ../pic.png becomes /s/pic.png; lexically_normal folds
        // the .. by text alone, without looking at the disk. An absolute or empty path is returned
        // as it came.
        if (path.empty() || path[0] == '/') return path;
        std::filesystem::path at = std::filesystem::absolute(file).parent_path() / path;
        return at.lexically_normal().string();
    }

    // Asks the engine each time instead of keeping the pointer, so a command after load works on
    // the scene loaded last. Throwing here spares the callers a null test.
    Scene& S() {
        Scene* s = Engine::Get().scene();
        if (!s) throw Fail{"no scene is loaded (use \"load N\" first)"};
        return *s;
    }

    // Each frame is given the same fixed length, whatever real time is spent on it, so frames and
    // wait advance the game by count and not by the clock.
    void RunFrames(long n) {
        for (long i = 0; i < n; ++i) Engine::Get().Frame(Engine::kHeadlessFrame);
    }

    // ---- names ----

    // "Class" or "Class[2]" -> the behaviour of that class, in scene order.
    Behaviour* BehaviourOf(const std::string& name) {
        // For Wheel[2], cls becomes Wheel and nth 2; a bare Wheel means nth 1. atoi gives 0 for an
        // index that is not a number, and the nth < 1 test catches that along with 0 and
        // negatives.
        std::string cls = name;
        int nth = 1;
        size_t br = name.find('[');
        if (br != std::string::npos) {
            if (name.back() != ']') throw Fail{"bad index in \"" + name + "\""};
            cls = name.substr(0, br);
            nth = std::atoi(name.substr(br + 1).c_str());
            if (nth < 1) throw Fail{"indices count from 1 in \"" + name + "\""};
        }
        // The registry is asked first, so a misspelt class and a class that is merely absent from
        // this scene get different messages.
        if (!Registry::Find(cls)) throw Fail{"unknown class \"" + cls + "\""};
        int seen = 0;
        // ++seen comes after the class test in the && chain, so it counts only behaviours whose
        // class matches.
        for (Behaviour* b : S().behaviours)
            if (b->classInfo() && b->classInfo()->name == cls && ++seen == nth) return b;
        throw Fail{"no " + (nth > 1 ? std::to_string(nth) + "th " : std::string()) + cls +
                   " in scene " + std::to_string(S().buildIndex)};
    }

    static std::pair<std::string, std::string> SplitDot(const std::string& t) {
        // The dot that ends the class part: the first one outside brackets.
        size_t dot = t.find('.');
        // Refuses a name with nothing before or after the dot. Only the first dot splits, so A.b.c
        // would give A and b.c.
        if (dot == std::string::npos || dot == 0 || dot + 1 == t.size())
            throw Fail{"expected Class.name, found \"" + t + "\""};
        return {t.substr(0, dot), t.substr(dot + 1)};
    }

    // Reads three spellings: /path finds an object in the scene, @Class gives the object that
    // holds that behaviour, and Class.field follows a reference held by the behaviour. Both parts
    // of the last may carry an index: Wheel[2].marks[3] would be the third entry of a list marks
    // on the second Wheel. What cannot be resolved throws, so callers need no test for an empty
    // Target.
    Target ResolveTarget(const std::string& t) {
        Target r;
        r.text = t;
        if (t.empty()) throw Fail{"empty target"};
        if (t[0] == '/') {
            r.object = S().Find(t.substr(1));
            if (!r.object) throw Fail{"no object at \"" + t + "\""};
            return r;
        }
        if (t[0] == '@') {
            r.object = BehaviourOf(t.substr(1))->owner();
            return r;
        }
        auto [cls, rest] = SplitDot(t);
        Behaviour* b = BehaviourOf(cls);
        // 0 means that no index was written. The branches below test it both ways: a single
        // reference refuses an index and a list insists on one.
        int nth = 0;
        std::string fname = rest;
        size_t br = rest.find('[');
        if (br != std::string::npos && rest.back() == ']') {
            fname = rest.substr(0, br);
            nth = std::atoi(rest.substr(br + 1).c_str());
            if (nth < 1) throw Fail{"indices count from 1 in \"" + t + "\""};
        }
        const FieldInfo* f = b->classInfo()->FindField(fname);
        if (!f) throw Fail{b->classInfo()->name + " has no field \"" + fname + "\""};
        if (f->kind != FieldKind::Ref && f->kind != FieldKind::RefList)
            throw Fail{"\"" + t + "\" is a value field, not a scene reference"};
        void* p = nullptr;
        if (f->kind == FieldKind::Ref) {
            if (nth) throw Fail{"\"" + fname + "\" is not a list"};
            p = f->get(*b, 0);
        } else {
            if (!nth) throw Fail{"\"" + fname + "\" is a list: name one of it, as " + t + "[1]"};
            if (nth > f->count(*b))
                throw Fail{"\"" + t + "\": the list has " + std::to_string(f->count(*b)) +
                           " entries"};
            // Script indices count from 1 and are passed on unchanged, so a list is read with 1 up
            // to its count, while a single reference is read with 0.
            p = f->get(*b, nth);
        }
        // A field can exist and still refer to nothing; stopping here keeps the null away from the
        // owner() call below.
        if (!p) throw Fail{"\"" + t + "\" is not set in the scene"};
        switch (f->refKind) {
            case RefKind::Object:
                r.object = static_cast<GameObject*>(p);
                break;
            case RefKind::Component:
                r.component = static_cast<Component*>(p);
                // Setting the owner as well lets a component field serve where an object is
                // wanted, as in enter or expect position.
                r.object = r.component->owner();
                break;
            case RefKind::Material:
                r.material = static_cast<Material*>(p);
                break;
            case RefKind::Texture:
                r.texture = static_cast<Texture*>(p);
                break;
            case RefKind::Mesh:
                throw Fail{"\"" + t + "\" is a mesh; checks do not read meshes"};
        }
        return r;
    }

    GameObject& ObjectOf(const Target& t) {
        if (!t.object) throw Fail{"\"" + t.text + "\" is not an object"};
        return *t.object;
    }

    // A component named directly wins if it has the type asked for. Otherwise its object is
    // searched, so a field that refers to one component still reaches a sibling of the wanted
    // type.
    template <class C>
    C& ComponentOf(const Target& t, const char* what) {
        if (t.component)
            if (auto* c = dynamic_cast<C*>(t.component)) return *c;
        if (t.object)
            if (auto* c = t.object->GetComponent<C>()) return *c;
        throw Fail{"\"" + t.text + "\" has no " + what};
    }

    // ---- variables: shared state or value fields ----

    struct Var {
        // Either shared is set, or behaviour and field are set together; Read and Write tell the
        // two cases apart by testing shared.
        SharedBase* shared = nullptr;
        Behaviour* behaviour = nullptr;
        const FieldInfo* field = nullptr;
    };

    // Shared state is tried first under the whole name, so a shared variable hides a class field
    // spelled the same way and can be used before a scene is loaded. For Wheel[2].size, cls is
    // Wheel[2] and bare is Wheel, the form the registry is asked for. The field is checked on the
    // class before the scene is searched for the behaviour, so a wrong field name is reported even
    // if the scene has no such behaviour.
    Var ResolveVar(const std::string& name) {
        Var v;
        if ((v.shared = SharedState::Find(name))) return v;
        auto [cls, fname] = SplitDot(name);
        std::string bare = cls.substr(0, cls.find('['));
        const ClassInfoBase* info = Registry::Find(bare);
        if (!info) throw Fail{"no shared variable or class \"" + name + "\""};
        const FieldInfo* f = info->FindField(fname);
        if (!f)
            throw Fail{"no shared variable \"" + name + "\", and " + bare + " has no field \"" +
                       fname + "\""};
        // set and expect deal in one plain Value, so vectors and lists are turned away here, along
        // with fields that have no address.
        if (!f->address || f->kind == FieldKind::Vec3 || f->kind == FieldKind::IntList ||
            f->kind == FieldKind::FloatList)
            throw Fail{"\"" + name + "\" is not an int, float, bool or string field"};
        v.behaviour = BehaviourOf(cls);
        v.field = f;
        return v;
    }

    Value Read(const Var& v) {
        if (v.shared) return v.shared->Get();
        Value out;
        GetFieldValue(*v.behaviour, *v.field, out);
        return out;
    }

    void Write(const Var& v, const std::string& name, const Value& val) {
        // Both setters answer false when they refuse a value, and that is turned into an error so
        // that a refused set stops the run.
        bool ok = v.shared ? v.shared->Set(val) : SetFieldValue(*v.behaviour, *v.field, val);
        if (!ok) throw Fail{"cannot set \"" + name + "\" to " + val.ToString() + ": wrong type"};
    }

    // ---- the commands ----

    using Words = std::vector<std::string>;

    // n counts the command word too, so press TARGET is 2. The count is exact: a surplus word is
    // an error just as a missing one is.
    void Need(const Words& w, size_t n, const char* usage) {
        if (w.size() != n) throw Fail{std::string("usage: ") + usage};
    }

    // Takes either a target or Class.Operation, the latter meaning a button bound to that
    // operation. The operation reading applies only if the class has such an operation; otherwise
    // the word goes to ResolveTarget, where Class.field is read as a reference. obj is set to the
    // button's object for the caller's usability test.
    Button& ControlFor(const std::string& t, GameObject*& obj) {
        if (t[0] != '/' && t[0] != '@' && t.find('.') != std::string::npos) {
            auto [cls, op] = SplitDot(t);
            const ClassInfoBase* info = Registry::Find(cls);
            if (info && info->FindOp(op)) {
                std::string key = cls + "." + op;
                Button* first = nullptr;
                for (auto& o : S().objects)
                    if (Button* b = o->GetComponent<Button>(); b && b->Binds(key)) {
                        // Prefer a control that can be used, so a hidden twin does not mask it.
                        if (!first) first = b;
                        if (Ui::Usable(*o)) {
                            obj = o.get();
                            return *b;
                        }
                    }
                if (!first)
                    throw Fail{"no on-screen control is bound to " + key + " in this scene"};
                // No bound button is usable, so the first one is returned anyway; Pointer then
                // tests it and reports why it cannot be used.
                obj = first->owner();
                return *first;
            }
        }
        Target tg = ResolveTarget(t);
        obj = &ObjectOf(tg);
        Button* b = obj->GetComponent<Button>();
        if (!b) throw Fail{"\"" + t + "\" is not a button"};
        return *b;
    }

    // Acts through the on-screen control, which must pass Ui::Usable first, so a script is stopped
    // when it pushes something that cannot be used at that moment. click is press and release in
    // one command, with no frame in between.
    void Pointer(const Words& w) {
        if (w[0] == "press" || w[0] == "release" || w[0] == "click") {
            Need(w, 2, "press|release|click TARGET");
            GameObject* obj = nullptr;
            // A toggle clicks too.
            if (w[1][0] == '/' || w[1][0] == '@') {
                GameObject& o = ObjectOf(ResolveTarget(w[1]));
                // An object that has a button as well as a toggle is left to the button path
                // below.
                if (Toggle* tg = o.GetComponent<Toggle>(); tg && !o.GetComponent<Button>()) {
                    std::string why;
                    if (!Ui::Usable(o, &why))
                        throw Fail{"cannot " + w[0] + " " + w[1] + ": " + why};
                    // A toggle flips on release or click and not on press, so press followed by
                    // release flips it once.
                    if (w[0] != "press") tg->Flip();
                    return;
                }
            }
            Button& b = ControlFor(w[1], obj);
            std::string why;
            if (!Ui::Usable(*obj, &why)) throw Fail{"cannot " + w[0] + " " + w[1] + ": " + why};
            if (w[0] == "press")
                b.Press();
            else if (w[0] == "release")
                b.Release();
            else
                b.Press(), b.Release();
            return;
        }
    }

    // Calls the operation directly on the behaviour, without a button or a usability test, unlike
    // press and click.
    void Call(const Words& w) {
        if (w.size() < 2) throw Fail{"usage: call Class.Operation [ARG...]"};
        auto [cls, opName] = SplitDot(w[1]);
        Behaviour* b = BehaviourOf(cls);
        const OpInfo* op = b->classInfo()->FindOp(opName);
        if (!op) throw Fail{b->classInfo()->name + " has no operation \"" + opName + "\""};
        // w holds call and Class.Operation ahead of the arguments, hence the 2: call A.Go 3 5
        // needs an operation with two parameters.
        if (w.size() - 2 != op->params.size())
            throw Fail{w[1] + " takes " + std::to_string(op->params.size()) + " argument(s)"};
        std::vector<Value> args;
        for (size_t i = 0; i < op->params.size(); ++i) {
            Value v = ParseValue(w[2 + i]);
            // Only text and non-text are told apart here: 3, 3.0 and true all pass for a parameter
            // that is not a text.
            bool text = op->params[i] == Value::Type::String;
            if (text != (v.type == Value::Type::String))
                throw Fail{"argument " + std::to_string(i + 1) + " of " + w[1] + " must be " +
                           (text ? "a text" : "a number")};
            args.push_back(v);
        }
        op->call(*b, args);
    }

    // Makes the other party of a trigger or collision. bodies keeps each one until the runner is
    // destroyed, so game code that holds on to the pointer after the event still has a live
    // object. The returned reference survives growth of the vector, because the objects sit behind
    // unique_ptr.
    GameObject& StandInBody(const std::string& tag) {
        bodies.push_back(std::make_unique<GameObject>("ScriptBody"));
        bodies.back()->tag = tag;
        return *bodies.back();
    }

    // Hands the event straight to the engine, so nothing has to drive into the volume. One trigger
    // among the object's colliders is enough. Without a TAG word the body is tagged Finish.
    void Enter(const Words& w) {
        if (w.size() != 2 && w.size() != 3) throw Fail{"usage: enter TARGET [TAG]"};
        GameObject& volume = ObjectOf(ResolveTarget(w[1]));
        bool trigger = false;
        for (Collider* c : volume.GetComponents<Collider>()) trigger = trigger || c->isTrigger;
        if (!trigger) throw Fail{"\"" + w[1] + "\" has no trigger volume"};
        std::string tag = w.size() == 3 ? Unquote(w[2]) : "Finish";
        Engine::Get().DeliverTrigger(volume, StandInBody(tag), true);
    }

    // Builds a collision with a single contact: words 2 to 4 are the relative velocity, and 5 to 7
    // and 8 to 10 the two vectors of the contact, p and then n in the usage text.
    void Collide(const Words& w) {
        Need(w, 11, "collide TARGET vx vy vz px py pz nx ny nz");
        GameObject& self = ObjectOf(ResolveTarget(w[1]));
        Collision c;
        c.other = &StandInBody("Untagged");
        c.relativeVelocity = {Num(w[2]), Num(w[3]), Num(w[4])};
        c.contacts.push_back(
            {{Num(w[5]), Num(w[6]), Num(w[7])}, {Num(w[8]), Num(w[9]), Num(w[10])}});
        Engine::Get().DeliverCollision(self, c);
    }

    // Input:: below still names the platform's input interface and not this method, because a name
    // in front of :: is looked up without regard to functions. The Ads method relies on the same
    // rule.
    void Input(const Words& w) {
        const std::string& c = w[0];
        if (c == "key") {
            Need(w, 3, "key down|up NAME");
            if (w[1] != "down" && w[1] != "up") throw Fail{"usage: key down|up NAME"};
            std::string name = Unquote(w[2]);
            Input::SetKey(name, w[1] == "down");
            // A key goes two ways: SetKey sets its state, and DispatchKey passes the change to the
            // scene's interface. The second needs a loaded scene, through S().
            Ui::DispatchKey(S(), name, w[1] == "down");
        } else if (c == "axis") {
            Need(w, 3, "axis NAME VALUE");
            Input::SetAxis(Unquote(w[1]), Num(w[2]));
        } else if (c == "mouse") {
            // A mouse button held or let go (0 left, 1 right, 2 middle): the walker looks
            // around with the mouse only while the right one is held.
            Need(w, 3, "mouse down|up BUTTON");
            if ((w[1] != "down" && w[1] != "up") || (w[2] != "0" && w[2] != "1" && w[2] != "2"))
                throw Fail{"usage: mouse down|up 0|1|2"};
            Input::SetMouseButton(w[2][0] - '0', w[1] == "down");
        } else if (c == "tilt") {
            Need(w, 4, "tilt X Y Z");
            Input::SetAcceleration({Num(w[1]), Num(w[2]), Num(w[3])});
        } else if (c == "pointer") {
            Need(w, 5, "pointer down|drag|up TARGET X Y");
            GameObject& o = ObjectOf(ResolveTarget(w[2]));
            std::string why;
            if (!Ui::Usable(o, &why)) throw Fail{"cannot point at " + w[2] + ": " + why};
            PointerEvent e;
            e.position = {Num(w[3]), Num(w[4])};
            // Down at 10 10 and then drag to 30 15 gives a delta of 20 5. A down starts a new
            // gesture, so its delta is set to zero below instead of measuring the jump from where
            // the last one ended.
            e.delta = e.position - lastPointer;
            Engine::PointerPhase phase;
            if (w[1] == "down")
                phase = Engine::PointerPhase::Down, e.delta = {};
            else if (w[1] == "drag")
                phase = Engine::PointerPhase::Drag;
            else if (w[1] == "up")
                phase = Engine::PointerPhase::Up;
            else
                throw Fail{"usage: pointer down|drag|up TARGET X Y"};
            lastPointer = e.position;
            // An on-screen stick takes the pointer's place on its rect, the way a finger moves
            // it; behaviours on the object get the event as well.
            if (Joystick* j = o.GetComponent<Joystick>()) {
                // The stick is updated before DeliverPointer, so handlers of the event find it
                // already moved or let go.
                Engine& engine = Engine::Get();
                if (phase == Engine::PointerPhase::Up)
                    j->Let();
                else
                    j->Hold(Joystick::OffsetIn(
                        Ui::RectOf(o, engine.screenWidth, engine.screenHeight), e.position));
            }
            Engine::Get().DeliverPointer(o, phase, e);
        }
    }

    void StoreCmd(const Words& w) {
        if (w.size() == 4 && w[1] == "set") {
            // The form of the literal picks the type stored: store set coins 3 writes an int, 3.0
            // a float and "3" a text. A boolean is refused.
            Value v = ParseValue(w[3]);
            std::string key = Unquote(w[2]);
            if (v.type == Value::Type::Int)
                TheStore().SetInt(key, v.i);
            else if (v.type == Value::Type::Float)
                TheStore().SetFloat(key, v.f);
            else if (v.type == Value::Type::String)
                TheStore().SetString(key, v.s);
            else
                throw Fail{"the store holds ints, floats and texts"};
        } else if (w.size() == 3 && w[1] == "delete") {
            TheStore().Delete(Unquote(w[2]));
        } else {
            throw Fail{"usage: store set KEY VALUE | store delete KEY"};
        }
    }

    void Ads(const Words& w) {
        // Only sets the answers the ads service is to give; no ad is loaded or shown by the
        // command itself. The word count keeps similar forms apart: consent with three words sets
        // whether it is required, with four it sets an error.
        auto& a = Ads::Current();
        if (w.size() == 3 && w[1] == "load" && w[2] == "ok")
            a.loadOk = true, a.loadError.clear();
        else if (w.size() == 4 && w[1] == "load" && w[2] == "error")
            a.loadOk = false, a.loadError = Unquote(w[3]);
        else if (w.size() == 3 && w[1] == "can-show")
            a.canShow = BoolWord(w[2]);
        else if (w.size() == 4 && w[1] == "reward")
            a.rewardType = Unquote(w[2]), a.rewardAmount = Num(w[3]);
        else if (w.size() == 3 && w[1] == "consent" &&
                 (w[2] == "required" || w[2] == "not-required"))
            a.consentRequired = w[2] == "required";
        else if (w.size() == 4 && w[1] == "consent" && w[2] == "error")
            a.consentError = Unquote(w[3]);
        else if (w.size() == 4 && w[1] == "form" && w[2] == "error")
            a.formError = Unquote(w[3]);
        else if (w.size() == 3 && w[1] == "form" && (w[2] == "available" || w[2] == "none"))
            a.formAvailable = w[2] == "available";
        else
            throw Fail{
                "usage: ads load ok | ads load error \"TEXT\" | ads can-show true|false | ads "
                "reward \"TYPE\" N | "
                "ads consent required|not-required | ads form available|none | ads consent|form "
                "error \"TEXT\" (\"\" for none)"};
    }

    // Prints for the reader and checks nothing. Its lines start with #, which sets them apart from
    // the ok and not ok lines. The words hash and state are tested before a target is resolved.
    void Dump(const Words& w) {
        if (w.size() > 1 && w[1] == "hash") {
            // The bits of the world transform, so that two runs of one script can be compared
            // for determinism: equal hashes mean equal floats, not merely close ones.
            Need(w, 3, "dump hash TARGET");
            GameObject& o = ObjectOf(ResolveTarget(w[2]));
            const Vec3 p = o.position();
            const Quat q = o.rotation();
            // Seven 4-byte floats give 28 bytes, hashed as they lie in memory. Bits count and not
            // values, so 0.0 and -0.0 hash differently though they compare equal, and the result
            // depends on the machine's byte order.
            const float bits[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
            std::uint64_t h = 14695981039346656037ull;  // FNV-1a
            for (const unsigned char c :
                 std::string(reinterpret_cast<const char*>(bits), sizeof bits)) {
                h = (h ^ c) * 1099511628211ull;
            }
            // Sixteen hex digits for 64 bits, and the closing zero.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
            out << "# hash " << o.Path() << " " << hex << " after " << Engine::Get().physicsSteps()
                << " physics steps\n";
            return;
        }
        Need(w, 2, "dump TARGET | dump state | dump hash TARGET");
        if (w[1] == "state") {
            out << "# scene " << Engine::Get().ActiveSceneIndex() << ", time "
                << Engine::Get().time() << " s, time scale " << Engine::Get().timeScale()
                << ", quality " << Engine::Get().QualityLevel() << ", "
                << Engine::Get().scheduler().Pending() << " timed calls pending\n";
            for (auto& [name, v] : SharedState::All())
                out << "#   " << name << " = " << v->Get().ToString() << "\n";
            return;
        }
        Target t = ResolveTarget(w[1]);
        // Materials and textures have no position to print, and they must be dealt with before
        // ObjectOf, which throws for them.
        if (t.material) {
            out << "# material " << t.material->name << "\n";
            return;
        }
        if (t.texture) {
            out << "# texture " << t.texture->source << "\n";
            return;
        }
        GameObject& o = ObjectOf(t);
        Vec3 p = o.position(), e = o.eulerAngles();
        out << "# " << o.Path() << ": active " << (o.activeSelf() ? "true" : "false") << ", shown "
            << (o.activeInHierarchy() ? "true" : "false") << ", position " << p.x << " " << p.y
            << " " << p.z << ", angles " << e.x << " " << e.y << " " << e.z << "\n";
        for (auto& c : o.components())
            out << "#   " << c->TypeName() << (c->enabled ? "" : " (disabled)") << "\n";
    }

    // ---- checks ----

    // Returns "" when the check holds, else what was found.
    std::string Expect(const Words& w) {
        if (w.size() < 2) throw Fail{"usage: expect ..."};
        // k picks the check. Three lambdas finish the common shapes: cmp for a measured value with
        // an operator and a literal, flag for true or false, vec for three numbers. The index they
        // take is where their words begin, so expect scene == 3 calls cmp with 2 and expect volume
        // TARGET > 0.5 calls it with 3.
        const std::string& k = w[1];
        auto cmp = [&](const Value& got, size_t opAt) -> std::string {
            if (w.size() != opAt + 2) throw Fail{"usage: expect " + k + " ... OP VALUE"};
            CheckOp(w[opAt]);
            Value want = ParseValue(w[opAt + 1]);
            return Compare(got, w[opAt], want) ? "" : got.ToString();
        };
        auto flag = [&](bool got, size_t at) -> std::string {
            if (w.size() != at + 1) throw Fail{"usage: expect " + k + " TARGET true|false"};
            return got == BoolWord(w[at]) ? "" : (got ? "true" : "false");
        };
        auto vec = [&](const Vec3& got, size_t at, bool angles) -> std::string {
            if (w.size() != at + 3) throw Fail{"usage: expect " + k + " TARGET x y z"};
            Vec3 want{Num(w[at]), Num(w[at + 1]), Num(w[at + 2])};
            float d[3] = {got.x - want.x, got.y - want.y, got.z - want.z};
            bool ok = true;
            for (float& x : d) {
                // Angles are compared around the circle: 359.9995 against a wanted 0 leaves a
                // remainder of -0.0005, within the 0.001 allowed, where plain subtraction would be
                // almost 360 degrees out.
                if (angles) x = std::fabs(std::remainder(x, 360.0f));
                ok = ok && std::fabs(x) <= 0.001f;
            }
            return ok ? "" : Fmt(got.x) + " " + Fmt(got.y) + " " + Fmt(got.z);
        };
        Engine& e = Engine::Get();
        if (k == "store") {
            if (w.size() != 5) throw Fail{"usage: expect store KEY OP VALUE"};
            std::string key = Unquote(w[2]);
            Value want = ParseValue(w[4]);
            Value got;
            // The value is read by the type it was stored with. A key that is not there counts as
            // zero when a number is wanted, so expect store coins == 0 holds before coins is ever
            // written.
            switch (TheStore().TypeOf(key)) {
                case Store::Type::Int:
                    got = Value::Int(TheStore().GetInt(key));
                    break;
                case Store::Type::Float:
                    got = Value::Float(TheStore().GetFloat(key));
                    break;
                case Store::Type::String:
                    got = Value::String(TheStore().GetString(key));
                    break;
                case Store::Type::None:
                    got = want.type == Value::Type::String  ? Value::String("")
                          : want.type == Value::Type::Float ? Value::Float(0)
                                                            : Value::Int(0);
            }
            CheckOp(w[3]);
            return Compare(got, w[3], want) ? "" : got.ToString();
        }
        // w.at(2) throws std::out_of_range when the target is left out, and Run reports that as
        // missing words; w[2] would read past the end.
        if (k == "active") return flag(ObjectOf(ResolveTarget(w.at(2))).activeSelf(), 3);
        if (k == "shown") return flag(ObjectOf(ResolveTarget(w.at(2))).activeInHierarchy(), 3);
        if (k == "enabled") return flag(EnabledOf(ResolveTarget(w.at(2))), 3);
        if (k == "scene") return cmp(Value::Int(e.ActiveSceneIndex()), 2);
        if (k == "timescale") return cmp(Value::Float(e.timeScale()), 2);
        if (k == "quality") return cmp(Value::Int(e.QualityLevel()), 2);
        if (k == "playing")
            return flag(
                ComponentOf<AudioSource>(ResolveTarget(w.at(2)), "audio source").isPlaying(), 3);
        if (k == "volume")
            return cmp(Value::Float(
                           ComponentOf<AudioSource>(ResolveTarget(w.at(2)), "audio source").volume),
                       3);
        if (k == "pitch")
            return cmp(Value::Float(
                           ComponentOf<AudioSource>(ResolveTarget(w.at(2)), "audio source").pitch),
                       3);
        if (k == "position") return vec(ObjectOf(ResolveTarget(w.at(2))).position(), 3, false);
        if (k == "angles") return vec(ObjectOf(ResolveTarget(w.at(2))).eulerAngles(), 3, true);
        if (k == "near") {
            Need(w, 5, "expect near TARGET TARGET2 D");
            // The distance is compared without a tolerance, and the limit itself still counts as
            // near.
            float d = Distance(ObjectOf(ResolveTarget(w[2])).position(),
                               ObjectOf(ResolveTarget(w[3])).position());
            return d <= Num(w[4]) ? "" : Fmt(d);
        }
        // Four checks share one wheel lookup; the last branch of the chain serves rpm.
        if (k == "steer" || k == "torque" || k == "braking" || k == "rpm") {
            auto& wc = ComponentOf<WheelCollider>(ResolveTarget(w.at(2)), "physics wheel");
            float v = k == "steer"     ? wc.steerAngle
                      : k == "torque"  ? wc.motorTorque
                      : k == "braking" ? wc.brakeTorque
                                       : wc.rpm;
            return cmp(Value::Float(v), 3);
        }
        if (k == "speed") {
            Target t = ResolveTarget(w.at(2));
            // Searches upwards from the object, so a part that sits below the rigid body will do
            // as the target. A material or texture target has no object and ends in the same
            // error.
            RigidBody* rb = t.object ? t.object->GetComponentInParent<RigidBody>() : nullptr;
            if (!rb) throw Fail{"\"" + w[2] + "\" has no rigid body"};
            return cmp(Value::Float(rb->SpeedKmh()), 3);
        }
        if (k == "text") {
            Need(w, 4, "expect text TARGET \"TEXT\"");
            auto& t = ComponentOf<Text>(ResolveTarget(w[2]), "text");
            return t.text == Unquote(w[3]) ? "" : "\"" + t.text + "\"";
        }
        if (k == "sky") {
            Need(w, 3, "expect sky TARGET");
            Material* want = MaterialOf(ResolveTarget(w[2]));
            // Skies are compared as pointers, so a different material that happens to have the
            // same name does not pass. expect material works the same way.
            Material* got = S().environment.skybox;
            return got == want ? "" : got ? got->name : "(no sky)";
        }
        if (k == "fog") {
            Need(w, 3, "expect fog true|false");
            return S().environment.fog == BoolWord(w[2]) ? ""
                                                         : (S().environment.fog ? "true" : "false");
        }
        if (k == "fogdensity") return cmp(Value::Float(S().environment.fogDensity), 2);
        if (k == "intensity")
            return cmp(Value::Float(ComponentOf<Light>(ResolveTarget(w.at(2)), "light").intensity),
                       3);
        if (k == "material") {
            Need(w, 4, "expect material TARGET TARGET2");
            auto& r = ComponentOf<MeshRenderer>(ResolveTarget(w[2]), "renderer");
            Material* want = MaterialOf(ResolveTarget(w[3]));
            return r.material() == want ? "" : r.material() ? r.material()->name : "(no material)";
        }
        if (k == "texture") {
            Need(w, 4, "expect texture TARGET \"source\"|TARGET2");
            Texture* got = TextureOf(ResolveTarget(w[2]));
            std::string gotName = got ? got->source : "(no texture)";
            if (IsQuoted(w[3])) {
                // "file:PATH" with a relative PATH names a picture beside the script, as
                // `pick` does, at the address a livery loads it from.
                std::string want = Unquote(w[3]);
                // size() > 5 leaves a bare file: alone, and the want[5] test leaves an absolute
                // path as written.
                if (want.rfind("file:", 0) == 0 && want.size() > 5 && want[5] != '/')
                    want = "file:///" + PickedPath(want.substr(5));
                return gotName == want ? "" : "\"" + gotName + "\"";
            }
            Texture* want = TextureOf(ResolveTarget(w[3]));
            // Two texture objects with one source count as the same picture. A missing texture on
            // either side fails the check, so two empty slots do not match.
            return got && want && (got == want || got->source == want->source)
                       ? ""
                       : "\"" + gotName + "\"";
        }
        if (k == "log" || k == "nolog") {
            bool err = w.size() >= 3 && w[2] == "error";
            if (w.size() < 3 || (w[2] != "info" && w[2] != "error"))
                throw Fail{"usage: expect log info|error \"TEXT\""};
            // lines refers to the runner's own list, so the clear below empties it for good: each
            // check sees only what was logged since the previous check of that level, whether or
            // not that one held.
            auto& lines = err ? errorLines : infoLines;
            std::string result;
            if (k == "log") {
                Need(w, 4, "expect log info|error \"TEXT\"");
                std::string want = Unquote(w[3]);
                bool found = false;
                for (auto& l : lines) found = found || l.find(want) != std::string::npos;
                // A failed log check shows the newest line, a failed nolog the oldest.
                result = found ? "" : lines.empty() ? "no line" : "\"" + lines.back() + "\"";
            } else {
                Need(w, 3, "expect nolog info|error");
                result = lines.empty() ? "" : "\"" + lines.front() + "\"";
            }
            lines.clear();
            return result;
        }
        if (k == "opened") {
            Need(w, 3, "expect opened \"URL\"");
            std::string want = Unquote(w[2]);
            // Part of the address is enough. The list is not emptied here, so something opened
            // earlier in the script can still satisfy the check.
            for (auto& u : Application::OpenedUrls())
                if (u.find(want) != std::string::npos) return "";
            auto& all = Application::OpenedUrls();
            return all.empty() ? "nothing opened" : "\"" + all.back() + "\"";
        }
        if (k == "quit") {
            Need(w, 2, "expect quit");
            return Application::QuitRequested() ? "" : "no quit";
        }
        // A word with a dot is taken as a variable. The fixed check words above have no dot, so
        // the two cannot clash.
        if (k.find('.') != std::string::npos) {
            if (w.size() != 4) throw Fail{"usage: expect VAR OP VALUE"};
            return cmp(Read(ResolveVar(k)), 2);
        }
        throw Fail{"unknown check \"" + k + "\""};
    }

    // A target that names a component answers for that component. A plain object answers for the
    // first it has of canvas, renderer, camera and light, so one with both a canvas and a light
    // reports the canvas.
    bool EnabledOf(const Target& t) {
        if (t.component) return t.component->enabled;
        GameObject& o = ObjectOf(t);
        if (auto* c = o.GetComponent<Canvas>()) return c->enabled;
        if (auto* r = o.GetComponent<MeshRenderer>()) return r->enabled;
        if (auto* c = o.GetComponent<Camera>()) return c->enabled;
        if (auto* l = o.GetComponent<Light>()) return l->enabled;
        throw Fail{"\"" + t.text + "\" has no canvas, renderer, camera or light"};
    }

    // Null is a possible answer, for a renderer without a material; the throw is kept for targets
    // that have no renderer at all.
    Material* MaterialOf(const Target& t) {
        if (t.material) return t.material;
        if (t.object)
            if (auto* r = t.object->GetComponent<MeshRenderer>()) return r->material();
        throw Fail{"\"" + t.text + "\" is not a material"};
    }

    // Null means that the holder was found but carries no texture, which expect texture shows as
    // (no texture). On an object an image is preferred to a renderer.
    Texture* TextureOf(const Target& t) {
        if (t.texture) return t.texture;
        if (t.material) return t.material->mainTexture;
        if (t.object) {
            if (auto* i = t.object->GetComponent<Image>()) return i->texture;
            if (auto* r = t.object->GetComponent<MeshRenderer>())
                return r->material() ? r->material()->mainTexture : nullptr;
        }
        throw Fail{"\"" + t.text + "\" has no texture"};
    }

    // Carries out one script line. ParseScript keeps only lines with at least one word, which
    // makes w[0] valid here. passed and failed are the runner's own totals, changed only by
    // expect.
    void Line(const ScriptLine& l, int& passed, int& failed) {
        const Words& w = l.words;
        const std::string& c = w[0];
        Engine& e = Engine::Get();
        if (c == "edition") {
            Need(w, 2, "edition NAME");
            // Turned into a Fail so that a refused edition is reported with file and line; Run
            // catches only Fail and out_of_range.
            try {
                e.SetEdition(Unquote(w[1]));
            } catch (const std::exception& ex) {
                throw Fail{ex.what()};
            }
        } else if (c == "network") {
            Need(w, 2, "network up|down");
            if (w[1] == "up")
                Network::SetReach(Network::Reachability::ViaLocalAreaNetwork);
            else if (w[1] == "down")
                Network::SetReach(Network::Reachability::NotReachable);
            else
                throw Fail{"usage: network up|down"};
        } else if (c == "load") {
            Need(w, 2, "load N");
            int n = static_cast<int>(Num(w[1]));
            // The answer depends on the edition in force, so an edition line has to come before
            // the load that relies on it.
            if (!e.HasScene(n))
                throw Fail{"scene " + w[1] + " is not in the \"" + e.Edition() + "\" edition"};
            e.LoadSceneNow(n);
            // One frame is run at once, so the next line already meets a scene that has been
            // through a frame.
            RunFrames(1);
        } else if (c == "frames") {
            Need(w, 2, "frames N");
            float n = Num(w[1]);
            // The bounds are tested before the cast to long. A fraction is dropped by the cast, so
            // frames 2.5 runs two.
            if (n < 0 || n > 1e8f) throw Fail{"frames takes a count from 0 to 100000000"};
            RunFrames(static_cast<long>(n));
        } else if (c == "wait") {
            Need(w, 2, "wait SECONDS");
            float s = Num(w[1]);
            if (s < 0 || s > 1e6f) throw Fail{"wait takes seconds from 0 to 1000000"};
            // Sixty frames make a second, and a part frame is rounded up. The small subtraction
            // absorbs float error: 0.1 is held as about 0.1000000015, which times 60 is
            // 6.00000009, and a bare ceil would run 7 frames instead of 6.
            RunFrames(static_cast<long>(std::ceil(s * 60.0 - 1e-6)));
        } else if (c == "press" || c == "release" || c == "click") {
            Pointer(w);
        } else if (c == "call") {
            Call(w);
        } else if (c == "enter") {
            Enter(w);
        } else if (c == "collide") {
            Collide(w);
        } else if (c == "key" || c == "axis" || c == "tilt" || c == "pointer" || c == "mouse") {
            Input(w);
        } else if (c == "set") {
            Need(w, 3, "set VAR VALUE");
            Write(ResolveVar(w[1]), w[1], ParseValue(w[2]));
        } else if (c == "store") {
            StoreCmd(w);
        } else if (c == "pick") {
            Need(w, 2, "pick \"PATH\" | pick cancel");
            Gallery::NextPick p;
            // A path needs quotes so that it cannot be mistaken for the keyword: pick "cancel"
            // chooses a file of that name, pick cancel gives up. The answer is set ahead of time,
            // so pick goes before the step that opens the gallery.
            if (w[1] == "cancel")
                p.cancel = true;
            else if (IsQuoted(w[1]))
                p.path = PickedPath(Unquote(w[1]));
            else
                throw Fail{"usage: pick \"PATH\" | pick cancel"};
            Gallery::SetNextPick(p);
        } else if (c == "permission") {
            Need(w, 2, "permission granted|denied|should-ask");
            if (w[1] == "granted")
                Gallery::SetPermission(Gallery::Permission::Granted);
            else if (w[1] == "denied")
                Gallery::SetPermission(Gallery::Permission::Denied);
            else if (w[1] == "should-ask")
                Gallery::SetPermission(Gallery::Permission::ShouldAsk);
            else
                throw Fail{"usage: permission granted|denied|should-ask"};
        } else if (c == "ads") {
            Ads(w);
        } else if (c == "dump") {
            Dump(w);
        } else if (c == "expect") {
            // Counted before the check runs, so the number in the report is the place among the
            // expect lines run so far, held or not.
            ++checks;
            std::string got = Expect(w);
            if (got.empty()) {
                ++passed;
                out << "ok " << checks << ": " << l.text << "\n";
            } else {
                ++failed;
                out << "not ok " << checks << ": " << l.text << ": got " << got << "\n";
            }
        } else {
            throw Fail{"unknown command \"" + c + "\""};
        }
        // Flushed after each command, so the report is complete up to the last finished line even
        // if a later one brings the program down.
        out.flush();
    }
};

PlayScriptRunner::PlayScriptRunner(std::ostream& out, std::string file)
    : impl_(new Impl(out, std::move(file))) {}
PlayScriptRunner::~PlayScriptRunner() {
    delete impl_;
}

// Gives 0 when no check failed, 1 when at least one did, and 2 when a line could not be carried
// out; that first error ends the run without a summary line. The totals are members and are not
// reset here, so a second Run on the same runner adds to them.
int PlayScriptRunner::Run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& l : lines) {
        try {
            impl_->Line(l, passed_, failed_);
        } catch (const Fail& f) {
            impl_->out << "error: " << impl_->file << ":" << l.number << ": " << f.why << std::endl;
            return 2;
        } catch (const std::out_of_range&) {
            impl_->out << "error: " << impl_->file << ":" << l.number << ": missing words in \""
                       << l.text << "\"" << std::endl;
            return 2;
        }
    }
    impl_->out << passed_ << " passed, " << failed_ << " failed" << std::endl;
    return failed_ == 0 ? 0 : 1;
}

}  // namespace app

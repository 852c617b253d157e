/*
 * Keeps two by-name tables, one of behaviour classes and one of shared values, and reads or writes
 * a behaviour's fields through the type-erased addresses in FieldInfo. Classes enter through
 * Registry::Add, which takes ownership; shared values enter from their own constructor and are
 * held by plain pointer. It also turns a Value into text and logs the use of unset scene
 * references.
 */
#include "platform/engine/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>

#include "platform/engine/Log.h"
#include "platform/engine/Shared.h"

namespace engine {

// The first match wins if a name was listed twice. The pointer leads into the fields vector, so
// adding a field later may invalidate it.
const FieldInfo* ClassInfoBase::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfoBase::FindOp(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// Returns false and leaves out untouched for reference fields, which have no address, and for Vec3
// and list fields. The casts rely on kind matching the member's real type, and b must be an
// instance of the class that f describes.
bool GetFieldValue(Behaviour& b, const FieldInfo& f, Value& out) {
    if (!f.address) return false;
    void* p = f.address(b);
    switch (f.kind) {
        case FieldKind::Int:
            out = Value::Int(*static_cast<int*>(p));
            return true;
        case FieldKind::Float:
            out = Value::Float(*static_cast<float*>(p));
            return true;
        case FieldKind::Bool:
            out = Value::Bool(*static_cast<bool*>(p));
            return true;
        case FieldKind::String:
            out = Value::String(*static_cast<std::string*>(p));
            return true;
        default:
            return false;
    }
}

bool SetFieldValue(Behaviour& b, const FieldInfo& f, const Value& v) {
    if (!f.address) return false;
    void* p = f.address(b);
    switch (f.kind) {
        case FieldKind::Int:
            // A Bool is accepted here too and stored through AsInt.
            if (!v.IsNumber() && v.type != Value::Type::Bool) return false;
            *static_cast<int*>(p) = v.AsInt();
            return true;
        case FieldKind::Float:
            if (!v.IsNumber()) return false;
            *static_cast<float*>(p) = v.AsFloat();
            return true;
        case FieldKind::Bool:
            // An Int counts as true when it is not 0, so 2 gives true; a Float is refused, even
            // 1.0.
            if (v.type == Value::Type::Bool)
                *static_cast<bool*>(p) = v.b;
            else if (v.type == Value::Type::Int)
                *static_cast<bool*>(p) = v.i != 0;
            else
                return false;
            return true;
        case FieldKind::String:
            if (v.type != Value::Type::String) return false;
            *static_cast<std::string*>(p) = v.s;
            return true;
        default:
            return false;
    }
}

namespace Registry {
namespace {
// Built on first call, so classes can be added from static initializers whatever order the source
// files are initialized in.
std::map<std::string, std::unique_ptr<ClassInfoBase>>& Classes() {
    static std::map<std::string, std::unique_ptr<ClassInfoBase>> m;
    return m;
}
}  // namespace

// A second class with the same name replaces the first, so pointers that Find returned for it must
// no longer be used.
void Add(std::unique_ptr<ClassInfoBase> info) {
    std::string n = info->name;
    Classes()[n] = std::move(info);
}

const ClassInfoBase* Find(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second.get();
}

const std::map<std::string, std::unique_ptr<ClassInfoBase>>& All() {
    return Classes();
}
}  // namespace Registry

// ---- shared state ----

namespace {
std::map<std::string, SharedBase*>& SharedMap() {
    static std::map<std::string, SharedBase*> m;
    return m;
}
}  // namespace

// Only the pointer is stored, as the derived part is not constructed yet. A later object with the
// same name takes over the entry, and ResetAll then reaches only that one.
SharedBase::SharedBase(const char* name, Value::Type type) : name_(name), type_(type) {
    SharedMap()[name_] = this;
}

namespace SharedState {
SharedBase* Find(const std::string& name) {
    auto it = SharedMap().find(name);
    return it == SharedMap().end() ? nullptr : it->second;
}
const std::map<std::string, SharedBase*>& All() {
    return SharedMap();
}
void ResetAll() {
    for (auto& [n, v] : SharedMap()) v->Reset();
}
}  // namespace SharedState

// ---- values and references ----

std::string Value::ToString() const {
    switch (type) {
        case Type::None:
            return "(none)";
        case Type::Int:
            return std::to_string(i);
        // %g drops a zero fraction, so 2.0 prints as "2" and gets ".0" back to tell it from an
        // Int. Text with a point, an exponent, "inf" or "nan" contains one of the searched letters
        // and stays as it is.
        case Type::Float: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", f);
            std::string s = buf;
            if (s.find_first_of(".einf") == std::string::npos) s += ".0";
            return s;
        }
        case Type::Bool:
            return b ? "true" : "false";
        case Type::String:
            return "\"" + s + "\"";
    }
    return "?";
}

void ReportMissingReference(const char* kind) {
    static std::set<std::string> reported;
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into name and then freed. If
    // demangling fails, the raw type name is used.
    char* readable = abi::__cxa_demangle(kind, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : kind;
    std::free(readable);
    // insert reports true only for a new name, so each type is logged once per run however often
    // it is used.
    if (reported.insert(name).second)
        Log::Error("a scene reference of type " + name + " is used but not set in the scene data");
}

}  // namespace engine

// The class registry: every behaviour class with its scene-reference fields, value fields and
// operations, by name. Scene data binds fields and controls by these names, timed calls
// resolve operations by them and the play-script runner addresses them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Value.h"

namespace engine {

class Behaviour;
class Material;
class Texture;
class Mesh;

// Ref and RefList fields work through bind, get and count; the other kinds work through address.
enum class FieldKind { Ref, RefList, Int, Float, Bool, String, Vec3, IntList, FloatList };
enum class RefKind { Object, Component, Material, Texture, Mesh };

// Maps a referenced class to its RefKind at compile time. This general case takes GameObject and
// classes derived from Component; the base-class test needs C to be fully defined.
template <class C>
struct RefKindOf {
    static_assert(std::is_base_of_v<Component, C> || std::is_same_v<C, GameObject>,
                  "scene references are objects, components, materials, textures or meshes");
    static constexpr RefKind value =
        std::is_same_v<C, GameObject> ? RefKind::Object : RefKind::Component;
};
// The asset types get their own specializations, which bypass the assertion above and need no more
// than the forward declarations.
template <>
struct RefKindOf<Material> {
    static constexpr RefKind value = RefKind::Material;
};
template <>
struct RefKindOf<Texture> {
    static constexpr RefKind value = RefKind::Texture;
};
template <>
struct RefKindOf<Mesh> {
    static constexpr RefKind value = RefKind::Mesh;
};

// Describes one field of a behaviour class without naming its C++ type. Which functions are set
// depends on kind and refKind, and calling an empty std::function throws, so check the kind first.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    RefKind refKind = RefKind::Object;
    std::string refType;  // for messages: "GameObject", "AudioSource", ...
    // Ref fields: finds the referenced component on an object (Component kind).
    std::function<void*(GameObject&)> findComponent;
    // Ref fields: sets the reference (Ref) or appends it (RefList).
    std::function<void(Behaviour&, void*)> bind;
    // Ref fields: the pointer held (Ref: index ignored; RefList: 1-based, null past the end),
    // and the length of a list.
    std::function<void*(Behaviour&, int)> get;
    // A single Ref counts as 1 when set and 0 when not.
    std::function<int(Behaviour&)> count;
    // Value fields: the address of the member.
    std::function<void*(Behaviour&)> address;
};

// params tells the caller how many arguments call expects and of which type. The wrappers read
// them with at(), so a list that is too short throws std::out_of_range, while extra arguments are
// ignored.
struct OpInfo {
    std::string name;
    std::vector<Value::Type> params;  // Int, Float or String
    std::function<void(Behaviour&, const std::vector<Value>&)> call;
};

struct ClassInfoBase {
    std::string name;
    // Makes a new default-constructed instance that the caller owns.
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* FindField(const std::string& n) const;
    const OpInfo* FindOp(const std::string& n) const;
};

// Reading and writing value fields from outside (scripts, tests).
bool GetFieldValue(Behaviour& b, const FieldInfo& f, Value& out);
// Returns false, with the field unchanged, when the value's type does not suit the field or the
// kind is not supported.
bool SetFieldValue(Behaviour& b, const FieldInfo& f, const Value& v);

// Filled in by T::Describe through chained Field and Op calls, each of which appends one entry and
// returns the same object. The stored lambdas capture member pointers and cast Behaviour to T
// without a check, so they may be used only on instances of T.
template <class T>
class ClassInfo : public ClassInfoBase {
public:
    template <class C>
    ClassInfo& Field(const char* n, Ref<C> T::*m) {
        FieldInfo f = RefField<C>(n, FieldKind::Ref);
        // p must have started as a C*, because a void* cannot adjust the address between base and
        // derived classes. findComponent meets this by converting the result of GetComponent<C>()
        // directly.
        f.bind = [m](Behaviour& b, void* p) { static_cast<T&>(b).*m = Ref<C>(static_cast<C*>(p)); };
        f.get = [m](Behaviour& b, int) -> void* { return (static_cast<T&>(b).*m).get(); };
        f.count = [m](Behaviour& b) { return (static_cast<T&>(b).*m) ? 1 : 0; };
        fields.push_back(std::move(f));
        return *this;
    }
    template <class C>
    ClassInfo& Field(const char* n, std::vector<Ref<C>> T::*m) {
        FieldInfo f = RefField<C>(n, FieldKind::RefList);
        // Each call appends, so binding the same object twice leaves two entries, and a null
        // pointer still takes up a place.
        f.bind = [m](Behaviour& b, void* p) {
            (static_cast<T&>(b).*m).push_back(Ref<C>(static_cast<C*>(p)));
        };
        f.get = [m](Behaviour& b, int i) -> void* {
            auto& v = static_cast<T&>(b).*m;
            // With three entries, i = 1 reads v[0], i = 3 reads v[2], and 0 or 4 gives null. An
            // unset entry also reads as null, so use count to find the end.
            return i >= 1 && i <= static_cast<int>(v.size()) ? v[i - 1].get() : nullptr;
        };
        f.count = [m](Behaviour& b) { return static_cast<int>((static_cast<T&>(b).*m).size()); };
        fields.push_back(std::move(f));
        return *this;
    }
    // The overloads pick the FieldKind from the member's type, which keeps the casts in
    // GetFieldValue and SetFieldValue valid. A member of another type, such as double, matches no
    // overload and does not compile.
    ClassInfo& Field(const char* n, int T::*m) { return ValueField(n, FieldKind::Int, m); }
    ClassInfo& Field(const char* n, float T::*m) { return ValueField(n, FieldKind::Float, m); }
    ClassInfo& Field(const char* n, bool T::*m) { return ValueField(n, FieldKind::Bool, m); }
    ClassInfo& Field(const char* n, std::string T::*m) {
        return ValueField(n, FieldKind::String, m);
    }
    // Vec3 and the list kinds are reachable through address only; GetFieldValue and SetFieldValue
    // refuse them.
    ClassInfo& Field(const char* n, Vec3 T::*m) { return ValueField(n, FieldKind::Vec3, m); }
    ClassInfo& Field(const char* n, std::vector<int> T::*m) {
        return ValueField(n, FieldKind::IntList, m);
    }
    ClassInfo& Field(const char* n, std::vector<float> T::*m) {
        return ValueField(n, FieldKind::FloatList, m);
    }

    // The Op overloads derive params from the method's signature, so the declared types and the
    // arguments read by the wrapper stay in step.
    ClassInfo& Op(const char* n, void (T::*fn)()) {
        ops.push_back(
            {n, {}, [fn](Behaviour& b, const std::vector<Value>&) { (static_cast<T&>(b).*fn)(); }});
        return *this;
    }
    ClassInfo& Op(const char* n, void (T::*fn)(int)) {
        ops.push_back({n, {Value::Type::Int}, [fn](Behaviour& b, const std::vector<Value>& a) {
                           (static_cast<T&>(b).*fn)(a.at(0).AsInt());
                       }});
        return *this;
    }
    ClassInfo& Op(const char* n, void (T::*fn)(float)) {
        ops.push_back({n, {Value::Type::Float}, [fn](Behaviour& b, const std::vector<Value>& a) {
                           (static_cast<T&>(b).*fn)(a.at(0).AsFloat());
                       }});
        return *this;
    }
    // Passes the stored string as it is, with no conversion from other types, so the caller has to
    // check the argument against params first.
    ClassInfo& Op(const char* n, void (T::*fn)(const std::string&)) {
        ops.push_back({n, {Value::Type::String}, [fn](Behaviour& b, const std::vector<Value>& a) {
                           (static_cast<T&>(b).*fn)(a.at(0).s);
                       }});
        return *this;
    }

private:
    // Sets what single and list references share; the Field overloads add bind, get and count.
    template <class C>
    static FieldInfo RefField(const char* n, FieldKind kind) {
        FieldInfo f;
        f.name = n;
        f.kind = kind;
        f.refKind = RefKindOf<C>::value;
        f.refType = RefTypeName<C>();
        // findComponent stays empty for objects and assets. The compile-time test also keeps
        // GetComponent from being instantiated for types that are not components.
        if constexpr (RefKindOf<C>::value == RefKind::Component)
            f.findComponent = [](GameObject& o) -> void* { return o.GetComponent<C>(); };
        return f;
    }
    // Only the last branch needs C::kTypeName, so component classes must define it, while objects
    // and assets need not.
    template <class C>
    static std::string RefTypeName() {
        if constexpr (std::is_same_v<C, GameObject>)
            return "object";
        else if constexpr (std::is_same_v<C, Material>)
            return "material";
        else if constexpr (std::is_same_v<C, Texture>)
            return "texture";
        else if constexpr (std::is_same_v<C, Mesh>)
            return "mesh";
        else
            return C::kTypeName;
    }
    // The address points into the given behaviour itself, so writes change the live object and the
    // pointer is good only as long as that object exists.
    template <class M>
    ClassInfo& ValueField(const char* n, FieldKind kind, M T::*m) {
        FieldInfo f;
        f.name = n;
        f.kind = kind;
        f.address = [m](Behaviour& b) -> void* { return &(static_cast<T&>(b).*m); };
        fields.push_back(std::move(f));
        return *this;
    }
};

namespace Registry {
// Registers class T under its name; T::Describe(ClassInfo<T>&) lists its fields and operations.
template <class T>
void Register(const char* name);
// Takes ownership and files the info under its name field, which must be set before the call.
void Add(std::unique_ptr<ClassInfoBase> info);
// Gives null for a name that was not registered; the registry keeps ownership of the result.
const ClassInfoBase* Find(const std::string& name);
const std::map<std::string, std::unique_ptr<ClassInfoBase>>& All();
}  // namespace Registry

}  // namespace engine

#include "platform/engine/Behaviour.h"

namespace engine::Registry {
// Defined after Behaviour.h is included, because create turns a new T into a Behaviour pointer and
// needs the full class. T needs a default constructor and a static Describe.
template <class T>
void Register(const char* name) {
    auto info = std::make_unique<ClassInfo<T>>();
    info->name = name;
    info->create = [] { return std::unique_ptr<Behaviour>(new T()); };
    // Describe has to run before Add, since info is moved away there and is null afterwards.
    T::Describe(*info);
    Add(std::move(info));
}
}  // namespace engine::Registry

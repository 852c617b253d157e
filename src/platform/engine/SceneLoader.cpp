/*
 * Turns the JSON text of a scene into a Scene, or throws a SceneError that gives file, line and
 * column. Load reads a file and hands its text to LoadText, which parses it and runs one builder
 * over the document. The builder creates objects depth first and makes their components on the
 * spot, but queues references from components to other objects until the whole tree exists. The
 * queues hold raw pointers into parsed documents, spaces and components, so those must stay in
 * place until Build has worked through them.
 */
#include "platform/engine/SceneLoader.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Body.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/FollowRig.h"
#include "platform/render/MeshRecipes.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

// Scene objects start at depth 0 and a prefab's content runs one deeper, so depths 0 to 7 may
// place a prefab and the ninth nested level fails. Without the limit a prefab that contains itself
// would recurse until the stack ran out.
constexpr int kMaxPrefabDepth = 8;

// Where references written in one file (the scene, or one prefab instance) are resolved.
struct Space {
    // Used for error messages, not for lookups.
    std::string file;
    GameObject* root = nullptr;  // null: the scene's roots
    // Ids are unique within one space. Two instances of a prefab have a space each, so the same
    // "#id" in both reaches a different object and does not count as a duplicate.
    std::map<std::string, GameObject*> ids;
};

// A reference field seen while the tree is still growing. It owns nothing: value points into the
// scene's document or one kept in prefabDocs_, and space points into spaces_.
struct PendingField {
    Behaviour* behaviour;
    const FieldInfo* field;
    const Json* value;
    Space* space;
};

// The list is a member of a Button or Toggle on the heap. Moving the unique_ptr of that component
// into its object leaves the address unchanged, so the pointer still holds when BindOps fills the
// list.
struct PendingBinding {
    std::vector<OpBinding>* list;
    const Json* value;
    Space* space;
};

// Reads a whole file as bytes. An empty file comes back as an empty string and is left for the
// JSON parser to judge.
std::string ReadFile(const std::string& path) {
    std::error_code ec;
    // On some platforms a folder can be opened as a stream and fails only when read, which would
    // look like an empty file. The error_code overload returns false on a failed query, so a
    // missing path goes on to the open test below.
    if (std::filesystem::is_directory(path, ec))
        throw SceneError(path, 0, 0, "is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, 0, 0, "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Builds one scene and is then thrown away. Its queues and prefab documents belong to a single
// Build call.
class SceneBuilderImpl {
public:
    SceneBuilderImpl(const Engine& e, Scene& s) : engine_(e), scene_(s) {}

    // The order of the steps matters. Materials come before objects because renderers look theirs
    // up while they are made, and the environment and the queues come after objects because they
    // name objects that must exist by then.
    void Build(const Json& doc, const std::string& file) {
        Space* space = NewSpace(file, nullptr);
        Require(doc.IsObject(), doc, *space, "a scene file must be a JSON object");
        CheckKeys(doc, *space, {"scene", "materials", "environment", "objects"});
        if (auto* n = doc.Get("scene")) scene_.name = String(*n, *space);
        if (auto* m = doc.Get("materials")) Materials(*m, *space);
        const Json* objs = doc.Get("objects");
        // When "objects" is missing there is no value to point at, so the error falls back to the
        // position of the document itself.
        Require(objs && objs->IsArray(), objs ? *objs : doc, *space,
                "\"objects\" must be an array");
        for (auto& o : objs->items) Object(o, nullptr, *space, 0);
        // "sky" can name a material that a prefab brought in, and "sun" names an object, so
        // neither could be looked up before the loop above.
        if (auto* env = doc.Get("environment")) Environment(*env, *space);
        for (auto& p : fields_) BindField(p);
        for (auto& p : bindings_) BindOps(p);
        for (auto& r : componentRefs_) r();
        // Walking the finished list gives sources and rigs in scene order. Behaviours are not
        // gathered here because Component has listed them as it made them.
        for (auto& o : scene_.objects)
            for (auto& c : o->components()) {
                if (auto* a = dynamic_cast<AudioSource*>(c.get())) scene_.audioSources.push_back(a);
                if (auto* f = dynamic_cast<FollowRig*>(c.get())) scene_.followRigs.push_back(f);
            }
    }

private:
    // The noreturn mark lets MeshRecipe end in a call to Fail without returning a mesh.
    [[noreturn]] void Fail(const Json& at, const Space& sp, const std::string& why) const {
        throw SceneError(sp.file, at.line, at.column, why);
    }
    // The arguments are evaluated even when ok is true. A message or position must therefore not
    // dereference the pointer being tested, which is why callers write forms such as "type ? *type
    // : c".
    void Require(bool ok, const Json& at, const Space& sp, const std::string& why) const {
        if (!ok) Fail(at, sp, why);
    }
    // Refuses keys outside the list, so a misspelt key stops the load instead of being silently
    // ignored. A new key must be added to the list of its caller as well as read there. The error
    // points at the value of the unknown key.
    void CheckKeys(const Json& o, const Space& sp,
                   std::initializer_list<const char*> allowed) const {
        for (auto& [k, v] : o.members) {
            bool known = false;
            for (const char* a : allowed) known = known || k == a;
            if (!known) Fail(v, sp, "unknown key \"" + k + "\"");
        }
    }

    // The spaces are held by pointer so that their addresses survive growth of the vector; the
    // queues and the late references keep those addresses.
    Space* NewSpace(const std::string& file, GameObject* root) {
        spaces_.push_back(std::make_unique<Space>());
        spaces_.back()->file = file;
        spaces_.back()->root = root;
        return spaces_.back().get();
    }

    // ---- plain values ----

    // No length, mass, force or time of a scene comes near 1e9; anything beyond is a fault in
    // the data that would otherwise reach the physics as a body thrown out of the world.
    static constexpr double kMaxNumber = 1e9;
    float Number(const Json& v, const Space& sp) const {
        Require(v.IsNumber(), v, sp, std::string("expected a number, found ") + v.TypeName());
        // The limit is tested on the double, before the narrowing to float. 1e9 itself passes and
        // 2e9 fails.
        if (std::fabs(v.number) > kMaxNumber) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", v.number);
            Fail(v, sp,
                 std::string("number ") + text + " is out of range (at most 1e9 either way)");
        }
        return static_cast<float>(v.number);
    }
    int Int(const Json& v, const Space& sp) const {
        Require(v.IsNumber() && v.integral, v, sp,
                std::string("expected a whole number, found ") +
                    (v.IsNumber() ? "a fraction" : v.TypeName()));
        // The range must be checked before the cast, because converting a double that does not fit
        // an int is undefined behaviour. 2147483647 passes and 2147483648 fails.
        Require(v.number >= -2147483648.0 && v.number <= 2147483647.0, v, sp,
                "number does not fit a 32-bit integer");
        return static_cast<int>(v.number);
    }
    bool Bool(const Json& v, const Space& sp) const {
        Require(v.IsBool(), v, sp, std::string("expected true or false, found ") + v.TypeName());
        return v.boolean;
    }
    std::string String(const Json& v, const Space& sp) const {
        Require(v.IsString(), v, sp, std::string("expected a string, found ") + v.TypeName());
        return v.string;
    }
    // With n at 0 an array of whatever length is accepted; otherwise the length must match
    // exactly. "what" completes the message after "expected". Elements go through Number, so a bad
    // one is reported at its own position.
    std::vector<float> Numbers(const Json& v, const Space& sp, size_t n, const char* what) const {
        Require(v.IsArray() && (n == 0 || v.items.size() == n), v, sp,
                std::string("expected ") + what);
        std::vector<float> out;
        for (auto& i : v.items) out.push_back(Number(i, sp));
        return out;
    }
    Vec3 V3(const Json& v, const Space& sp) const {
        auto f = Numbers(v, sp, 3, "an array of three numbers [x, y, z]");
        return {f[0], f[1], f[2]};
    }
    Vec2 V2(const Json& v, const Space& sp) const {
        auto f = Numbers(v, sp, 2, "an array of two numbers [x, y]");
        return {f[0], f[1]};
    }
    Color Col(const Json& v, const Space& sp) const {
        Require(v.IsArray() && (v.items.size() == 3 || v.items.size() == 4), v, sp,
                "expected a colour [r, g, b] or [r, g, b, a]");
        // The length has been settled above, so 0 switches off the length test in Numbers. [1,
        // 0.5, 0] becomes (1, 0.5, 0, 1), opaque when no alpha is given.
        auto f = Numbers(v, sp, 0, "");
        return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
    }

    // ---- assets ----

    std::string CheckAsset(const Json& v, const Space& sp) const {
        std::string name = String(v, sp);
        // This is a plain search for two dots in a row, so "a..b.png" is refused just like
        // "../b.png".
        Require(!name.empty() && name.find("..") == std::string::npos && name[0] != '/', v, sp,
                "asset name \"" + name + "\" must be a path inside the assets folder");
        std::error_code ec;
        // With the error_code argument a failed query returns false instead of throwing a
        // filesystem error, so the failure is reported as a SceneError at the name's position. A
        // folder is refused too.
        Require(std::filesystem::is_regular_file(engine_.AssetPath(name), ec), v, sp,
                "asset \"" + name + "\" does not exist");
        return name;
    }

    // Gives one Texture per asset name within the scene, owned by the scene and shared by whatever
    // names it. No image is read here: just the source name is recorded.
    Texture* TextureAsset(const Json& v, const Space& sp) {
        std::string name = CheckAsset(v, sp);
        // operator[] inserts an empty pointer on first use, which the test below takes as "not
        // made yet".
        auto& t = scene_.textures[name];
        if (!t) {
            t = std::make_unique<Texture>();
            t->source = name;
        }
        return t.get();
    }

    // Looks in two places: the scene's own map by asset name, then a map for the whole process by
    // full path. The scene holds a shared_ptr, and so does the process map, so a clip outlives the
    // scene that first loaded it.
    AudioClip* ClipAsset(const Json& v, const Space& sp) {
        std::string name = CheckAsset(v, sp);
        auto& c = scene_.clips[name];
        if (!c) {
            // Clips are decoded once per process and shared by the scenes that use them.
            static std::map<std::string, std::shared_ptr<AudioClip>> cache;
            auto& cached = cache[engine_.AssetPath(name)];
            if (!cached) {
                auto clip = std::make_shared<AudioClip>();
                clip->name = name;
                std::string why;
                if (!LoadWav(engine_.AssetPath(name), *clip, why))
                    Fail(v, sp, "sound \"" + name + "\": " + why);
                // Stored only after decoding has succeeded. A sound that failed leaves an empty
                // entry, so a later load tries the file again.
                cached = clip;
            }
            c = cached;
        }
        return c.get();
    }

    // Runs for the scene first and then for each prefab instance as it is met, all into one table
    // by name. The first definition of a name stays, so between two prefabs the one placed earlier
    // wins, and a second instance of a prefab adds nothing. A definition that is skipped is not
    // checked either.
    void Materials(const Json& m, Space& sp) {
        Require(m.IsObject(), m, sp, "\"materials\" must be an object of named materials");
        for (auto& [name, def] : m.members) {
            if (scene_.materials.count(name)) continue;  // the scene's own definition wins
            Require(def.IsObject(), def, sp, "material \"" + name + "\" must be an object");
            CheckKeys(def, sp,
                      {"color", "texture", "emission", "emissionMap", "unlit", "transparent"});
            auto mat = std::make_unique<Material>();
            mat->name = name;
            if (auto* c = def.Get("color")) mat->color = Col(*c, sp);
            if (auto* t = def.Get("texture")) mat->mainTexture = TextureAsset(*t, sp);
            if (auto* e = def.Get("emission")) mat->emission = Col(*e, sp);
            if (auto* e = def.Get("emissionMap")) mat->emissionMap = TextureAsset(*e, sp);
            if (auto* u = def.Get("unlit")) mat->unlit = Bool(*u, sp);
            if (auto* t = def.Get("transparent")) mat->transparent = Bool(*t, sp);
            scene_.materials[name] = std::move(mat);
        }
    }

    // Searches the table as it stands at the time of the call. A renderer in the scene file can
    // name a prefab's material only when that prefab was placed earlier, while reference fields
    // and "sky" are looked up late and see the full table.
    Material* MaterialRef(const Json& v, const Space& sp) const {
        std::string name = String(v, sp);
        Material* m = scene_.FindMaterial(name);
        Require(m, v, sp, "no material named \"" + name + "\"");
        return m;
    }

    void Environment(const Json& e, Space& sp) {
        Require(e.IsObject(), e, sp, "\"environment\" must be an object");
        CheckKeys(e, sp, {"sky", "fog", "fogDensity", "fogColor", "ambient", "sun"});
        // The type is left to auto because inside this class the name Environment means this
        // method.
        auto& env = scene_.environment;
        if (auto* s = e.Get("sky")) env.skybox = MaterialRef(*s, sp);
        if (auto* f = e.Get("fog")) env.fog = Bool(*f, sp);
        if (auto* f = e.Get("fogDensity")) env.fogDensity = Number(*f, sp);
        if (auto* f = e.Get("fogColor")) env.fogColor = Col(*f, sp);
        if (auto* a = e.Get("ambient")) env.ambient = Col(*a, sp);
        if (auto* s = e.Get("sun")) {
            GameObject* o = Resolve(*s, sp);
            env.sun = o->GetComponent<Light>();
            // Reading s->string is sound here because Resolve has already insisted on a string.
            Require(env.sun, *s, sp, "object \"" + s->string + "\" has no Light");
        }
    }

    // ---- objects ----

    GameObject* Object(const Json& j, GameObject* parent, Space& sp, int prefabDepth) {
        Require(j.IsObject(), j, sp, "an object must be a JSON object");
        // Branches off before the key check, since an instance accepts a different set of keys
        // from a plain object.
        if (auto* p = j.Get("prefab")) return PrefabInstance(j, *p, parent, sp, prefabDepth);
        CheckKeys(j, sp,
                  {"name", "id", "active", "tag", "position", "euler", "scale", "rect",
                   "components", "children"});
        const Json* name = j.Get("name");
        Require(name, j, sp, "an object needs a \"name\"");
        // The object is created before its children are read, which puts a parent ahead of them in
        // scene_.objects and gives the depth-first order that Scene promises.
        GameObject* o = scene_.CreateObject(String(*name, sp), parent);
        ObjectProps(j, *o, sp);
        if (auto* id = j.Get("id")) {
            std::string key = String(*id, sp);
            // ids belongs to the file being read, so an id may be repeated in another file but not
            // within this one.
            Require(!sp.ids.count(key), *id, sp, "duplicate id \"" + key + "\"");
            sp.ids[key] = o;
        }
        // The rect must be added before the components, because MakeJoystick looks for a
        // RectTransform on the object while the component is being made.
        if (auto* r = j.Get("rect")) Rect(*r, *o, sp);
        if (auto* cs = j.Get("components")) {
            Require(cs->IsArray(), *cs, sp, "\"components\" must be an array");
            for (auto& c : cs->items) Component(c, *o, sp);
        }
        if (auto* ch = j.Get("children")) {
            Require(ch->IsArray(), *ch, sp, "\"children\" must be an array");
            // The depth is passed on unchanged: it counts nested prefabs, not nested children.
            // Going to the children after the components also lists a parent's behaviours before
            // theirs.
            for (auto& c : ch->items) Object(c, o, sp, prefabDepth);
        }
        return o;
    }

    // Touches only what the JSON mentions. PrefabInstance relies on this by calling it a second
    // time with the instance's own JSON: a prefab root at [0, 1, 0] placed with just "euler" keeps
    // its position and changes its rotation.
    void ObjectProps(const Json& j, GameObject& o, const Space& sp) {
        if (auto* a = j.Get("active")) o.SetActive(Bool(*a, sp));
        if (auto* t = j.Get("tag")) o.tag = String(*t, sp);
        if (auto* p = j.Get("position")) o.SetLocalPosition(V3(*p, sp));
        if (auto* e = j.Get("euler")) o.SetLocalEulerAngles(V3(*e, sp));
        if (auto* s = j.Get("scale")) o.SetLocalScale(V3(*s, sp));
    }

    GameObject* PrefabInstance(const Json& j, const Json& file, GameObject* parent, Space& sp,
                               int depth) {
        // An instance can rename, tag, place and switch its root, but cannot give "rect",
        // "components" or "children"; those are set in the prefab file.
        CheckKeys(j, sp, {"prefab", "name", "id", "active", "tag", "position", "euler", "scale"});
        Require(depth < kMaxPrefabDepth, file, sp, "prefabs nested deeper than 8 levels");
        std::string name = CheckAsset(file, sp);
        std::string path = engine_.AssetPath(name);
        // A prefab is read and parsed once per load, however often it is placed. The document must
        // stay here until the builder is gone, as queued fields and bindings point to values
        // inside it.
        auto& doc = prefabDocs_[path];
        if (!doc) {
            doc = std::make_unique<Json>();
            try {
                *doc = Json::Parse(ReadFile(path));
            } catch (const JsonError& e) {
                // Line and column count within the prefab's text, so the error has to name the
                // prefab and not the file that places it.
                throw SceneError(path, e.line, e.column, e.what());
            }
        }
        // Made anew for each instance, although the document is shared, so that ids and relative
        // paths lead to this copy's objects and not to those of another instance.
        Space* inner = NewSpace(path, nullptr);
        Require(doc->IsObject(), *doc, *inner, "a prefab file must be a JSON object");
        CheckKeys(*doc, *inner, {"materials", "object"});
        if (auto* m = doc->Get("materials")) Materials(*m, *inner);
        const Json* root = doc->Get("object");
        Require(root && root->IsObject(), root ? *root : *doc, *inner,
                "a prefab needs an \"object\"");
        // The root is made first so that the prefab's own paths resolve from it.
        GameObject* o = Object(*root, parent, *inner, depth + 1);
        // Early enough, because Object has only queued the references found inside the prefab.
        // They read root after the whole tree has been built.
        inner->root = o;
        // The overrides come last so that they replace what the prefab file set. Relative paths
        // inside the prefab start below its root and do not depend on this name, but paths from
        // outside have to use the new one.
        if (auto* n = j.Get("name")) o->name = String(*n, sp);
        ObjectProps(j, *o, sp);
        // This id goes into the space of the placing file. One the prefab gives its own root stays
        // in the inner space, so the same object can be known by a different id on either side.
        if (auto* id = j.Get("id")) {
            std::string key = String(*id, sp);
            Require(!sp.ids.count(key), *id, sp, "duplicate id \"" + key + "\"");
            sp.ids[key] = o;
        }
        return o;
    }

    void Rect(const Json& r, GameObject& o, const Space& sp) {
        Require(r.IsObject(), r, sp, "\"rect\" must be an object");
        CheckKeys(r, sp, {"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size"});
        auto rt = std::make_unique<RectTransform>();
        // "anchor" sets both corners and must be read first, so that the next two keys can refine
        // it. An anchor of [0.5, 0.5] with an anchorMax of [1, 0.5] gives a minimum of (0.5, 0.5)
        // and a maximum of (1, 0.5).
        if (auto* a = r.Get("anchor")) rt->anchorMin = rt->anchorMax = V2(*a, sp);
        if (auto* a = r.Get("anchorMin")) rt->anchorMin = V2(*a, sp);
        if (auto* a = r.Get("anchorMax")) rt->anchorMax = V2(*a, sp);
        if (auto* p = r.Get("pivot")) rt->pivot = V2(*p, sp);
        if (auto* p = r.Get("pos")) rt->anchoredPosition = V2(*p, sp);
        if (auto* s = r.Get("size")) rt->sizeDelta = V2(*s, sp);
        o.AddComponent(std::move(rt));
    }

    // ---- components ----

    using Maker = std::function<std::unique_ptr<engine::Component>(SceneBuilderImpl&, const Json&,
                                                                   GameObject&, Space&)>;

    // Makes one component and adds it to the object. Built-in types come from the table below;
    // other names are looked up in the Registry as behaviours, whose settings sit under "fields".
    void Component(const Json& c, GameObject& o, Space& sp) {
        Require(c.IsObject(), c, sp, "a component must be a JSON object");
        const Json* type = c.Get("type");
        Require(type && type->IsString(), type ? *type : c, sp, "a component needs a \"type\"");
        // Built on the first call and shared by later builders, so the makers are static and
        // receive the builder as an argument. A new maker needs a row here, and its own key check
        // has to allow "type" and "enabled".
        static const std::map<std::string, Maker> engineTypes = {
            {"MeshRenderer", &SceneBuilderImpl::MakeRenderer},
            {"Light", &SceneBuilderImpl::MakeLight},
            {"Camera", &SceneBuilderImpl::MakeCamera},
            {"AudioSource", &SceneBuilderImpl::MakeAudio},
            {"Canvas", &SceneBuilderImpl::MakeCanvas},
            {"Text", &SceneBuilderImpl::MakeText},
            {"Image", &SceneBuilderImpl::MakeImage},
            {"Button", &SceneBuilderImpl::MakeButton},
            {"Toggle", &SceneBuilderImpl::MakeToggle},
            {"RigidBody", &SceneBuilderImpl::MakeBody},
            {"Collider", &SceneBuilderImpl::MakeCollider},
            {"WheelCollider", &SceneBuilderImpl::MakeWheel},
            {"Joystick", &SceneBuilderImpl::MakeJoystick},
            {"CharacterController", &SceneBuilderImpl::MakeWalker},
            {"FollowRig", &SceneBuilderImpl::MakeRig},
        };
        auto it = engineTypes.find(type->string);
        if (it != engineTypes.end()) {
            auto comp = it->second(*this, c, o, sp);
            // Handled here for the built-in types together, so the makers allow the key but do not
            // read it.
            if (auto* e = c.Get("enabled")) comp->enabled = Bool(*e, sp);
            o.AddComponent(std::move(comp));
            return;
        }
        const ClassInfoBase* info = Registry::Find(type->string);
        Require(info, *type, sp, "unknown component or behaviour class \"" + type->string + "\"");
        CheckKeys(c, sp, {"type", "enabled", "fields"});
        std::unique_ptr<Behaviour> b = info->create();
        // FindBehaviour and FindBehaviourOn compare the class stored here and pass over a
        // behaviour that has none.
        SetClass(*b, info);
        if (auto* e = c.Get("enabled")) b->enabled = Bool(*e, sp);
        // Taken before the move, which leaves b empty; the scene's list and the field code below
        // still need the object.
        Behaviour* raw = b.get();
        o.AddComponent(std::move(b));
        scene_.behaviours.push_back(raw);
        if (auto* fs = c.Get("fields")) {
            Require(fs->IsObject(), *fs, sp, "\"fields\" must be an object");
            // The members must be bound by reference: &fval goes into the queue, and the address
            // of a loop copy would dangle by the time BindField reads it.
            for (auto& [fname, fval] : fs->members) {
                const FieldInfo* f = info->FindField(fname);
                Require(f, fval, sp, info->name + " has no field \"" + fname + "\"");
                if (f->kind == FieldKind::Ref || f->kind == FieldKind::RefList)
                    fields_.push_back({raw, f, &fval, &sp});  // after every object exists
                else
                    SetValueField(*raw, *f, fval, sp);
            }
        }
    }

    static void SetClass(Behaviour& b, const ClassInfoBase* info);

    // Writes a plain value straight into the member that f.address yields. The casts are right
    // only if the kind in FieldInfo matches the member's real type, since nothing checks this at
    // run time.
    void SetValueField(Behaviour& b, const FieldInfo& f, const Json& v, const Space& sp) {
        void* p = f.address(b);
        std::string what = "field \"" + f.name + "\": ";
        try {
            switch (f.kind) {
                case FieldKind::Int:
                    *static_cast<int*>(p) = Int(v, sp);
                    break;
                case FieldKind::Float:
                    *static_cast<float*>(p) = Number(v, sp);
                    break;
                case FieldKind::Bool:
                    *static_cast<bool*>(p) = Bool(v, sp);
                    break;
                case FieldKind::String:
                    *static_cast<std::string*>(p) = String(v, sp);
                    break;
                case FieldKind::Vec3:
                    *static_cast<Vec3*>(p) = V3(v, sp);
                    break;
                case FieldKind::IntList: {
                    Require(v.IsArray(), v, sp, "expected an array of whole numbers");
                    auto& out = *static_cast<std::vector<int>*>(p);
                    // The file's list replaces the defaults of the class instead of adding to
                    // them.
                    out.clear();
                    for (auto& i : v.items) out.push_back(Int(i, sp));
                    break;
                }
                case FieldKind::FloatList: {
                    Require(v.IsArray(), v, sp, "expected an array of numbers");
                    auto& out = *static_cast<std::vector<float>*>(p);
                    out.clear();
                    for (auto& i : v.items) out.push_back(Number(i, sp));
                    break;
                }
                // Ref and RefList have no case here, because Component sends them to fields_ for
                // BindField.
                default:
                    break;
            }
        } catch (const SceneError& e) {
            // Keeps the position of the bad value and puts the field's name in front of the
            // message, which the plain readers such as Number do not know.
            throw SceneError(e.file, e.line, e.column, what + e.what());
        }
    }

    // Turns the JSON of a reference field into pointers and hands them to the field's bind
    // function as void*. The pointer found in "one" must therefore be of exactly the type that
    // bind expects for that refKind.
    void BindField(const PendingField& p) {
        const FieldInfo& f = *p.field;
        const Space& sp = *p.space;
        auto one = [&](const Json& v) -> void* {
            switch (f.refKind) {
                case RefKind::Object:
                    return Resolve(v, sp);
                case RefKind::Component: {
                    GameObject* o = Resolve(v, sp);
                    void* c = f.findComponent(*o);
                    Require(c, v, sp,
                            "field \"" + f.name + "\": object \"" + v.string + "\" has no " +
                                f.refType);
                    return c;
                }
                case RefKind::Material:
                    return MaterialRef(v, sp);
                case RefKind::Texture:
                    return TextureAsset(v, sp);
                case RefKind::Mesh: {
                    // A mesh has no name of its own, so the reference names an object and takes
                    // the mesh of its MeshRenderer. The raw pointer relies on the renderer and
                    // scene_.meshes to keep the mesh alive.
                    GameObject* o = Resolve(v, sp);
                    auto* r = o->GetComponent<MeshRenderer>();
                    Require(r && r->mesh, v, sp,
                            "field \"" + f.name + "\": object \"" + v.string + "\" has no mesh");
                    return r->mesh.get();
                }
            }
            return nullptr;
        };
        if (f.kind == FieldKind::Ref) {
            // Null is accepted for a single reference and leaves the member at its default. Inside
            // a RefList a null element fails, as the lookups insist on a string.
            if (p.value->IsNull()) return;  // left unset on purpose
            f.bind(*p.behaviour, one(*p.value));
        } else {
            Require(p.value->IsArray(), *p.value, sp, "field \"" + f.name + "\" takes an array");
            // Calls bind once per element, in file order, and stops the load at the first one that
            // cannot be found.
            for (auto& v : p.value->items) f.bind(*p.behaviour, one(v));
        }
    }

    // "A/B" from the file's root, "/A/B" from the scene's roots, "#id", or "." for the root.
    GameObject* Resolve(const Json& v, const Space& sp) const {
        std::string ref = String(v, sp);
        Require(!ref.empty(), v, sp, "empty object reference");
        // Ids are looked up in the space of the file that wrote the reference, so a scene cannot
        // reach an id declared inside a prefab.
        if (ref[0] == '#') {
            auto it = sp.ids.find(ref.substr(1));
            Require(it != sp.ids.end(), v, sp, "no object with id \"" + ref.substr(1) + "\"");
            return it->second;
        }
        // In a scene file root is null, so "." goes on and is treated as an ordinary object name.
        if (ref == "." && sp.root) return sp.root;
        bool absolute = ref[0] == '/';
        std::string path = absolute ? ref.substr(1) : ref;
        std::vector<GameObject*> level;
        // A relative path in a prefab starts among the root's children and leaves out the root's
        // name. In a scene file "A/B" and "/A/B" mean the same, because both start at the roots.
        if (absolute || !sp.root)
            level = scene_.roots;
        else
            level = sp.root->children();
        GameObject* found = nullptr;
        size_t start = 0;
        // Takes one path segment per pass. For "A/B" the first pass cuts "A", moves level to its
        // children and start to 2; the second finds no further slash, cuts "B" and stops. With
        // "A/" the last segment is empty and matches only an object whose name is empty.
        for (;;) {
            size_t slash = path.find('/', start);
            std::string part =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            found = nullptr;
            for (GameObject* o : level)
                if (o->name == part) {
                    // Siblings may share a name as long as no path goes through them. Scene::Find
                    // differs here: it takes the first root that matches, where this stops the
                    // load.
                    Require(!found, v, sp,
                            "object reference \"" + ref + "\" is ambiguous: two objects named \"" +
                                part + "\"");
                    found = o;
                }
            Require(found, v, sp, "no object \"" + ref + "\" in the scene");
            if (slash == std::string::npos) break;
            level = found->children();
            start = slash + 1;
        }
        return found;
    }

    // ---- control bindings ----

    void Bindings(const Json& j, std::vector<OpBinding>& list, Space& sp) {
        // The outer shape is checked at once, but the entries wait in the queue because they name
        // objects and behaviours that may come later in the file.
        Require(j.IsArray(), j, sp, "bindings must be an array of \"Class.Operation\"");
        bindings_.push_back({&list, &j, &sp});
    }

    // Fills one control's list from its JSON entries. An entry is a "Class.Operation" string, an
    // object with "call" and optional "on" and "args", or an object that shows or hides one scene
    // object.
    void BindOps(const PendingBinding& p) {
        const Space& sp = *p.space;
        for (auto& item : p.value->items) {
            const Json* callJ = &item;
            const Json* on = nullptr;
            const Json* args = nullptr;
            if (item.IsObject() && (item.Get("show") || item.Get("hide"))) {
                CheckKeys(item, sp, {"show", "hide"});
                // After the key check a single member can only be "show" or "hide", which makes
                // members[0] below the right value and rules out an entry that asks for both.
                Require(item.members.size() == 1, item, sp, "a binding shows or hides one object");
                OpBinding b;
                b.show = item.Get("show") != nullptr;
                b.object = Resolve(item.members[0].second, sp);
                p.list->push_back(b);
                continue;
            }
            if (item.IsObject()) {
                CheckKeys(item, sp, {"call", "on", "args"});
                callJ = item.Get("call");
                Require(callJ, item, sp, "a binding needs \"call\": \"Class.Operation\"");
                on = item.Get("on");
                args = item.Get("args");
            }
            std::string call = String(*callJ, sp);
            // Splits at the last dot, so a class name may contain dots itself: "A.B.Run" gives
            // class "A.B" and operation "Run". ".Run" is refused because its class part is empty.
            size_t dot = call.rfind('.');
            Require(dot != std::string::npos && dot > 0, *callJ, sp,
                    "expected \"Class.Operation\", found \"" + call + "\"");
            std::string cls = call.substr(0, dot), opName = call.substr(dot + 1);
            const ClassInfoBase* info = Registry::Find(cls);
            Require(info, *callJ, sp, "unknown behaviour class \"" + cls + "\"");
            const OpInfo* op = info->FindOp(opName);
            Require(op, *callJ, sp, cls + " has no operation \"" + opName + "\"");
            OpBinding b;
            b.op = op;
            // "on" pins the search to one object and does not fall back to others; without it the
            // nearest behaviour of that class is taken.
            b.target = on ? FindBehaviourOn(*Resolve(*on, sp), cls) : FindBehaviour(cls, sp);
            Require(b.target, *callJ, sp,
                    on ? "object \"" + on->string + "\" has no " + cls
                       : "no " + cls + " in the scene for \"" + call + "\"");
            if (args) {
                Require(args->IsArray(), *args, sp, "\"args\" must be an array");
                // Strings stay strings and whole numbers become Int. The rest goes through Number,
                // which refuses true, false, null and nested values with an error.
                for (auto& a : args->items) {
                    if (a.IsString())
                        b.args.push_back(Value::String(a.string));
                    else if (a.IsNumber() && a.integral)
                        b.args.push_back(Value::Int(Int(a, sp)));
                    else
                        b.args.push_back(Value::Float(Number(a, sp)));
                }
            }
            // Has to come before the loop below, which indexes op->params by argument. It also
            // covers a missing "args": the count is then 0, so the loop does not run and args is
            // not dereferenced.
            Require(b.args.size() == op->params.size(), args ? *args : *callJ, sp,
                    call + " takes " + std::to_string(op->params.size()) + " argument(s)");
            // Only string against number is compared, so a whole number is accepted for a Float
            // parameter: for it both sides of the comparison are false.
            for (size_t i = 0; i < b.args.size(); ++i)
                Require(
                    (op->params[i] == Value::Type::String) ==
                        (b.args[i].type == Value::Type::String),
                    args->items[i], sp,
                    "argument " + std::to_string(i + 1) + " of " + call + " has the wrong type");
            p.list->push_back(b);
        }
    }

    // Compares the exact class name, so naming a base class does not find a derived one. Returns
    // null when nothing fits, and the caller words the error.
    static Behaviour* FindBehaviourOn(GameObject& o, const std::string& cls) {
        for (Behaviour* b : o.GetComponents<Behaviour>())
            if (b->classInfo() && b->classInfo()->name == cls) return b;
        return nullptr;
    }

    // Nearest first: inside the file's own root (a prefab's controls drive that prefab), then
    // anywhere in the scene, in scene order.
    Behaviour* FindBehaviour(const std::string& cls, const Space& sp) const {
        // Suppose a prefab holds a button and the behaviour it drives, and is placed twice.
        // Searching inside the root first ties each button to its own copy; the scene-wide search
        // alone would tie both to the first copy.
        if (sp.root) {
            std::vector<Behaviour*> inside;
            sp.root->GetComponentsInChildren(inside);
            for (Behaviour* b : inside)
                if (b->classInfo() && b->classInfo()->name == cls) return b;
        }
        for (Behaviour* b : scene_.behaviours)
            if (b->classInfo() && b->classInfo()->name == cls) return b;
        return nullptr;
    }

    // ---- engine component makers ----

    static std::unique_ptr<engine::Component> MakeRenderer(SceneBuilderImpl& s, const Json& c,
                                                           GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "mesh", "material", "materials", "castShadows"});
        auto r = std::make_unique<MeshRenderer>();
        const Json* m = c.Get("mesh");
        s.Require(m, c, sp, "a MeshRenderer needs a \"mesh\" recipe");
        r->mesh = s.MeshRecipe(*m, sp);
        // The scene and the renderer share ownership of the mesh, so it stays alive for as long as
        // either holds it.
        s.scene_.meshes.push_back(r->mesh);
        // "material" and "materials" may both be given, and the single one goes first: "a" with
        // ["b", "c"] yields a, b, c.
        if (auto* mat = c.Get("material")) r->materials.push_back(s.MaterialRef(*mat, sp));
        if (auto* mats = c.Get("materials")) {
            s.Require(mats->IsArray(), *mats, sp, "\"materials\" must be an array of names");
            for (auto& x : mats->items) r->materials.push_back(s.MaterialRef(x, sp));
        }
        if (auto* cs = c.Get("castShadows")) r->castShadows = s.Bool(*cs, sp);
        return r;
    }

    // Reads the shape, then checks the keys against that shape's own list, so a "radius" on a box
    // is an error and not ignored. Dimensions left out take the defaults written at the calls.
    std::shared_ptr<Mesh> MeshRecipe(const Json& m, const Space& sp) {
        Require(m.IsObject(), m, sp, "a mesh recipe must be an object with a \"shape\"");
        const Json* shape = m.Get("shape");
        Require(shape, m, sp, "a mesh recipe needs a \"shape\"");
        std::string kind = String(*shape, sp);
        // Reads a dimension that must be above 0 and below 100000. When the key is absent there is
        // no value to blame, so an error would point at the recipe.
        auto num = [&](const char* k, float def) {
            const Json* v = m.Get(k);
            float f = v ? Number(*v, sp) : def;
            Require(f > 0 && f < 1e5f, v ? *v : m, sp,
                    std::string("\"") + k + "\" must be positive and sane");
            return f;
        };
        auto segs = [&](int def) {
            const Json* v = m.Get("segments");
            int n = v ? Int(*v, sp) : def;
            // A ring needs at least three segments to enclose an area, and the upper bound keeps
            // one recipe from producing a huge mesh.
            Require(n >= 3 && n <= 256, v ? *v : m, sp, "\"segments\" must be between 3 and 256");
            return n;
        };
        if (kind == "box") {
            CheckKeys(m, sp, {"shape", "size"});
            Vec3 size = m.Get("size") ? V3(*m.Get("size"), sp) : Vec3{1, 1, 1};
            return MeshRecipes::Box(size);
        }
        if (kind == "plane") {
            CheckKeys(m, sp, {"shape", "width", "depth"});
            return MeshRecipes::Plane(num("width", 10), num("depth", 10));
        }
        if (kind == "cylinder") {
            CheckKeys(m, sp, {"shape", "radius", "height", "segments"});
            return MeshRecipes::Cylinder(num("radius", 0.5f), num("height", 1), segs(16));
        }
        if (kind == "sphere") {
            CheckKeys(m, sp, {"shape", "radius", "segments"});
            return MeshRecipes::Sphere(num("radius", 0.5f), segs(16));
        }
        if (kind == "strip") {
            CheckKeys(m, sp, {"shape", "points", "width"});
            const Json* pts = m.Get("points");
            // A strip runs between consecutive points, so a single point would have no length.
            Require(pts && pts->IsArray() && pts->items.size() >= 2, pts ? *pts : m, sp,
                    "a strip needs at least two \"points\"");
            std::vector<Vec3> p;
            for (auto& x : pts->items) p.push_back(V3(x, sp));
            return MeshRecipes::Strip(p, num("width", 7));
        }
        Fail(*shape, sp,
             "unknown mesh shape \"" + kind + "\" (box, plane, cylinder, sphere, strip)");
    }

    // Keys that are left out keep the defaults of Light, including its type. An unknown kind fails
    // instead of falling back to one of them.
    static std::unique_ptr<engine::Component> MakeLight(SceneBuilderImpl& s, const Json& c,
                                                        GameObject&, Space& sp) {
        s.CheckKeys(
            c, sp,
            {"type", "enabled", "kind", "color", "intensity", "range", "spotAngle", "shadows"});
        auto l = std::make_unique<Light>();
        if (auto* k = c.Get("kind")) {
            std::string kind = s.String(*k, sp);
            if (kind == "directional")
                l->type = Light::Type::Directional;
            else if (kind == "point")
                l->type = Light::Type::Point;
            else if (kind == "spot")
                l->type = Light::Type::Spot;
            else
                s.Fail(*k, sp, "light kind must be directional, point or spot");
        }
        if (auto* v = c.Get("color")) l->color = s.Col(*v, sp);
        if (auto* v = c.Get("intensity")) l->intensity = s.Number(*v, sp);
        if (auto* v = c.Get("range")) l->range = s.Number(*v, sp);
        if (auto* v = c.Get("spotAngle")) l->spotAngle = s.Number(*v, sp);
        if (auto* v = c.Get("shadows")) l->shadows = s.Bool(*v, sp);
        return l;
    }

    static std::unique_ptr<engine::Component> MakeCamera(SceneBuilderImpl& s, const Json& c,
                                                         GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "fov", "near", "far", "depth", "background", "rect"});
        auto cam = std::make_unique<Camera>();
        if (auto* v = c.Get("fov")) cam->fieldOfView = s.Number(*v, sp);
        if (auto* v = c.Get("near")) cam->nearClip = s.Number(*v, sp);
        if (auto* v = c.Get("far")) cam->farClip = s.Number(*v, sp);
        if (auto* v = c.Get("depth")) cam->depth = s.Int(*v, sp);
        if (auto* v = c.Get("background")) cam->background = s.Col(*v, sp);
        if (auto* v = c.Get("rect")) {
            auto r = s.Numbers(*v, sp, 4, "a screen rect [x, y, w, h] in fractions of the screen");
            // Lets rounded fractions through: x 0.66667 with width 0.33334 adds up to 1.00001 and
            // is accepted, while 0.7 with 0.4 is not.
            constexpr float slack = 1e-4f;
            s.Require(r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= 1 + slack &&
                          r[1] + r[3] <= 1 + slack,
                      *v, sp,
                      "camera rect must lie on the screen: 0 <= x, y and x + w, y + h <= 1");
            cam->rect = {r[0], r[1], r[2], r[3]};
        }
        // Tests the finished camera and not the single keys, so a "far" given alone must still lie
        // beyond the default near plane. The error points at the component, since no single key
        // need be at fault.
        s.Require(cam->fieldOfView > 1 && cam->fieldOfView < 179 && cam->nearClip > 0 &&
                      cam->farClip > cam->nearClip,
                  c, sp, "camera needs 1 < fov < 179 and 0 < near < far");
        return cam;
    }

    static std::unique_ptr<engine::Component> MakeAudio(SceneBuilderImpl& s, const Json& c,
                                                        GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "clip", "volume", "pitch", "loop", "playOnAwake"});
        auto a = std::make_unique<AudioSource>();
        // Decodes the sound during the load if no earlier scene has done so, so a broken file is
        // reported here and not at first playback. A source without a clip is allowed.
        if (auto* v = c.Get("clip")) a->clip = s.ClipAsset(*v, sp);
        if (auto* v = c.Get("volume")) a->volume = s.Number(*v, sp);
        if (auto* v = c.Get("pitch")) a->pitch = s.Number(*v, sp);
        if (auto* v = c.Get("loop")) a->loop = s.Bool(*v, sp);
        if (auto* v = c.Get("playOnAwake")) a->playOnAwake = s.Bool(*v, sp);
        return a;
    }

    static std::unique_ptr<engine::Component> MakeCanvas(SceneBuilderImpl& s, const Json& c,
                                                         GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "referenceSize", "sortingOrder"});
        auto cv = std::make_unique<Canvas>();
        if (auto* v = c.Get("referenceSize")) {
            Vec2 r = s.V2(*v, sp);
            // A side below 1 is refused, so both 0 and 0.5 fail.
            s.Require(r.x >= 1 && r.y >= 1, *v, sp, "reference size must be positive");
            cv->referenceWidth = r.x;
            cv->referenceHeight = r.y;
        }
        if (auto* v = c.Get("sortingOrder")) cv->sortingOrder = s.Int(*v, sp);
        return cv;
    }

    static std::unique_ptr<engine::Component> MakeText(SceneBuilderImpl& s, const Json& c,
                                                       GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "text", "fontSize", "color", "align"});
        auto t = std::make_unique<Text>();
        if (auto* v = c.Get("text")) t->text = s.String(*v, sp);
        if (auto* v = c.Get("fontSize")) t->fontSize = s.Number(*v, sp);
        if (auto* v = c.Get("color")) t->color = s.Col(*v, sp);
        // Without the key the alignment stays at the default of Text; a word outside the three is
        // an error.
        if (auto* v = c.Get("align")) {
            std::string a = s.String(*v, sp);
            if (a == "left")
                t->align = Text::Align::Left;
            else if (a == "center")
                t->align = Text::Align::Center;
            else if (a == "right")
                t->align = Text::Align::Right;
            else
                s.Fail(*v, sp, "align must be left, center or right");
        }
        return t;
    }

    static std::unique_ptr<engine::Component> MakeImage(SceneBuilderImpl& s, const Json& c,
                                                        GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "texture", "color", "fill", "rounded"});
        auto i = std::make_unique<Image>();
        if (auto* v = c.Get("texture")) i->texture = s.TextureAsset(*v, sp);
        if (auto* v = c.Get("color")) i->color = s.Col(*v, sp);
        if (auto* v = c.Get("fill")) i->fillAmount = s.Number(*v, sp);
        if (auto* v = c.Get("rounded")) i->rounded = s.Bool(*v, sp);
        return i;
    }

    // Checks that the entries are strings and keeps their order. The names themselves are not
    // compared with a list of known keys or buttons.
    static std::vector<std::string> Strings(SceneBuilderImpl& s, const Json& v, Space& sp) {
        s.Require(v.IsArray(), v, sp, "expected an array of names");
        std::vector<std::string> out;
        for (auto& i : v.items) out.push_back(s.String(i, sp));
        return out;
    }

    static std::unique_ptr<engine::Component> MakeButton(SceneBuilderImpl& s, const Json& c,
                                                         GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "onClick", "onDown", "onUp", "keys", "pad", "tooltip",
                     "interactable", "pressedColor"});
        auto b = std::make_unique<Button>();
        // These calls queue the addresses of the button's lists. The lists stay empty until
        // BindOps runs, after the whole scene has been read.
        if (auto* v = c.Get("onClick")) s.Bindings(*v, b->onClick, sp);
        if (auto* v = c.Get("onDown")) s.Bindings(*v, b->onDown, sp);
        if (auto* v = c.Get("onUp")) s.Bindings(*v, b->onUp, sp);
        if (auto* v = c.Get("keys")) b->keys = Strings(s, *v, sp);
        if (auto* v = c.Get("pad")) b->padButtons = Strings(s, *v, sp);
        if (auto* v = c.Get("tooltip")) b->tooltip = s.String(*v, sp);
        if (auto* v = c.Get("interactable")) b->interactable = s.Bool(*v, sp);
        if (auto* v = c.Get("pressedColor")) b->pressedColor = s.Col(*v, sp);
        return b;
    }

    static std::unique_ptr<engine::Component> MakeToggle(SceneBuilderImpl& s, const Json& c,
                                                         GameObject&, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "isOn", "onChange"});
        auto t = std::make_unique<Toggle>();
        // Sets the starting state directly. The onChange list is still empty at this point, so
        // loading a toggle that is on runs none of its bindings.
        if (auto* v = c.Get("isOn")) t->isOn = s.Bool(*v, sp);
        if (auto* v = c.Get("onChange")) s.Bindings(*v, t->onChange, sp);
        return t;
    }

    static std::unique_ptr<engine::Component> MakeBody(SceneBuilderImpl& s, const Json& c,
                                                       GameObject&, Space& sp) {
        s.CheckKeys(
            c, sp, {"type", "enabled", "mass", "kinematic", "drag", "angularDrag", "centerOfMass"});
        auto b = std::make_unique<RigidBody>();
        if (auto* v = c.Get("mass")) b->mass = s.Number(*v, sp);
        // Stands outside the test for the key, so the default mass has to satisfy it as well.
        s.Require(b->mass > 0 && b->mass < 1e6f, c, sp, "mass must be between 0 and 1000000 kg");
        if (auto* v = c.Get("kinematic")) b->isKinematic = s.Bool(*v, sp);
        if (auto* v = c.Get("drag")) b->drag = s.Number(*v, sp);
        if (auto* v = c.Get("angularDrag")) b->angularDrag = s.Number(*v, sp);
        if (auto* v = c.Get("centerOfMass")) {
            b->centerOfMassValue = s.V3(*v, sp);
            // The flag tells an explicit [0, 0, 0] apart from a centre of mass that was not given;
            // the vector alone could not.
            b->hasCenterOfMass = true;
        }
        return b;
    }

    static std::unique_ptr<engine::Component> MakeCollider(SceneBuilderImpl& s, const Json& c,
                                                           GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "shape", "center", "size", "radius", "height", "trigger"});
        auto col = std::make_unique<Collider>();
        if (auto* v = c.Get("shape")) {
            std::string k = s.String(*v, sp);
            if (k == "box")
                col->shape = Collider::Shape::Box;
            else if (k == "sphere")
                col->shape = Collider::Shape::Sphere;
            else if (k == "capsule")
                col->shape = Collider::Shape::Capsule;
            else if (k == "mesh")
                col->shape = Collider::Shape::Mesh;
            else
                s.Fail(*v, sp, "collider shape must be box, sphere, capsule or mesh");
        }
        if (auto* v = c.Get("center")) col->center = s.V3(*v, sp);
        if (auto* v = c.Get("size")) col->size = s.V3(*v, sp);
        if (auto* v = c.Get("radius")) col->radius = s.Number(*v, sp);
        if (auto* v = c.Get("height")) col->height = s.Number(*v, sp);
        if (auto* v = c.Get("trigger")) col->isTrigger = s.Bool(*v, sp);
        // The full set of sizes is checked whatever the shape, so a sphere with a "size" of [0, 1,
        // 1] is refused as well.
        s.Require(col->size.x > 0 && col->size.y > 0 && col->size.z > 0 && col->radius > 0 &&
                      col->height > 0 && col->size.x < 1e5f && col->size.y < 1e5f &&
                      col->size.z < 1e5f,
                  c, sp, "collider sizes must be positive and sane");
        return col;
    }

    static std::unique_ptr<engine::Component> MakeWheel(SceneBuilderImpl& s, const Json& c,
                                                        GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "radius", "mass", "suspensionDistance", "spring", "damper",
                     "grip"});
        auto w = std::make_unique<WheelCollider>();
        if (auto* v = c.Get("radius")) w->radius = s.Number(*v, sp);
        if (auto* v = c.Get("mass")) w->mass = s.Number(*v, sp);
        if (auto* v = c.Get("suspensionDistance")) w->suspensionDistance = s.Number(*v, sp);
        if (auto* v = c.Get("spring")) w->spring = s.Number(*v, sp);
        if (auto* v = c.Get("damper")) w->damper = s.Number(*v, sp);
        if (auto* v = c.Get("grip")) w->grip = s.Number(*v, sp);
        // Suspension distance and damper may be 0, while radius, mass, spring and grip must be
        // above it. Defaults are tested together with the given values.
        s.Require(w->radius > 0.01f && w->radius < 10 && w->mass > 0 &&
                      w->suspensionDistance >= 0 && w->spring > 0 && w->damper >= 0 && w->grip > 0,
                  c, sp, "wheel values must be positive (radius 0.01 to 10 m)");
        return w;
    }

    // ---- walking, on-screen sticks and follow cameras ----

    // A component's reference to another object's component, resolved once every object
    // exists (a stick may come later in the file than the walker that reads it).
    template <class T>
    void LateComponentRef(const Json& v, Space& sp, const char* key, T** out) {
        // The closure runs at the end of Build, so what it refers to must last until then: v lies
        // in a parsed document, sp in spaces_, out in a component on the heap, and key has to be a
        // string literal. A null value leaves the pointer at its default.
        componentRefs_.push_back([this, &v, &sp, key, out] {
            if (v.IsNull()) return;
            GameObject* o = Resolve(v, sp);
            *out = o->GetComponent<T>();
            Require(
                *out, v, sp,
                std::string("\"") + key + "\": object \"" + v.string + "\" has no " + T::kTypeName);
        });
    }
    // Like LateComponentRef, but satisfied by the object itself, whatever components it has.
    void LateObjectRef(const Json& v, Space& sp, GameObject** out) {
        componentRefs_.push_back([this, &v, &sp, out] {
            if (!v.IsNull()) *out = Resolve(v, sp);
        });
    }

    static std::unique_ptr<engine::Component> MakeJoystick(SceneBuilderImpl& s, const Json& c,
                                                           GameObject& o, Space& sp) {
        s.CheckKeys(c, sp, {"type", "enabled", "deadZone", "axisX", "axisY"});
        // Works because Object adds the rect before it makes the components.
        s.Require(o.GetComponent<RectTransform>(), c, sp,
                  "a Joystick needs a \"rect\" on its object (where the stick is drawn)");
        auto j = std::make_unique<Joystick>();
        if (auto* v = c.Get("deadZone")) j->deadZone = s.Number(*v, sp);
        s.Require(j->deadZone >= 0 && j->deadZone < 1, c, sp,
                  "a Joystick's deadZone must be from 0 up to (not including) 1");
        if (auto* v = c.Get("axisX")) j->axisX = s.String(*v, sp);
        if (auto* v = c.Get("axisY")) j->axisY = s.String(*v, sp);
        return j;
    }

    static std::unique_ptr<engine::Component> MakeWalker(SceneBuilderImpl& s, const Json& c,
                                                         GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "radius", "height", "speed", "runSpeed", "turnSpeed",
                     "mouseTurn", "stepHeight", "gravity", "moveStick", "lookStick"});
        auto w = std::make_unique<CharacterController>();
        // Pairs each number's key with the member it fills. A key added here must also be in the
        // list above, or CheckKeys refuses it before this table is used.
        const std::pair<const char*, float*> numbers[] = {
            {"radius", &w->radius},         {"height", &w->height},
            {"speed", &w->speed},           {"runSpeed", &w->runSpeed},
            {"turnSpeed", &w->turnSpeed},   {"mouseTurn", &w->mouseTurn},
            {"stepHeight", &w->stepHeight}, {"gravity", &w->gravity},
        };
        for (auto& [key, field] : numbers)
            if (auto* v = c.Get(key)) *field = s.Number(*v, sp);
        // A radius of 0.5 needs a height of at least 1. The check uses the finished values, so
        // giving only "radius" tests it against the default height.
        s.Require(
            w->radius > 0.01f && w->radius < 10 && w->height >= 2 * w->radius && w->height < 20, c,
            sp, "a CharacterController needs 0.01 < radius < 10 and 2 radius <= height < 20");
        s.Require(w->speed >= 0 && w->runSpeed >= 0 && w->turnSpeed >= 0 && w->mouseTurn >= 0 &&
                      w->gravity >= 0 && w->speed < 1000 && w->runSpeed < 1000,
                  c, sp, "a CharacterController's speeds, turn rates and gravity must be positive");
        s.Require(w->stepHeight >= 0 && w->stepHeight < w->height, c, sp,
                  "a CharacterController's stepHeight must be from 0 to below its height");
        // The stick may not exist yet, so the address of the member is passed on and filled in at
        // the end of Build.
        if (auto* v = c.Get("moveStick")) s.LateComponentRef(*v, sp, "moveStick", &w->moveStick);
        if (auto* v = c.Get("lookStick")) s.LateComponentRef(*v, sp, "lookStick", &w->lookStick);
        return w;
    }

    static std::unique_ptr<engine::Component> MakeRig(SceneBuilderImpl& s, const Json& c,
                                                      GameObject&, Space& sp) {
        s.CheckKeys(c, sp,
                    {"type", "enabled", "body", "follow", "lookAt", "cameraDistance", "height",
                     "damping", "minDistance"});
        auto r = std::make_unique<FollowRig>();
        if (auto* v = c.Get("body")) {
            std::string b = s.String(*v, sp);
            if (b == "framing")
                r->body = FollowRig::Body::Framing;
            else if (b == "fixed")
                r->body = FollowRig::Body::Fixed;
            else
                s.Fail(*v, sp, "a FollowRig's body must be framing or fixed");
        }
        const Json* follow = c.Get("follow");
        // The key must be present, but the object it names is looked up later, so a wrong path is
        // reported only after the rest of the scene has been read.
        s.Require(follow, c, sp, "a FollowRig needs \"follow\": the path of its target");
        s.LateObjectRef(*follow, sp, &r->follow);
        if (auto* v = c.Get("lookAt")) s.LateObjectRef(*v, sp, &r->lookAt);
        if (auto* v = c.Get("cameraDistance")) r->cameraDistance = s.Number(*v, sp);
        if (auto* v = c.Get("height")) r->height = s.Number(*v, sp);
        if (auto* v = c.Get("damping")) r->damping = s.Number(*v, sp);
        if (auto* v = c.Get("minDistance")) r->minDistance = s.Number(*v, sp);
        // Height is tested by magnitude because it may be negative: -5 passes. The distances and
        // the damping must not fall below 0.
        s.Require(
            r->cameraDistance >= 0 && r->cameraDistance < 1e4f && r->damping >= 0 &&
                r->damping < 100 && r->minDistance >= 0 && r->minDistance < 1e4f &&
                std::fabs(r->height) < 1e4f,
            c, sp,
            "a FollowRig's cameraDistance, minDistance and damping must be 0 or more and sane");
        return r;
    }

    const Engine& engine_;
    Scene& scene_;
    // Late references from makers, run in the order they were queued. They are closures because
    // the type of the target component differs from one to the next.
    std::vector<std::function<void()>> componentRefs_;
    std::vector<std::unique_ptr<Space>> spaces_;
    std::vector<PendingField> fields_;
    std::vector<PendingBinding> bindings_;
    // Parsed prefabs by full path. The map owns them until the builder is destroyed, after the
    // queues have been worked through.
    std::map<std::string, std::unique_ptr<Json>> prefabDocs_;
};

}  // namespace

// Behaviour keeps its class private to the engine; the builder is its one other writer.
class SceneBuilder {
public:
    // This class stays outside the unnamed namespace because types in there are local to this
    // file, and the header of Behaviour could not name one to grant it access.
    static void SetClass(Behaviour& b, const ClassInfoBase* info) { b.classInfo_ = info; }
};

// Defined down here because SceneBuilder has to be complete before it can be called.
void SceneBuilderImpl::SetClass(Behaviour& b, const ClassInfoBase* info) {
    SceneBuilder::SetClass(b, info);
}

namespace SceneLoader {

// Builds a scene from text already in memory. The name is not opened: it serves as the file in
// error messages and is stored in the scene. The scene's buildIndex is left at -1.
std::unique_ptr<Scene> LoadText(const std::string& text, const std::string& name,
                                const Engine& engine) {
    Json doc;
    try {
        doc = Json::Parse(text);
    } catch (const JsonError& e) {
        throw SceneError(name, e.line, e.column, e.what());
    }
    // If Build throws, the unique_ptr destroys the partly built scene, so the caller receives a
    // complete scene or an exception.
    auto scene = std::make_unique<Scene>();
    scene->file = name;
    // The builder is a temporary and is gone after this statement, with its spaces and prefab
    // documents. The scene must not keep pointers into them; doc lives longer, until the function
    // returns.
    SceneBuilderImpl(engine, *scene).Build(doc, name);
    return scene;
}

// The path doubles as the name, so errors and scene->file show it just as the caller wrote it.
std::unique_ptr<Scene> Load(const std::string& path, const Engine& engine) {
    return LoadText(ReadFile(path), path, engine);
}

}  // namespace SceneLoader
}  // namespace engine

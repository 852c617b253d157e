// Scene objects: a name, a tag, an own active flag, a local transform and components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Scene;

class Component {
public:
    virtual ~Component() = default;
    virtual const char* TypeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    GameObject* owner() const { return owner_; }
    bool enabled = true;
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

enum class Space { Self, World };

class GameObject {
public:
    explicit GameObject(std::string name = "") : name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Active state: the own flag, and the flag combined with every parent's.
    bool activeSelf() const { return active_; }
    void SetActive(bool on);
    bool activeInHierarchy() const;

    // Hierarchy. Parents are set while a scene is built; behaviours do not re-parent.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent);
    // Child by name path ("A/B"), or null.
    GameObject* Find(const std::string& path) const;
    // Slash-separated names from the scene root.
    std::string Path() const;
    Scene* scene() const { return scene_; }
    void SetScene(Scene* s) { scene_ = s; }

    // Local transform.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vec3& degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);

    // World transform.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;
    Mat4 LocalToWorld() const;
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const {
        return LocalToWorld().Inverse().MultiplyPoint(world);
    }
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return rotation().Inverse() * world; }
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void Translate(const Vec3& delta, Space space = Space::Self);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3::Up());
    void LookAt(const GameObject& target) { LookAt(target.position()); }

    // Components, in the order they were added.
    Component* AddComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (T* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* ch : children_) ch->GetComponentsInChildren(out);
    }

    // Bumped whenever this object's local transform changes (renderers, physics sync).
    unsigned transformVersion() const { return transformVersion_; }

private:
    void Touched() { ++transformVersion_; }

    bool active_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Scene* scene_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    unsigned transformVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    // Cache of activeInHierarchy, valid while the global activation epoch is unchanged.
    mutable unsigned activeEpoch_ = 0;
    mutable bool activeCached_ = true;
};

}  // namespace engine

/*
 * Keeps objects in a tree, stores their transforms relative to the parent, and works out world
 * values on request by walking up the parents. World setters convert into the parent's space and
 * end in the local setters, which raise the object's version. Active state is cached per object
 * and checked against one global epoch, which moves on when a flag or a parent changes.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {
namespace {
// Any SetActive anywhere invalidates every cached activeInHierarchy.
unsigned gActivationEpoch = 1;
}  // namespace

bool Component::isActiveAndEnabled() const {
    // A component not yet added to an object has no owner and counts as inactive.
    return enabled && owner_ && owner_->activeInHierarchy();
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    ++gActivationEpoch;
}

bool GameObject::activeInHierarchy() const {
    // The epoch starts at 1 and an object's copy at 0, so the first query always computes. The
    // recursion refreshes the parents' caches on the way.
    if (activeEpoch_ != gActivationEpoch) {
        activeCached_ = active_ && (!parent_ || parent_->activeInHierarchy());
        activeEpoch_ = gActivationEpoch;
    }
    return activeCached_;
}

// The local transform is kept, so the object moves in the world with its new parent. Null makes it
// a root.
void GameObject::SetParent(GameObject* parent) {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++gActivationEpoch;
    Touched();
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        // For "A/B" the first round finds child "A" and sets start to 2; the second finds no
        // slash, looks for "B" under it and stops. Among children of the same name the first wins.
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (GameObject* ch : cur->children_)
            if (ch->name == part) {
                next = ch;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void GameObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Touched();
}

void GameObject::SetLocalRotation(const Quat& q) {
    localRotation_ = q.Normalized();
    localEuler_ = localRotation_.ToEuler();
    Touched();
}

void GameObject::SetLocalEulerAngles(const Vec3& degrees) {
    // Keep the angles as given, so a behaviour reads back what it wrote.
    localEuler_ = degrees;
    localRotation_ = Quat::Euler(degrees);
    Touched();
}

void GameObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Touched();
}

Mat4 GameObject::LocalToWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix stands on the right, so it applies to a point first and the parents' after
    // it.
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->LocalToWorld().MultiplyPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat GameObject::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void GameObject::SetRotation(const Quat& q) {
    // Solves parent * local = q for local.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vec3 GameObject::eulerAngles() const {
    // A root returns its stored angles, which may be exactly those set; a child's are derived from
    // the combined rotation.
    return parent_ ? rotation().ToEuler() : localEuler_;
}

void GameObject::SetEulerAngles(const Vec3& degrees) {
    if (!parent_)
        SetLocalEulerAngles(degrees);
    else
        SetRotation(Quat::Euler(degrees));
}

Vec3 GameObject::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void GameObject::Rotate(const Vec3& e, Space space) {
    Quat q = Quat::Euler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void GameObject::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat q = Quat::AxisAngle(axis, degrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void GameObject::Translate(const Vec3& d, Space space) {
    // Self uses the rotation but no scale, so a scaled parent does not change the distance moved.
    SetPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void GameObject::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 dir = target - position();
    // A target this close gives no usable direction, so the rotation stays.
    if (dir.Length() < 1e-6f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    // The object owns the component; the pointer stays valid as the vector grows, because only the
    // unique_ptr moves.
    return components_.back().get();
}

}  // namespace engine

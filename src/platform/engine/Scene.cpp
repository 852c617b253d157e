/*
 * Searches and extends a loaded scene. The scene owns its objects, materials and runtime textures
 * through unique_ptr, and these methods hand out raw pointers that are valid no longer than the
 * scene.
 */
#include "platform/engine/Scene.h"

namespace engine {

GameObject* Scene::Find(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    // The first root with a matching name decides the result: "A/B" is not retried under a second
    // root "A".
    for (GameObject* r : roots)
        if (r->name == first)
            return first.size() == path.size() ? r : r->Find(path.substr(first.size() + 1));
    return nullptr;
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(name));
    GameObject* o = objects.back().get();
    o->SetScene(this);
    if (parent)
        o->SetParent(parent);
    else
        roots.push_back(o);
    return o;
}

Material* Scene::FindMaterial(const std::string& n) const {
    auto it = materials.find(n);
    return it == materials.end() ? nullptr : it->second.get();
}

Texture* Scene::AddTexture(std::unique_ptr<Texture> t) {
    runtimeTextures_.push_back(std::move(t));
    return runtimeTextures_.back().get();
}

}  // namespace engine

// A loaded scene: its objects in scene order, its behaviours, its assets and environment.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Render.h"

namespace engine {

class FollowRig;

class Scene {
public:
    int buildIndex = -1;
    std::string file;
    std::string name;

    std::vector<std::unique_ptr<GameObject>> objects;  // depth first, in file order
    std::vector<GameObject*> roots;
    std::vector<Behaviour*> behaviours;  // scene order
    std::vector<AudioSource*> audioSources;
    std::vector<FollowRig*> followRigs;  // scene order; stepped after the frame's LateUpdate

    std::map<std::string, std::unique_ptr<Material>> materials;
    std::map<std::string, std::unique_ptr<Texture>> textures;  // by asset name or address
    std::map<std::string, std::shared_ptr<AudioClip>> clips;   // by asset name
    std::vector<std::shared_ptr<Mesh>> meshes;
    Environment environment;

    // A new object of this scene, last in scene order: a child of `parent`, or a root.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);

    // "A/B/C" from the roots.
    GameObject* Find(const std::string& path) const;
    Material* FindMaterial(const std::string& name) const;
    // Textures loaded while playing (liveries from files) join the scene and go with it.
    Texture* AddTexture(std::unique_ptr<Texture> t);

    template <class T>
    std::vector<T*> Components() const {
        std::vector<T*> out;
        for (auto& o : objects)
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

private:
    std::vector<std::unique_ptr<Texture>> runtimeTextures_;
};

}  // namespace engine

// What every behaviour of the game uses from the engine layer.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Render.h"
#include "platform/services/Platform.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"

namespace game {

using engine::AudioClip;
using engine::AudioSource;
using engine::Behaviour;
using engine::ClassInfo;
using engine::GameObject;
using engine::Material;
using engine::Ref;
using engine::Shared;
using engine::Texture;
using engine::Vec3;

using ObjectRef = Ref<GameObject>;
using AudioRef = Ref<AudioSource>;
using MaterialRef = Ref<Material>;
using TextureRef = Ref<Texture>;
using TextRef = Ref<engine::Text>;
using LightRef = Ref<engine::Light>;
using CanvasRef = Ref<engine::Canvas>;
using RendererRef = Ref<engine::MeshRenderer>;
using BodyRef = Ref<engine::RigidBody>;
using WheelRef = Ref<engine::WheelCollider>;

// The store the game keeps its choices in.
inline engine::Store& Prefs() {
    return engine::TheStore();
}

// True unless the platform says the network cannot be reached.
inline bool NetworkReachable() {
    return engine::Network::Reach() != engine::Network::Reachability::NotReachable;
}

}  // namespace game

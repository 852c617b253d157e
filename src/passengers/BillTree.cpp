#include "passengers/BillTree.h"

namespace game {

void BillTree::Describe(ClassInfo<BillTree>& c) {
    c.Field("Cam1", &BillTree::Cam1)
        .Field("Cam2", &BillTree::Cam2)
        .Field("_camera", &BillTree::_camera)
        .Field("_cameraTwo", &BillTree::_cameraTwo);
}

// After every per-frame update, so that it follows where the cameras moved to in this frame.
void BillTree::LateUpdate() {
    const ObjectRef& camera = Cam1->activeSelf() ? _camera : _cameraTwo;
    GameObject& self = *owner();
    self.LookAt(self.position() + camera->forward());
}

}  // namespace game

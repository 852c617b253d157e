/*
 * Start records where the camera stands relative to the two objects, and Update rebuilds its
 * position from those offsets, so the placement in the scene defines the framing.
 */
#include "driving/NewCameraFollow.h"

namespace game {

void NewCameraFollow::Describe(ClassInfo<NewCameraFollow>& c) {
    c.Field("Player", &NewCameraFollow::Player)
        .Field("PlayerTwo", &NewCameraFollow::PlayerTwo)
        .Field("offset", &NewCameraFollow::offset)
        .Field("offsett", &NewCameraFollow::offsett)
        .Field("newtrans", &NewCameraFollow::newtrans)
        .Field("looktarget", &NewCameraFollow::looktarget);
}

void NewCameraFollow::Start() {
    Vec3 own = gameObject().position();
    offsett = own - PlayerTwo->position();
    offset = own - Player->position();
    newtrans = own;
}

void NewCameraFollow::Update() {
    // With the camera placed at z -10 and Player at z 0, offset.z is -10; when Player reaches 5,
    // the camera goes to -5.
    newtrans.z = Player->position().z + offset.z;
    gameObject().SetPosition(newtrans);
    // Taken now, used when the camera moves next frame.
    Vec3 side = PlayerTwo->position();
    newtrans.x = side.x + offsett.x;
    newtrans.y = side.y + offsett.y;
    gameObject().LookAt(*looktarget);
}

}  // namespace game

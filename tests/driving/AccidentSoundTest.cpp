// The crash sound plays each time a collision of the body begins.
#include "DriveScene.h"
#include "driving/AccidentSound.h"

namespace {

using namespace drivetest;

class AccidentSoundTest : public DriveScene {};

TEST_F(AccidentSoundTest, EachCollisionPlaysTheSoundOnce) {
    Load(R"({"objects": [{"name": "Car", "components": [
        {"type": "RigidBody"}, {"type": "AccidentSound", "fields": {"AC": "/Crash"}}]},
      {"name": "Crash", "components": [{"type": "AudioSource"}]}]})");
    auto* crash = Sound("Crash");
    unsigned plays = crash->playCount();
    engine::Collision hit;  // no contact point needed for the sound
    Engine::Get().DeliverCollision(*Find("Car"), hit);
    EXPECT_EQ(crash->playCount(), plays + 1);
    Engine::Get().DeliverCollision(*Find("Car"), hit);
    EXPECT_EQ(crash->playCount(), plays + 2);
    Frame();
    EXPECT_EQ(crash->playCount(), plays + 2);
}

}  // namespace

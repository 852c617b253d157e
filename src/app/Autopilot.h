// The autopilot: plays a whole trip by itself, the way a player would. It clicks through the
// menu (Play, the vehicle, origin, destination, Drive), then in every region scene starts the
// engine with its key, holds the accelerator and the brake and steers with the steering axis,
// following the lane of the route piece the region shows, into the transfer at the edge and
// on through the next region, until the passengers have alighted at the destination; there it
// presses the completion panel's button. It looks at the game before each frame and works the
// controls; the game itself runs as always.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class RigidBody;
class WheelCollider;
class Button;
}  // namespace engine

namespace app {

struct AutoplayTrip {
    int from = 0, to = 0;  // town numbers
    int vehicle = 1;       // the carousel's code: 1 bus, 2 truck, 3 tuk, 4 second bus, 5 van
};

// Reads "FROM TO" town names (either spelling of Nuwara Eliya) and the vehicle's name (bus,
// truck, tuk, bus2, van). False with `why` set when one is unknown or the towns are the same.
bool ParseAutoplay(const std::string& from, const std::string& to, const std::string& vehicle,
                   AutoplayTrip& trip, std::string& why);

class Autopilot {
public:
    Autopilot(const AutoplayTrip& trip, std::ostream& out);

    // Called before each frame. False once the trip is over, either way.
    bool BeforeFrame();
    bool finished() const { return done_; }
    // Seconds to dwell on the completion panel and then on the menu, for a watcher.
    void SetLinger(double seconds) { linger_ = seconds; }
    int exitCode() const { return code_; }
    // The last line: "completed ..." or "failed ...".
    const std::string& result() const { return result_; }

private:
    enum class Phase { Menu, Loading, Region, Arrived, Done };

    void Menu();
    void EnterRegion();
    void Drive();
    void Fail(const std::string& why);
    void Finish();

    // Controls, as a player works them: a key of the keyboard and the steering axis.
    void Key(const std::string& name, bool down);
    void ReleaseAll();
    bool Click(const std::string& classDotOp);
    bool Usable(const std::string& classDotOp);
    bool KeyUsable(const std::string& key, const char* nameHas = nullptr);
    const std::vector<std::pair<engine::GameObject*, engine::Button*>>& Buttons();

    // The route piece's lane, as points along its middle.
    bool FindLane();
    void FindVehicle();
    float SteerAngle() const;
    float TargetSpeed(float speedMs) const;

    AutoplayTrip trip_;
    std::ostream& out_;
    Phase phase_ = Phase::Menu;
    bool done_ = false;
    int code_ = 0;
    std::string result_;

    // Time.
    double startGame_ = -1;
    std::chrono::steady_clock::time_point startWall_;
    double phaseSince_ = 0, regionSince_ = 0;
    int menuStep_ = 0, arrowClicks_ = 0;
    double nextMenuAt_ = 0;
    long long seenLoads_ = -1;
    float scoreBefore_ = 0;
    bool panelPressed_ = false;

    // The region being driven.
    std::string region_;
    std::vector<engine::Vec3> lane_;
    size_t along_ = 0;  // index of the lane segment the vehicle is on
    engine::GameObject* vehicle_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    std::vector<engine::WheelCollider*> wheels_;
    float wheelbase_ = 5;
    engine::GameObject* endPoint_ = nullptr;
    bool boarding_ = false;
    double engineTriedAt_ = -100;
    int engineTries_ = 0;
    bool drove_ = false;  // the controls were there in this region
    double slowSince_ = -1, offSince_ = -1;
    float steerPerAxis_ = 30;  // degrees of wheel steer for a full axis, learned on the way
    float axis_ = 0;
    std::vector<std::string> held_;
    std::vector<std::pair<engine::GameObject*, engine::Button*>> buttons_;
    long long buttonsOf_ = -1;  // the scene load the list was gathered for
    double linger_ = 0, doneAt_ = 0;
    bool trace_ = false;  // a line a second on how it drives, for tuning
    double lastTrace_ = -10;
};

// Headless: runs the trip in fixed frames as fast as the machine goes. Returns the exit code.
int RunAutoplay(const AutoplayTrip& trip, std::ostream& out);

}  // namespace app

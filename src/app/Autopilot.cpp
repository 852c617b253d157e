#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "game/CarSelectState.h"
#include "game/RouteNetwork.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Render.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "routes/CarAdd.h"

namespace app {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
namespace net = game::RouteNetwork;

// The trip chooser's buttons spell some towns their own way.
const char* const kChooserNames[] = {"Jaffna",     "Kilinochchi", "Mullativu",    "Vavunia",
                                     "Mannar",     "Trincomalee", "Anuradhapura", "Polonnaruwa",
                                     "Batticaloa", "Matale",      "Kandy",        "Kurunegala",
                                     "Puttalama",  "NuwaraEliya"};

struct VehicleInfo {
    const char* name;   // on the command line
    const char* title;  // in messages
    float topKmh;       // what the autopilot asks of it on the open road
    float lateralG;     // how hard it may corner, m/s2
};
const VehicleInfo kVehicles[] = {
    {"bus", "the bus", 62, 1.3f}, {"truck", "the truck", 60, 1.3f},
    {"tuk", "the tuk", 45, 1.8f}, {"bus2", "the second bus", 62, 1.3f},
    {"van", "the van", 70, 2.0f},
};

// Seconds of game time.
constexpr double kMenuStep = 0.35;      // between two menu clicks, so a watcher can follow
constexpr double kBoardingOver = 20.6;  // boarding runs from 5 s to 20 s after a scene starts
constexpr double kEngineRetry = 4;      // before the key is tried again
constexpr double kEngineGiveUp = 15;    // after the key, the controls must be there
constexpr double kStuckAfter = 12;      // accelerating and not moving
constexpr double kOffRoadAfter = 3;     // this long too far from the lane
constexpr float kOffRoad = 12;          // metres from the lane
constexpr double kRegionTimeout = 300;  // a region takes about a minute
constexpr double kPanelTimeout = 25;    // alighting takes 15 s
constexpr float kBrakeDecel = 1.4f;     // m/s2 the autopilot plans to brake with

float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string TownLabel(int town) {
    return net::TownName(town);
}

int TownOfScene(int index) {
    for (int t = 1; t <= net::kTowns; ++t)
        if (net::RegionScene(t) == index) return t;
    return 0;
}

}  // namespace

bool ParseAutoplay(const std::string& from, const std::string& to, const std::string& vehicle,
                   AutoplayTrip& trip, std::string& why) {
    trip.from = net::TownByName(from);
    trip.to = net::TownByName(to);
    if (!trip.from || !trip.to) {
        why = "unknown town \"" + (trip.from ? to : from) +
              "\" (the towns are Jaffna, Kilinochchi, Mullativu, Vavuniya, Mannar, Trincomalee, "
              "Anuradhapura, Polonnaruwa, Batticaloa, Matale, Kandy, Kurunegala, Puttalama, "
              "NuwaraEliya)";
        return false;
    }
    if (trip.from == trip.to) {
        why = "the trip must go from one town to another";
        return false;
    }
    trip.vehicle = 0;
    for (int i = 0; i < 5; ++i)
        if (vehicle == kVehicles[i].name) trip.vehicle = i + 1;
    if (!trip.vehicle) {
        why = "unknown vehicle \"" + vehicle + "\" (bus, truck, tuk, bus2 or van)";
        return false;
    }
    return true;
}

Autopilot::Autopilot(const AutoplayTrip& trip, std::ostream& out)
    : trip_(trip), out_(out), trace_(std::getenv("INTERCITY_AUTOPLAY_TRACE") != nullptr) {}

bool Autopilot::BeforeFrame() {
    Engine& e = Engine::Get();
    // In the window the menu stays a moment after a completed trip, the fare in its corner.
    if (done_) return code_ == 0 && linger_ > 0 && e.unscaledTime() < doneAt_ + linger_;
    if (!e.scene()) return true;
    double now = e.time();
    if (startGame_ < 0) {
        startGame_ = now;
        startWall_ = std::chrono::steady_clock::now();
        scoreBefore_ = engine::TheStore().GetFloat("Score");
        seenLoads_ = e.sceneLoads();
        nextMenuAt_ = now + kMenuStep;
        out_ << "autoplay " << TownLabel(trip_.from) << " -> " << TownLabel(trip_.to) << " with "
             << kVehicles[trip_.vehicle - 1].title << ", route "
             << net::RouteNumber(trip_.from, trip_.to) << std::endl;
    }
    if (e.sceneLoads() != seenLoads_) {
        seenLoads_ = e.sceneLoads();
        int index = e.ActiveSceneIndex();
        if (index == 0 && panelPressed_) {
            Finish();
            return linger_ > 0;
        }
        if (phase_ == Phase::Region || phase_ == Phase::Arrived) {
            if (index == 0) {
                Fail("back at the main menu before the trip was over");
                return false;
            }
        }
        if (phase_ == Phase::Loading || phase_ == Phase::Region) EnterRegion();
    }
    double total = now - startGame_;
    double limit =
        60 + kRegionTimeout * (net::SegmentCount(net::RouteNumber(trip_.from, trip_.to)) + 1);
    if (total > limit) {
        Fail("timed out after " + Fixed(total, 0) + " s of game time");
        return false;
    }
    switch (phase_) {
        case Phase::Menu:
            Menu();
            break;
        case Phase::Loading:
            if (now - phaseSince_ > 30) Fail("the trip's first region did not load");
            break;
        case Phase::Region:
            Drive();
            break;
        case Phase::Arrived:
            ReleaseAll();
            if (!panelPressed_ && Usable("CompletePanel.MainMenuBtn")) {
                // A moment to read the panel, then its button, as a player would.
                if (now - phaseSince_ > 16.5 + linger_ / 2) {
                    Click("CompletePanel.MainMenuBtn");
                    panelPressed_ = true;
                }
            } else if (!panelPressed_ && now - phaseSince_ > kPanelTimeout) {
                Fail("no completion panel " + Fixed(now - phaseSince_, 0) + " s after arriving");
            } else if (panelPressed_ && now - phaseSince_ > kPanelTimeout + 15) {
                Fail("the completion panel's button did not return to the main menu");
            }
            break;
        case Phase::Done:
            break;
    }
    return !done_;
}

// ---- the menu ----

void Autopilot::Menu() {
    Engine& e = Engine::Get();
    double now = e.time();
    if (now < nextMenuAt_) return;
    nextMenuAt_ = now + kMenuStep;
    if (e.ActiveSceneIndex() != 0) {
        Fail("the game did not start at the main menu");
        return;
    }
    auto fail = [&](const std::string& what) { Fail("in the menu: " + what); };
    switch (menuStep_) {
        case 0:
            if (!Click("/Canvas/MainPage/PlayButton"))
                return fail("no Play button on the main page");
            break;
        case 1: {
            // The carousel opens on the bus: step right to the vehicle.
            if (game::CarSelectState::CarMode != trip_.vehicle) {
                if (++arrowClicks_ > 5 || !Click("CarSelect.RighttArrow"))
                    return fail("the vehicle carousel does not reach the vehicle");
                return;  // stay on this step until the vehicle shows
            }
            break;
        }
        case 2:
            if (Click("CarSelect.PlayButton")) break;
            // A locked vehicle: bought from the fare balance, as its unlock button offers.
            if (Click(trip_.vehicle == 4 ? "CompletePanel.BusLocked" : "CompletePanel.VanLocked") &&
                Usable("CarSelect.PlayButton"))
                return;  // unlocked: Play on the next step
            return fail(std::string(kVehicles[trip_.vehicle - 1].title) +
                        " is locked and the fare balance cannot unlock it yet (" +
                        (trip_.vehicle == 4 ? "1000" : "1200") + " needed)");
        case 3:
            if (!Click(std::string("RouteSelect.One") + kChooserNames[trip_.from - 1]))
                return fail("no button for the origin");
            break;
        case 4:
            if (!Click(std::string("RouteSelect.Two") + kChooserNames[trip_.to - 1]))
                return fail("no button for the destination");
            break;
        case 5:
            // The fare is what the trip adds; an unlock may have spent some of the balance.
            scoreBefore_ = engine::TheStore().GetFloat("Score");
            if (!Click("RouteSelect.PlayButton"))
                return fail("no Drive button on the trip chooser");
            phase_ = Phase::Loading;
            phaseSince_ = now;
            break;
    }
    ++menuStep_;
}

// ---- a region ----

void Autopilot::EnterRegion() {
    Engine& e = Engine::Get();
    int town = TownOfScene(e.ActiveSceneIndex());
    if (!town) {
        Fail("scene " + std::to_string(e.ActiveSceneIndex()) + " is not a region of the trip");
        return;
    }
    auto path = net::Path(trip_.from, trip_.to);
    if (std::find(path.begin(), path.end(), town) == path.end()) {
        Fail("drove into " + TownLabel(town) + ", which is off the route");
        return;
    }
    phase_ = Phase::Region;
    region_ = TownLabel(town);
    regionSince_ = phaseSince_ = e.time();
    lane_.clear();
    along_ = 0;
    vehicle_ = nullptr;
    body_ = nullptr;
    wheels_.clear();
    endPoint_ = nullptr;
    boarding_ = false;
    engineTriedAt_ = -100;
    engineTries_ = 0;
    drove_ = false;
    slowSince_ = offSince_ = -1;
    axis_ = 0;
    // The old scene's controls went with it: let go of the keys and press them again when
    // the new scene's controls are there.
    for (const std::string& k : held_) engine::Input::SetKey(k, false);
    held_.clear();
    engine::Input::SetAxis("Horizontal", 0);
}

bool Autopilot::FindLane() {
    engine::Scene* s = Engine::Get().scene();
    GameObject* pieces = s->Find("RoutePieces");
    if (!pieces) return false;
    for (GameObject* piece : pieces->children()) {
        if (!piece->activeInHierarchy()) continue;
        GameObject* lane = piece->Find("Lane");
        auto* r = lane ? lane->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!r || !r->mesh) continue;
        const auto& v = r->mesh->vertices;
        lane_.clear();
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            lane_.push_back(lane->TransformPoint((v[i] + v[i + 1]) * 0.5f));
        if (lane_.size() < 2) continue;
        float length = 0;
        for (size_t i = 1; i < lane_.size(); ++i) length += Flat(lane_[i], lane_[i - 1]);
        out_ << region_ << ": the " << piece->name << " lane, " << Fixed(length, 0) << " m"
             << std::endl;
        return true;
    }
    return false;
}

void Autopilot::FindVehicle() {
    engine::Scene* s = Engine::Get().scene();
    for (engine::Behaviour* b : s->behaviours) {
        auto* placer = dynamic_cast<game::CarAdd*>(b);
        if (!placer) continue;
        const game::ObjectRef* refs[] = {&placer->Bus, &placer->Truck, &placer->Taxi, &placer->TBus,
                                         &placer->Van};
        GameObject* v = refs[trip_.vehicle - 1]->get();
        if (v && v->activeInHierarchy()) vehicle_ = v;
        break;
    }
    if (!vehicle_) return;
    body_ = vehicle_->GetComponent<engine::RigidBody>();
    wheels_.clear();
    vehicle_->GetComponentsInChildren(wheels_);
    float lo = 1e9f, hi = -1e9f;
    for (auto* w : wheels_) {
        float z = vehicle_->InverseTransformPoint(w->gameObject().position()).z;
        lo = std::min(lo, z), hi = std::max(hi, z);
    }
    if (hi > lo) wheelbase_ = hi - lo;
    endPoint_ = s->Find("EndPoint");
    for (engine::Behaviour* b : s->behaviours)
        if (b->classInfo() && b->classInfo()->name == "MissionStart" &&
            b->owner()->activeInHierarchy())
            boarding_ = true;
}

float Autopilot::SteerAngle() const {
    float best = 0;
    for (auto* w : wheels_)
        if (std::fabs(w->steerAngle) > std::fabs(best)) best = w->steerAngle;
    return best;
}

// The fastest speed (m/s) from which the vehicle can still slow for every bend ahead. A bend
// is measured as the change of heading over the next stretch of lane, so that a kink of a
// few points counts as the sharp corner it is.
float Autopilot::TargetSpeed(float speedMs) const {
    const VehicleInfo& info = kVehicles[trip_.vehicle - 1];
    float target = info.topKmh / 3.6f;
    float horizon = 40 + speedMs * speedMs / (2 * kBrakeDecel);
    auto heading = [&](size_t i) {
        Vec3 d = lane_[i + 1] - lane_[i];
        return std::atan2(d.x, d.z);
    };
    constexpr float kStretch = 8;  // metres over which a bend is measured
    float run = 0;
    for (size_t i = along_; i + 1 < lane_.size() && run < horizon; ++i) {
        float stretch = 0;
        size_t j = i;
        while (j + 2 < lane_.size() && stretch < kStretch)
            stretch += Flat(lane_[j + 1], lane_[j]), ++j;
        if (j > i && stretch > 0.5f) {
            float turn = std::remainder(heading(j) - heading(i), 2 * 3.14159265f);
            float curvature = std::fabs(turn) / std::max(stretch, kStretch);
            if (curvature > 1e-4f) {
                float corner = std::sqrt(info.lateralG / curvature);
                target = std::min(target, std::sqrt(corner * corner + 2 * kBrakeDecel * run));
            }
        }
        run += Flat(lane_[i + 1], lane_[i]);
    }
    return std::max(target, 2.5f);
}

void Autopilot::Drive() {
    Engine& e = Engine::Get();
    double now = e.time(), t = now - regionSince_;
    if (t > kRegionTimeout) return Fail("timed out in " + region_);
    if (lane_.empty()) {
        if (t < 0.1) return;  // the region shows its route piece when it starts
        if (!FindLane()) return Fail("no route piece is shown in " + region_);
        FindVehicle();
        if (!vehicle_ || !body_)
            return Fail(std::string(kVehicles[trip_.vehicle - 1].title) + " is not in " + region_);
    }
    if (boarding_ && t < kBoardingOver) return ReleaseAll();

    // The key, when the engine is off: its button shows.
    if (KeyUsable("I", "Start")) {
        if (now - engineTriedAt_ >= kEngineRetry) {
            if (++engineTries_ > 3) return Fail("the engine does not start in " + region_);
            engineTriedAt_ = now;
            Key("I", true);
            return;
        }
    }
    Key("I", false);
    if (!KeyUsable("W")) {
        if (trace_ && now - lastTrace_ >= 1) {
            lastTrace_ = now;
            out_ << "  t " << Fixed(t, 1) << " waiting for the controls in " << region_
                 << std::endl;
        }
        // The starter chain is still running, or the controls were taken away at the stop.
        bool atStop =
            endPoint_ && vehicle_ && Flat(vehicle_->position(), endPoint_->position()) < 30;
        if (atStop && drove_ && TownOfScene(e.ActiveSceneIndex()) == trip_.to) {
            out_ << region_ << ": arrived, the passengers alight" << std::endl;
            phase_ = Phase::Arrived;
            phaseSince_ = now;
            return ReleaseAll();
        }
        if (engineTries_ > 0 && now - engineTriedAt_ > kEngineGiveUp)
            return Fail("the driving controls did not come back in " + region_);
        Key("W", false), Key("S", false);
        engine::Input::SetAxis("Horizontal", 0);
        return;
    }

    drove_ = true;
    Vec3 pos = vehicle_->position();
    // Where along the lane: the nearest segment a little behind or ahead of the last one.
    float best = 1e9f;
    size_t bestAt = along_;
    Vec3 onLane = lane_[along_];
    // Only a few metres on: where the lane doubles back, its far leg lies close by too.
    float searched = 0;
    for (size_t i = along_; i + 1 < lane_.size() && (searched < 12 || i < along_ + 2); ++i) {
        searched += Flat(lane_[i + 1], lane_[i]);
        Vec3 a = lane_[i], b = lane_[i + 1], ab = b - a;
        float len2 = ab.x * ab.x + ab.z * ab.z;
        float u = len2 > 0 ? ((pos.x - a.x) * ab.x + (pos.z - a.z) * ab.z) / len2 : 0;
        u = std::clamp(u, 0.0f, 1.0f);
        Vec3 p = a + ab * u;
        float d = Flat(p, pos);
        if (d < best) best = d, bestAt = i, onLane = p;
    }
    along_ = bestAt;
    // Past the lane's end the road goes on straight to the region's edge.
    Vec3 last = lane_.back(), dir = last - lane_[lane_.size() - 2];
    float dirLen = std::max(std::hypot(dir.x, dir.z), 1e-3f);
    float beyond = ((pos.x - last.x) * dir.x + (pos.z - last.z) * dir.z) / dirLen;
    if (along_ + 2 == lane_.size() && beyond > 0) {
        best = std::fabs((pos.x - last.x) * dir.z - (pos.z - last.z) * dir.x) / dirLen;
        if (beyond > 40)
            return Fail("drove " + Fixed(beyond, 0) + " m past the end of the lane in " + region_ +
                        " and no transfer took it on");
    }
    if (best > kOffRoad) {
        if (offSince_ < 0) offSince_ = now;
        if (now - offSince_ > kOffRoadAfter)
            return Fail("off the road in " + region_ + ", " + Fixed(best, 0) + " m from the lane");
    } else {
        offSince_ = -1;
    }

    float speed = body_->SpeedKmh() / 3.6f;
    // Pure pursuit: aim at a point on the lane ahead, past its end straight on.
    float ahead = 9 + 1.1f * speed;
    Vec3 target = onLane;
    {
        float left = ahead;
        Vec3 from = onLane;
        size_t i = along_ + 1;
        for (; i < lane_.size(); ++i) {
            float d = Flat(lane_[i], from);
            if (d >= left) {
                Vec3 dir = lane_[i] - from;
                target = from + dir * (left / d);
                break;
            }
            left -= d;
            from = lane_[i];
        }
        if (i >= lane_.size()) {
            Vec3 dir = lane_.back() - lane_[lane_.size() - 2];
            float d = std::hypot(dir.x, dir.z);
            target = lane_.back() + (d > 0 ? dir * (left / d) : Vec3{});
        }
    }
    Vec3 local = vehicle_->InverseTransformPoint(target);
    float alpha = std::atan2(local.x, local.z);
    float want = std::atan(2 * wheelbase_ * std::sin(alpha) / ahead) * 57.29578f;
    // No more than the tyres can hold at this speed: steering harder only skids.
    float limit =
        std::max(8.0f, std::atan(wheelbase_ * 4.0f / std::max(speed * speed, 1.0f)) * 57.29578f);
    want = std::clamp(want, -limit, limit);
    float steer = SteerAngle();
    if (std::fabs(axis_) > 0.25f && std::fabs(steer) > 2) {
        float seen = steer / axis_;
        if (seen > 5) steerPerAxis_ += 0.05f * (seen - steerPerAxis_);
    }
    axis_ = std::clamp(want / steerPerAxis_, -1.0f, 1.0f);
    engine::Input::SetAxis("Horizontal", axis_);

    // Speed: slow for the bends ahead and, at the destination, for the stop.
    float goal = TargetSpeed(speed);
    bool stopHere = endPoint_ && endPoint_->activeInHierarchy();
    if (stopHere) {
        float d = Flat(pos, endPoint_->position());
        // Slow to a crawl into the bay; the stop takes the controls once the vehicle is in.
        goal = std::min(goal, 1.0f + std::sqrt(2 * 0.5f * std::max(0.0f, d - 6)));
        if (d < 4) goal = 0;
    }
    if (trace_ && now - lastTrace_ >= 1) {
        lastTrace_ = now;
        out_ << "  t " << Fixed(t, 1) << " at " << Fixed(pos.x, 1) << "," << Fixed(pos.z, 1)
             << " lane " << along_ << "/" << lane_.size() << " off " << Fixed(best, 1) << " speed "
             << Fixed(speed * 3.6f, 0) << "/" << Fixed(goal * 3.6f, 0) << " steer "
             << Fixed(steer, 1) << " want " << Fixed(want, 1) << " axis " << Fixed(axis_, 2)
             << std::endl;
    }
    bool accelerate = speed < goal - 0.5f;
    bool brake = speed > goal + 1.2f || (goal == 0 && speed > 2.5f);
    Key("W", accelerate);
    Key("S", brake);
    if (accelerate && speed < 0.4f) {
        if (slowSince_ < 0) slowSince_ = now;
        if (now - slowSince_ > kStuckAfter)
            return Fail("stuck in " + region_ + " at " + Fixed(pos.x, 0) + ", " + Fixed(pos.z, 0));
    } else {
        slowSince_ = -1;
    }
}

// ---- controls ----

void Autopilot::Key(const std::string& name, bool down) {
    auto it = std::find(held_.begin(), held_.end(), name);
    bool isDown = it != held_.end();
    if (down == isDown) return;
    if (down)
        held_.push_back(name);
    else
        held_.erase(it);
    engine::Input::SetKey(name, down);
    if (engine::Scene* s = Engine::Get().scene()) engine::Ui::DispatchKey(*s, name, down);
}

void Autopilot::ReleaseAll() {
    auto keys = held_;
    for (auto& k : keys) Key(k, false);
    engine::Input::SetAxis("Horizontal", 0);
}

bool Autopilot::Click(const std::string& target) {
    engine::Scene* s = Engine::Get().scene();
    if (!s) return false;
    if (target[0] == '/') {
        GameObject* o = s->Find(target.substr(1));
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b || !engine::Ui::Usable(*o)) return false;
        b->Press(), b->Release();
        return true;
    }
    for (auto [o, b] : Buttons())
        if (b->Binds(target) && engine::Ui::Usable(*o)) {
            b->Press(), b->Release();
            return true;
        }
    return false;
}

bool Autopilot::Usable(const std::string& classDotOp) {
    for (auto [o, b] : Buttons())
        if (b->Binds(classDotOp) && engine::Ui::Usable(*o)) return true;
    return false;
}

bool Autopilot::KeyUsable(const std::string& key, const char* nameHas) {
    for (auto [o, b] : Buttons()) {
        if (std::find(b->keys.begin(), b->keys.end(), key) == b->keys.end()) continue;
        if (nameHas && o->name.find(nameHas) == std::string::npos) continue;
        if (engine::Ui::Usable(*o)) return true;
    }
    return false;
}

// The scene's on-screen controls, gathered once a scene: its objects stay the same while it
// lasts, and looking them up among all its objects every frame cost more than the game itself.
const std::vector<std::pair<GameObject*, engine::Button*>>& Autopilot::Buttons() {
    Engine& e = Engine::Get();
    if (buttonsOf_ != e.sceneLoads()) {
        buttonsOf_ = e.sceneLoads();
        buttons_.clear();
        if (engine::Scene* s = e.scene())
            for (auto& o : s->objects)
                if (auto* b = o->GetComponent<engine::Button>()) buttons_.emplace_back(o.get(), b);
    }
    return buttons_;
}

// ---- the end ----

void Autopilot::Fail(const std::string& why) {
    if (done_) return;
    ReleaseAll();
    done_ = true;
    code_ = 1;
    phase_ = Phase::Done;
    result_ = "failed " + TownLabel(trip_.from) + " -> " + TownLabel(trip_.to) + ": " + why;
    out_ << result_ << std::endl;
}

void Autopilot::Finish() {
    Engine& e = Engine::Get();
    ReleaseAll();
    done_ = true;
    phase_ = Phase::Done;
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
    float fare = engine::TheStore().GetFloat("Score") - scoreBefore_;
    doneAt_ = e.unscaledTime();
    result_ = "completed " + TownLabel(trip_.from) + " -> " + TownLabel(trip_.to) + ": fare " +
              Fixed(fare, 0) + ", " + Fixed(e.time() - startGame_, 1) + " s game time, " +
              Fixed(wall, 1) + " s wall time";
    out_ << result_ << std::endl;
}

int RunAutoplay(const AutoplayTrip& trip, std::ostream& out) {
    Engine& e = Engine::Get();
    e.LoadSceneNow(0);
    Autopilot pilot(trip, out);
    while (pilot.BeforeFrame()) e.Frame(Engine::kHeadlessFrame);
    return pilot.exitCode();
}

}  // namespace app

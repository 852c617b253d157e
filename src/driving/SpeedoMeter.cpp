#include "driving/SpeedoMeter.h"

#include <algorithm>

namespace game {

void SpeedoMeter::Describe(ClassInfo<SpeedoMeter>& c) {
    c.Field("Target", &SpeedoMeter::Target)
        .Field("maxSpeed", &SpeedoMeter::maxSpeed)
        .Field("minSpeedArrowAngle", &SpeedoMeter::minSpeedArrowAngle)
        .Field("maxSpeedArrowAngle", &SpeedoMeter::maxSpeedArrowAngle)
        .Field("arrow", &SpeedoMeter::arrow)
        .Field("Speed", &SpeedoMeter::Speed);
}

void SpeedoMeter::Update() {
    // The dial's scale reads twice the km/h.
    Speed = Target->velocity().Length() * 3.6f * 2.0f;
    if (!arrow) return;
    // A dial without a full scale shows any motion at full deflection.
    float fraction = maxSpeed > 0 ? Speed / maxSpeed : (Speed > 0 ? 1.0f : 0.0f);
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float x = minSpeedArrowAngle + (maxSpeedArrowAngle - minSpeedArrowAngle) * fraction;
    arrow->SetLocalEulerAngles(Vec3{x, 0, 0});
}

}  // namespace game

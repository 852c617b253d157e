/*
 * Ties the steering, arrow, sensor, bus and on-screen control classes to the names they are
 * registered under, in one function that has to be called before any of those names is looked up.
 */
#include "driving/ArrowController.h"
#include "driving/BusAndControl.h"
#include "driving/BusOn.h"
#include "driving/ControlSet.h"
#include "driving/Csensor.h"
#include "driving/Csteering.h"
#include "driving/DrivingClasses.h"
#include "driving/JoyButton.h"
#include "driving/JoyObjRotate.h"
#include "driving/KDHArrow.h"
#include "driving/KDHSensor.h"
#include "driving/KDHsteering.h"
#include "driving/MyScript.h"
#include "driving/SteerTxt.h"
#include "platform/engine/Registry.h"

namespace game {

// Each string repeats its class name exactly. The compiler does not compare the two, so a renamed
// class needs its string checked by hand.
void RegisterSteeringClasses() {
    using engine::Registry::Register;
    Register<KDHsteering>("KDHsteering");
    Register<Csteering>("Csteering");
    Register<KDHSensor>("KDHSensor");
    Register<Csensor>("Csensor");
    Register<KDHArrow>("KDHArrow");
    Register<ArrowController>("ArrowController");
    Register<ControlSet>("ControlSet");
    Register<BusOn>("BusOn");
    Register<BusAndControl>("BusAndControl");
    Register<MyScript>("MyScript");
    Register<JoyButton>("JoyButton");
    Register<JoyObjRotate>("JoyObjRotate");
    Register<SteerTxt>("SteerTxt");
}

}  // namespace game

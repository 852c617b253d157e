/*
 * Registers the camera, rotation and walking classes with the engine's registry, each under a text
 * name.
 */
#include "driving/CameraChoose.h"
#include "driving/CameraRotateNew.h"
#include "driving/CameraZoom.h"
#include "driving/CaneraFollow.h"
#include "driving/DrivingClasses.h"
#include "driving/IndoorRcam.h"
#include "driving/InsideCamaraScript.h"
#include "driving/ManCamera.h"
#include "driving/ManScript.h"
#include "driving/NewCameraFollow.h"
#include "driving/People.h"
#include "driving/RotateCamera.h"
#include "driving/RotateObject.h"
#include "driving/VisualCamera.h"
#include "platform/engine/Registry.h"

namespace game {

// Each string repeats its class name letter for letter, including unusual spellings such as
// CaneraFollow, so the two should be kept in step. Including a header above does not register its
// class; a new one needs its own line here.
void RegisterCameraClasses() {
    using engine::Registry::Register;
    Register<CameraChoose>("CameraChoose");
    Register<VisualCamera>("VisualCamera");
    Register<NewCameraFollow>("NewCameraFollow");
    Register<CaneraFollow>("CaneraFollow");
    Register<InsideCamaraScript>("InsideCamaraScript");
    Register<IndoorRcam>("IndoorRcam");
    Register<CameraRotateNew>("CameraRotateNew");
    Register<RotateObject>("RotateObject");
    Register<RotateCamera>("RotateCamera");
    Register<CameraZoom>("CameraZoom");
    Register<ManScript>("ManScript");
    Register<ManCamera>("ManCamera");
    Register<People>("People");
}

}  // namespace game

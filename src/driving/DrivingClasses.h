// Registration of the driving subsystem's classes, one function per group of behaviours so
// that each group keeps its own list.
#pragma once

namespace game {

void RegisterSteeringClasses();  // steering inputs and control choice
void RegisterPanelClasses();     // pedal and button panels, cabin presentation
void RegisterCameraClasses();    // cameras and walking

}  // namespace game

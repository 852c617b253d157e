/*
 * Shows the chosen vehicle, hides the other four and moves the chosen one to a start marker. Start
 * reads both codes from CarSelectState once, so they must be set before the scene's objects start.
 */
#include "routes/CarAdd.h"

#include "game/CarSelectState.h"

namespace game {

void CarAdd::Describe(ClassInfo<CarAdd>& c) {
    c.Field("VehicleMod", &CarAdd::VehicleMod)
        .Field("VehicleType", &CarAdd::VehicleType)
        .Field("Bus", &CarAdd::Bus)
        .Field("Truck", &CarAdd::Truck)
        .Field("Taxi", &CarAdd::Taxi)
        .Field("TBus", &CarAdd::TBus)
        .Field("Van", &CarAdd::Van)
        .Field("Town", &CarAdd::Town)
        .Field("Open", &CarAdd::Open)
        .Field("Close", &CarAdd::Close)
        .Field("Junction", &CarAdd::Junction)
        .Field("JunctionTwo", &CarAdd::JunctionTwo);
}

void CarAdd::Start() {
    VehicleMod = CarSelectState::CarMode;
    VehicleType = CarSelectState::CarType;
    // No vehicle chosen (or no start named): the scene keeps its own set-up.
    if (VehicleMod < 1 || VehicleMod > 5 || VehicleType < 1 || VehicleType > 5) return;

    // The order of both lists is the meaning of the codes. Vehicle 2 with start 3, for example,
    // puts Truck at the Close marker.
    const ObjectRef vehicles[] = {Bus, Truck, Taxi, TBus, Van};
    const ObjectRef starts[] = {Town, Open, Close, Junction, JunctionTwo};
    for (int i = 0; i < 5; ++i) vehicles[i]->SetActive(i + 1 == VehicleMod);

    ObjectRef vehicle = vehicles[VehicleMod - 1];
    ObjectRef start = starts[VehicleType - 1];
    // The vehicle has already been shown by this point, so a missing marker costs only the move.
    if (!vehicle || !start) {
        // Moving to a marker that is not there would throw the vehicle to the origin.
        engine::Log::Error("CarAdd: vehicle " + std::to_string(VehicleMod) + " or start " +
                           std::to_string(VehicleType) +
                           " is not set in the scene; the vehicle stays where it is");
        return;
    }
    vehicle->SetPosition(start->position());
    // Copies the marker's orientation as well, so turning a marker in the scene turns the vehicle
    // that starts there.
    vehicle->SetEulerAngles(start->eulerAngles());
}

}  // namespace game

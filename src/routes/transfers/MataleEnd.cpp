/*
 * Leads to scene 9, as JactionStart and Mt do; what differs is the start, here the open one.
 */
#include "routes/transfers/MataleEnd.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void MataleEnd::Describe(ClassInfo<MataleEnd>& c) {
    c.Field("LoadingCanvas", &MataleEnd::LoadingCanvas);
}

void MataleEnd::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(9)))
        transfer::SetStart(&GarageScript::OpenStart, "GarageScript", "MataleEnd");
}

}  // namespace game

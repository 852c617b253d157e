#include "app/GameClasses.h"

#include "frontend/HomeScript.h"
#include "routes/BusAdd.h"
#include "routes/CarAdd.h"
#include "routes/CarSelect.h"
#include "routes/RouteSelect.h"
#include "platform/engine/Registry.h"

namespace app {

// The one list of all behaviour classes, by the names scene data and scripts use.
void RegisterGameClasses() {
    using engine::Registry::Register;
    static bool done = false;
    if (done) return;
    done = true;
    Register<game::HomeScript>("HomeScript");
    Register<game::CarAdd>("CarAdd");
    Register<game::BusAdd>("BusAdd");
    Register<game::RouteSelect>("RouteSelect");
    Register<game::CarSelect>("CarSelect");
}

}  // namespace app

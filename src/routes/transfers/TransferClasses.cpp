/*
 * Registers the trigger behaviours of the region edges with the engine's registry, one template
 * call per class, under a string that repeats the class name. The classes come in two groups for
 * two sets of regions, plus the trigger that leads back to the menu. Register is a template over
 * the class, so each class header has to be included here.
 */
#include "routes/transfers/TransferClasses.h"

#include "platform/engine/Registry.h"
#include "routes/transfers/AAAAA.h"
#include "routes/transfers/AMendTrigger.h"
#include "routes/transfers/AnuMate.h"
#include "routes/transfers/AnuRadapuraStartTrigger.h"
#include "routes/transfers/EndTrigger.h"
#include "routes/transfers/JactionStart.h"
#include "routes/transfers/KanKuru.h"
#include "routes/transfers/KiliVav.h"
#include "routes/transfers/KuruKan.h"
#include "routes/transfers/MULKIL.h"
#include "routes/transfers/ManVav.h"
#include "routes/transfers/MataleEnd.h"
#include "routes/transfers/MissionTrigger.h"
#include "routes/transfers/Mt.h"
#include "routes/transfers/MullativuTrigger.h"
#include "routes/transfers/PoloAnu.h"
#include "routes/transfers/StartTrigger.h"
#include "routes/transfers/TrinVav.h"
#include "routes/transfers/VavMannar.h"
#include "routes/transfers/Vavniyatrinco.h"
#include "routes/transfers/VavuniaMannarama.h"
#include "routes/transfers/VavuniayaStrat.h"

namespace game {

void RegisterTransferClasses() {
    using engine::Registry::Register;
    // The fourteen-town regions, which name the vehicle's start.
    Register<EndTrigger>("EndTrigger");
    // Names are spelled exactly as the classes are, odd ones included; a new transfer needs its
    // include, its line here and the same spelling.
    Register<StartTrigger>("StartTrigger");
    Register<AAAAA>("AAAAA");
    Register<VavuniaMannarama>("VavuniaMannarama");
    Register<Vavniyatrinco>("Vavniyatrinco");
    Register<AnuRadapuraStartTrigger>("AnuRadapuraStartTrigger");
    Register<KanKuru>("KanKuru");
    Register<MullativuTrigger>("MullativuTrigger");
    Register<ManVav>("ManVav");
    Register<KuruKan>("KuruKan");
    Register<TrinVav>("TrinVav");
    Register<PoloAnu>("PoloAnu");
    // The eleven-town regions, which name the garage bus's start.
    Register<KiliVav>("KiliVav");
    Register<MataleEnd>("MataleEnd");
    Register<AMendTrigger>("AMendTrigger");
    Register<AnuMate>("AnuMate");
    // VavMannar hands SetStart a GarageScript start, while TrinVav in the group above hands it a
    // CarSelect one.
    Register<VavMannar>("VavMannar");
    Register<Mt>("Mt");
    Register<VavuniayaStrat>("VavuniayaStrat");
    Register<JactionStart>("JactionStart");
    Register<MULKIL>("MULKIL");
    // Back to the main menu.
    Register<MissionTrigger>("MissionTrigger");
}

}  // namespace game

/*
 * Registers the behaviours of the eleven-town trips with the engine registry, each under its class
 * name as a string.
 */
#include "routes/ElevenTownClasses.h"

#include "platform/engine/Registry.h"
#include "routes/Anavi.h"
#include "routes/Anuradapuras.h"
#include "routes/BattiCalos.h"
#include "routes/JaffnaS.h"
#include "routes/Kandys.h"
#include "routes/KilinochchiS.h"
#include "routes/Mannars.h"
#include "routes/Matales.h"
#include "routes/Mulativus.h"
#include "routes/Polonnaruwas.h"
#include "routes/SelectorMenu.h"
#include "routes/Trincos.h"
#include "routes/VavuniaS.h"
#include "routes/transfers/BusTransfer.h"

namespace game {

void RegisterElevenTownClasses() {
    using engine::Registry::Register;
    // The strings match the class names letter for letter, and these differ from the spellings in
    // ElevenTown::Town, as Mulativus does from Mullativu. After the menu, the eleven regions
    // follow in the order of the town numbers, 3 to 13.
    Register<SelectorMenu>("SelectorMenu");
    Register<JaffnaS>("JaffnaS");
    Register<KilinochchiS>("KilinochchiS");
    Register<Mulativus>("Mulativus");
    Register<VavuniaS>("VavuniaS");
    Register<Mannars>("Mannars");
    Register<Trincos>("Trincos");
    Register<Anuradapuras>("Anuradapuras");
    Register<Polonnaruwas>("Polonnaruwas");
    Register<BattiCalos>("BattiCalos");
    Register<Matales>("Matales");
    Register<Kandys>("Kandys");
    Register<Anavi>("Anavi");
    Register<BusTransfer>("BusTransfer");
}

}  // namespace game

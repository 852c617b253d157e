/*
 * Copies shared cabin codes into this component's fields and switches scene objects on and off
 * from those copies. Start and Update run the same sequence: rain on the glass, the copying, then
 * mirrors, two-state objects, indicators and the view, so the steps after the copy work on current
 * values. Much of the mapping from code to object sits in constant tables that name members
 * through member pointers, so a new pair or view starts as a new row. The departure codes and
 * mirror settings come in by their own routes, outside the copy table.
 */
#include "driving/CarActions.h"

#include "driving/Keys.h"
#include "frontend/HomeScript.h"
#include "game/DepartureCycleState.h"

namespace game {

void CarActions::Describe(ClassInfo<CarActions>& c) {
    c.Field("oilbulb", &CarActions::oilbulb)
        .Field("eng", &CarActions::eng)
        .Field("cam", &CarActions::cam)
        .Field("shuttermod", &CarActions::shuttermod)
        .Field("driverdoormod", &CarActions::driverdoormod)
        .Field("blinkermod", &CarActions::blinkermod)
        .Field("hedmod", &CarActions::hedmod)
        .Field("ledmod", &CarActions::ledmod)
        .Field("inlightmod", &CarActions::inlightmod)
        .Field("doormod", &CarActions::doormod)
        .Field("dhand", &CarActions::dhand)
        .Field("hhand", &CarActions::hhand)
        .Field("wpr", &CarActions::wpr)
        .Field("deky", &CarActions::deky)
        .Field("getPas", &CarActions::getPas)
        .Field("dropPas", &CarActions::dropPas)
        .Field("AutoDep", &CarActions::AutoDep)
        .Field("ManualDep", &CarActions::ManualDep)
        .Field("OilIndicator", &CarActions::OilIndicator)
        .Field("MainCamera", &CarActions::MainCamera)
        .Field("FollowCamera", &CarActions::FollowCamera)
        .Field("CameraZeero", &CarActions::CameraZeero)
        .Field("CameraOne", &CarActions::CameraOne)
        .Field("CameraTwo", &CarActions::CameraTwo)
        .Field("CameraThree", &CarActions::CameraThree)
        .Field("CameraFour", &CarActions::CameraFour)
        .Field("CameraFive", &CarActions::CameraFive)
        .Field("CameraSix", &CarActions::CameraSix)
        .Field("CameraEight", &CarActions::CameraEight)
        .Field("CameraNine", &CarActions::CameraNine)
        .Field("OpenShutter", &CarActions::OpenShutter)
        .Field("CloseShutter", &CarActions::CloseShutter)
        .Field("DriverDoorOpen", &CarActions::DriverDoorOpen)
        .Field("DriverDoorClose", &CarActions::DriverDoorClose)
        .Field("LeftSignal", &CarActions::LeftSignal)
        .Field("RightSignal", &CarActions::RightSignal)
        .Field("OffSignal", &CarActions::OffSignal)
        .Field("LED", &CarActions::LED)
        .Field("InLight", &CarActions::InLight)
        .Field("HeadLights", &CarActions::HeadLights)
        .Field("DoorOpen", &CarActions::DoorOpen)
        .Field("DoorClose", &CarActions::DoorClose)
        .Field("DriverRightHand", &CarActions::DriverRightHand)
        .Field("DriverSignalHand", &CarActions::DriverSignalHand)
        .Field("DriverGearHand", &CarActions::DriverGearHand)
        .Field("DriverHornHand", &CarActions::DriverHornHand)
        .Field("RainDropAnimater", &CarActions::RainDropAnimater)
        .Field("RainDropNotAnimater", &CarActions::RainDropNotAnimater)
        .Field("Visil", &CarActions::Visil)
        .Field("OpenDeky", &CarActions::OpenDeky)
        .Field("CloseDeky", &CarActions::CloseDeky)
        .Field("NormalDriver", &CarActions::NormalDriver)
        .Field("AnimDriver", &CarActions::AnimDriver)
        .Field("Particle", &CarActions::Particle)
        .Field("RainGlass", &CarActions::RainGlass)
        .Field("LeftMirrorCamera", &CarActions::LeftMirrorCamera)
        .Field("RightMirrorCamera", &CarActions::RightMirrorCamera)
        .Field("LM", &CarActions::LM)
        .Field("RM", &CarActions::RM)
        .Field("GetPassengers", &CarActions::GetPassengers)
        .Field("DropPassengers", &CarActions::DropPassengers);
}

namespace {
using Object = ObjectRef CarActions::*;
using Copy = int CarActions::*;

// The cabin codes copied every frame.
struct Control {
    Copy copy;
    // Held by reference, so each copy reads the code as it stands at that moment and not a value
    // taken when the table was built.
    Shared<int>& code;
};
const Control kControls[] = {
    {&CarActions::Visil, Keys::Wisil},
    {&CarActions::oilbulb, Keys::OilBulb},
    {&CarActions::eng, Keys::Eng},
    {&CarActions::cam, Keys::Cam},
    {&CarActions::shuttermod, Keys::ShutterMod},
    {&CarActions::driverdoormod, Keys::DriverDoorMod},
    {&CarActions::blinkermod, Keys::BlinkerMod},
    {&CarActions::hedmod, Keys::HedMod},
    {&CarActions::ledmod, Keys::LedMod},
    {&CarActions::inlightmod, Keys::InLightMod},
    {&CarActions::doormod, Keys::DoorMod},
    {&CarActions::dhand, Keys::Dhand},
    {&CarActions::hhand, Keys::Hhand},
    {&CarActions::wpr, Keys::Wpr},
    {&CarActions::deky, Keys::Deky},
    {&CarActions::getPas, Keys::GetPas},
    {&CarActions::dropPas, Keys::DropPas},
};

// An object pair shown one way when the code has `value` and the other way otherwise; a
// single object (no `otherwise`) is shown for `value` and hidden for anything else.
struct TwoState {
    Copy code;
    int value;
    Object whenValue;
    Object otherwise;
};
// A code other than the listed value falls on the other side, the initial 0 included: doormod 0
// shows DoorOpen, while driverdoormod 0 shows DriverDoorClose.
const TwoState kTwoStates[] = {
    {&CarActions::deky, 2, &CarActions::OpenDeky, &CarActions::CloseDeky},
    {&CarActions::wpr, 2, &CarActions::RainDropAnimater, &CarActions::RainDropNotAnimater},
    {&CarActions::hhand, 1, &CarActions::DriverGearHand, &CarActions::DriverHornHand},
    {&CarActions::dhand, 1, &CarActions::DriverRightHand, &CarActions::DriverSignalHand},
    {&CarActions::doormod, 1, &CarActions::DoorClose, &CarActions::DoorOpen},
    {&CarActions::ledmod, 2, &CarActions::LED, nullptr},
    {&CarActions::inlightmod, 2, &CarActions::InLight, nullptr},
    {&CarActions::hedmod, 2, &CarActions::HeadLights, nullptr},
    {&CarActions::driverdoormod, 1, &CarActions::DriverDoorOpen, &CarActions::DriverDoorClose},
    {&CarActions::shuttermod, 1, &CarActions::OpenShutter, &CarActions::CloseShutter},
    {&CarActions::oilbulb, 1, &CarActions::OilIndicator, nullptr},
};

// Indicator codes of the cabin: 2 left, 4 right, 6 hazard, 1/3/5 off.
struct Indicator {
    int blinkermod;
    bool left, right, off;
};
const Indicator kIndicators[] = {
    {1, false, false, true}, {2, true, false, false}, {3, false, false, true},
    {4, false, true, false}, {5, false, false, true}, {6, true, true, false},
};

enum class Driver { None, Anim, Normal };
// One row per camera code; each row turns on exactly one of the two shared cameras besides its own
// set-up object.
struct View {
    int cam;
    Object setup;
    Driver driver;
    bool mainCamera, followCamera;
};
// Views 2 and 5 are seen through the follow rig, the others through their own set-up.
const View kViews[] = {
    {0, &CarActions::CameraZeero, Driver::None, true, false},
    {1, &CarActions::CameraOne, Driver::Anim, true, false},
    {2, &CarActions::CameraTwo, Driver::None, false, true},
    {3, &CarActions::CameraThree, Driver::Anim, true, false},
    {4, &CarActions::CameraFour, Driver::Normal, true, false},
    {5, &CarActions::CameraFive, Driver::Normal, false, true},
    {6, &CarActions::CameraSix, Driver::Normal, true, false},
    {8, &CarActions::CameraEight, Driver::Anim, true, false},
    {9, &CarActions::CameraNine, Driver::Anim, true, false},
};

// Rain on the glass is limited to these views, so a new cab view has to be added here as well as
// to kViews.
bool InsideView(int cam) {
    return cam == 1 || cam == 3 || cam == 4 || cam == 8 || cam == 9;
}
// Narrower than InsideView: views 3 and 4 can show rain on the glass but do not bring the mirrors
// up.
bool MirrorView(int cam) {
    return cam == 1 || cam == 8 || cam == 9;
}
}  // namespace

void CarActions::Start() {
    // Both mirror choices are read once, and before Present, because ShowMirrors tests them there;
    // Update does not pick up a later change in the menu.
    LM = HomeScript::LeftMirrorType;
    RM = HomeScript::RightMirrortype;
    Present();
}

void CarActions::Update() {
    // Read straight from Keys, since getPas and dropPas still hold the previous codes until
    // Present copies them.
    GetPassengers->SetActive(Keys::GetPas == 1);
    DropPassengers->SetActive(Keys::DropPas == 1);
    Present();
    // Comes after Present so that eng is already this frame's code. Start leaves this object
    // alone, so it is first set here.
    Particle->SetActive(eng == 1);
}

// The steps scene start and every frame share, in their order.
void CarActions::Present() {
    // Uses the view copied last frame, so rain on the glass follows a view change a frame late.
    ShowRainGlass();
    // Has to come before the steps below, which read the copies; moved after them, they would all
    // lag a frame.
    CopyControls();
    ShowMirrors();
    ShowTwoStateObjects();
    ShowIndicators();
    ShowView();
}

void CarActions::ShowRainGlass() {
    // The departure codes are not in kControls, so they are refreshed here, just before their use.
    AutoDep = DepartureCycleState::AutoDeparture;
    ManualDep = DepartureCycleState::ManualDeparture;
    // Automatic codes 4 to 7 or manual code 2 count as rain: with AutoDep 5 the glass effect shows
    // in view 3 and is hidden in view 2.
    bool rainy = (AutoDep >= 4 && AutoDep <= 7) || ManualDep == 2;
    RainGlass->SetActive(rainy && InsideView(cam));
}

void CarActions::CopyControls() {
    // Overwrites whatever the fields held, so a value set on the component lasts only until the
    // next copy; a lasting change has to go into the Keys code.
    for (const Control& c : kControls) this->*c.copy = c.code;
}

// A mirror switched off in the menu stays hidden; one that is on comes up in the views that
// look out of the cab and is left alone in the others.
void CarActions::ShowMirrors() {
    // Any value but 2 counts as on, 0 included: with LM 0, view 1 shows the left mirror and a
    // change to view 3 leaves it showing.
    if (LM == 2)
        LeftMirrorCamera->SetActive(false);
    else if (MirrorView(cam))
        LeftMirrorCamera->SetActive(true);
    if (RM == 2)
        RightMirrorCamera->SetActive(false);
    else if (MirrorView(cam))
        RightMirrorCamera->SetActive(true);
}

void CarActions::ShowTwoStateObjects() {
    for (const TwoState& t : kTwoStates) {
        bool match = this->*t.code == t.value;
        (this->*t.whenValue)->SetActive(match);
        if (t.otherwise) (this->*t.otherwise)->SetActive(!match);
    }
}

void CarActions::ShowIndicators() {
    // A code outside 1 to 6 matches no row and leaves the three objects as they were, so an
    // initial 0 keeps the state they already had.
    for (const Indicator& i : kIndicators) {
        if (i.blinkermod != blinkermod) continue;
        LeftSignal->SetActive(i.left);
        RightSignal->SetActive(i.right);
        OffSignal->SetActive(i.off);
    }
}

void CarActions::ShowView() {
    const View* shown = nullptr;
    for (const View& v : kViews)
        if (v.cam == cam) shown = &v;
    for (const View& v : kViews) {
        // Outside the table (walking, 7) the side views keep their state.
        bool sideView = v.cam == 8 || v.cam == 9;
        // Comparing addresses picks out the matching row, and a null shown matches none. Going
        // from view 8 to code 7 hides the set-ups of views 0 to 6 while CameraEight stays on.
        if (shown || !sideView) (this->*v.setup)->SetActive(&v == shown);
    }
    Driver driver = shown ? shown->driver : Driver::None;
    AnimDriver->SetActive(driver == Driver::Anim);
    NormalDriver->SetActive(driver == Driver::Normal);
    // The null test must come first: a code without a row has nothing to read, and both shared
    // cameras go off.
    MainCamera->SetActive(shown && shown->mainCamera);
    FollowCamera->SetActive(shown && shown->followCamera);
}

}  // namespace game

/*
 * Builds a trip from an origin and a destination and keeps both, with the route number, in shared
 * statics. The S handlers store the origin and turn to the second picture; the E handlers store
 * the destination, reveal Play and lead through RoteNumberSet to PathSet, which lights the roads.
 * PlaayBtn swaps the canvases, and PlayBtnFunction loads the origin's scene after the delay.
 * Several steps take no arguments and read the statics, so the values must be stored before they
 * are called.
 */
#include "routes/SelectorMenu.h"

#include "garage/GarageScript.h"
#include "routes/ElevenTown.h"
#include "routes/transfers/Transfer.h"

namespace game {
namespace {

namespace Net = ElevenTown;

using Member = ObjectRef SelectorMenu::*;
using S = SelectorMenu;

// Town numbers start at kFirst, not 0, so the entry is the town less kFirst: with towns 3 to 13,
// town 5 is entry 2, Mullativu2.
const Member kDestinationButtons[Net::kLast - Net::kFirst + 1] = {
    &S::Jaf2,        &S::Kilinochchi2, &S::Mullativu2,    &S::Vavuniya2,
    &S::Mannar2,     &S::Trincomalee2, &S::Anuradhapura2, &S::Polonnaruwa2,
    &S::Batticaloa2, &S::Matale2,      &S::Kandy2};

// Must keep the order in which ElevenTown::Lit fills its flags, as PathSet pairs the two by index.
const Member kSegments[Net::kSegments] = {&S::A, &S::B, &S::C, &S::D, &S::E,
                                          &S::F, &S::G, &S::H, &S::I, &S::j};

constexpr float kPlayDelay = 5;  // s behind the loading canvas

}  // namespace

void SelectorMenu::Describe(ClassInfo<SelectorMenu>& c) {
    c.Field("Image1", &S::Image1)
        .Field("Image2", &S::Image2)
        .Field("Image3", &S::Image3)
        .Field("Image4", &S::Image4)
        .Field("MainCanvas", &S::MainCanvas)
        .Field("Loading", &S::Loading)
        .Field("Jaf1", &S::Jaf1)
        .Field("Kilinochchi1", &S::Kilinochchi1)
        .Field("Mullativu1", &S::Mullativu1)
        .Field("Vavuniya1", &S::Vavuniya1)
        .Field("Mannar1", &S::Mannar1)
        .Field("Trincomalee1", &S::Trincomalee1)
        .Field("Anuradhapura1", &S::Anuradhapura1)
        .Field("Polonnaruwa1", &S::Polonnaruwa1)
        .Field("Batticaloa1", &S::Batticaloa1)
        .Field("Matale1", &S::Matale1)
        .Field("Kandy1", &S::Kandy1)
        .Field("Jaf2", &S::Jaf2)
        .Field("Kilinochchi2", &S::Kilinochchi2)
        .Field("Mullativu2", &S::Mullativu2)
        .Field("Vavuniya2", &S::Vavuniya2)
        .Field("Mannar2", &S::Mannar2)
        .Field("Trincomalee2", &S::Trincomalee2)
        .Field("Anuradhapura2", &S::Anuradhapura2)
        .Field("Polonnaruwa2", &S::Polonnaruwa2)
        .Field("Batticaloa2", &S::Batticaloa2)
        .Field("Matale2", &S::Matale2)
        .Field("Kandy2", &S::Kandy2)
        .Field("A", &S::A)
        .Field("B", &S::B)
        .Field("C", &S::C)
        .Field("D", &S::D)
        .Field("E", &S::E)
        .Field("F", &S::F)
        .Field("G", &S::G)
        .Field("H", &S::H)
        .Field("I", &S::I)
        .Field("j", &S::j)
        .Field("Play", &S::Play);
    // The strings are the names by which handlers are called, PlayBtnFunction by Invoke among
    // them, so odd spellings such as PlaayBtn and RoteNumberSet have to match.
    c.Op("FirstPlay", &S::FirstPlay)
        .Op("SJaffna", &S::SJaffna)
        .Op("SKilinochchi", &S::SKilinochchi)
        .Op("SMullativu", &S::SMullativu)
        .Op("SVavniya", &S::SVavniya)
        .Op("SMannar", &S::SMannar)
        .Op("STrincomalee", &S::STrincomalee)
        .Op("SAnuradapura", &S::SAnuradapura)
        .Op("SPolonnaruwa", &S::SPolonnaruwa)
        .Op("SBatticaloa", &S::SBatticaloa)
        .Op("SMatale", &S::SMatale)
        .Op("SKandy", &S::SKandy)
        .Op("PressBtnOne", &S::PressBtnOne)
        .Op("EJaffna", &S::EJaffna)
        .Op("EKilinochchi", &S::EKilinochchi)
        .Op("EMullativ", &S::EMullativ)
        .Op("EVavuniya", &S::EVavuniya)
        .Op("EMannar", &S::EMannar)
        .Op("ETrincomalee", &S::ETrincomalee)
        .Op("EAnuradhapura", &S::EAnuradhapura)
        .Op("EPolonnaruwa", &S::EPolonnaruwa)
        .Op("EBatticaloa", &S::EBatticaloa)
        .Op("EMathale", &S::EMathale)
        .Op("EKandy", &S::EKandy)
        .Op("RoteNumberSet", &S::RoteNumberSet)
        .Op("PathSet", &S::PathSet)
        .Op("PlaayBtn", &S::PlaayBtn)
        .Op("PlayBtnFunction", &S::PlayBtnFunction)
        .Op("ResetBtn", &S::ResetBtn);
}

// Leaves the origin map, Image1, as the only one of the four pictures showing.
void SelectorMenu::FirstPlay() {
    Image3->SetActive(false);
    Image4->SetActive(false);
    Image1->SetActive(true);
    Image2->SetActive(false);
}

// The town is stored first because PressBtnOne reads it from OpenNumber.
void SelectorMenu::Origin(int town) {
    OpenNumber = town;
    PressBtnOne();
}

void SelectorMenu::PressBtnOne() {
    Image1->SetActive(false);
    Image2->SetActive(true);
    // Hides the origin among the destinations, so a trip to the same town cannot be picked. The
    // check also guards the index: OpenNumber 0 would give a negative one.
    if (Net::IsTown(OpenNumber))
        (this->*kDestinationButtons[OpenNumber - Net::kFirst])->SetActive(false);
}

// EndNumber has to be set before RoteNumberSet, which takes both towns from the statics.
void SelectorMenu::Destination(int town) {
    EndNumber = town;
    Play->SetActive(true);
    RoteNumberSet();
}

void SelectorMenu::RoteNumberSet() {
    // Zero means the two towns make no route, and then the former number is kept. Eleven origins
    // with ten destinations each give the numbers 1 to 110.
    if (int route = Net::RouteNumber(OpenNumber, EndNumber)) RouteNumber = route;
    PathSet();
}

void SelectorMenu::PathSet() {
    // The array starts uninitialised and may be read only once Lit has returned true. For a number
    // that is no route, the map stays as it was.
    bool lit[Net::kSegments];
    if (!Net::Lit(RouteNumber, lit)) return;
    // Writes every segment, lit or not, which clears the roads of an earlier choice.
    for (int s = 0; s < Net::kSegments; ++s) (this->*kSegments[s])->SetActive(lit[s]);
}

// The canvases are switched through enabled, unlike the pictures, which use SetActive.
void SelectorMenu::PlaayBtn() {
    MainCanvas->enabled = false;
    Loading->enabled = true;
    Invoke("PlayBtnFunction", kPlayDelay);
}

void SelectorMenu::PlayBtnFunction() {
    transfer::SetStart(&GarageScript::TownStart, "GarageScript", "SelectorMenu");
    // The town number itself is the scene index, so the towns' numbering and the scene list must
    // agree: origin 3 loads scene 3.
    if (Net::IsTown(OpenNumber)) engine::LoadScene(OpenNumber);
}

void SelectorMenu::ResetBtn() {
    Play->SetActive(false);
    Image1->SetActive(true);
    Image2->SetActive(false);
}

// The origin handlers only supply ElevenTown's constant for their town; these numbers are separate
// from the RouteNetwork ones used by RouteSelect.
void SelectorMenu::SJaffna() {
    Origin(Net::Jaffna);
}
void SelectorMenu::SKilinochchi() {
    Origin(Net::Kilinochchi);
}
void SelectorMenu::SMullativu() {
    Origin(Net::Mullativu);
}
void SelectorMenu::SVavniya() {
    Origin(Net::Vavuniya);
}
void SelectorMenu::SMannar() {
    Origin(Net::Mannar);
}
void SelectorMenu::STrincomalee() {
    Origin(Net::Trincomalee);
}
void SelectorMenu::SAnuradapura() {
    Origin(Net::Anuradhapura);
}
void SelectorMenu::SPolonnaruwa() {
    Origin(Net::Polonnaruwa);
}
void SelectorMenu::SBatticaloa() {
    Origin(Net::Batticaloa);
}
void SelectorMenu::SMatale() {
    Origin(Net::Matale);
}
void SelectorMenu::SKandy() {
    Origin(Net::Kandy);
}

// Choosing another destination runs the whole chain again, so number and lit roads follow the
// latest choice.
void SelectorMenu::EJaffna() {
    Destination(Net::Jaffna);
}
void SelectorMenu::EKilinochchi() {
    Destination(Net::Kilinochchi);
}
void SelectorMenu::EMullativ() {
    Destination(Net::Mullativu);
}
void SelectorMenu::EVavuniya() {
    Destination(Net::Vavuniya);
}
void SelectorMenu::EMannar() {
    Destination(Net::Mannar);
}
void SelectorMenu::ETrincomalee() {
    Destination(Net::Trincomalee);
}
void SelectorMenu::EAnuradhapura() {
    Destination(Net::Anuradhapura);
}
void SelectorMenu::EPolonnaruwa() {
    Destination(Net::Polonnaruwa);
}
void SelectorMenu::EBatticaloa() {
    Destination(Net::Batticaloa);
}
void SelectorMenu::EMathale() {
    Destination(Net::Matale);
}
void SelectorMenu::EKandy() {
    Destination(Net::Kandy);
}

}  // namespace game

/*
 * Runs the mode screen from two pieces of state: the tab, which lives only in which objects are
 * active, and the shared TourNumber. Tab buttons pass through SelectTab, tour buttons through
 * SelectTour, and Update draws the tour marks from TourNumber. Play and Back show the loading
 * picture first and change scene in a delayed second step.
 */
#include "routes/SelectionCode.h"

#include "game/Scenes.h"

namespace game {
namespace {

constexpr float kLoadingShownFor = 5;
constexpr float kPlayDelay = 3;
constexpr float kBackDelay = 1;
constexpr int kTabs = 3;
constexpr int kTours = 3;
constexpr int kTourScene = 3;  // the city tour, in the tours edition's scene list

using Member = ObjectRef SelectionCode::*;

// Each tab's mark and page, tab 1 the tours, 2 the routes, 3 the race.
struct Tab {
    Member mark, page;
};
// SelectTab takes tabs counted from 1, so tab 2 is entry 1, the route pair.
const Tab kTabList[kTabs] = {
    {&SelectionCode::TourRed, &SelectionCode::TourPanel},
    {&SelectionCode::RouteRed, &SelectionCode::RoutePanel},
    {&SelectionCode::RaceRed, &SelectionCode::RacePanel},
};

// The mark of each tour's button, tour 1 first.
const Member kTourMarks[kTours] = {&SelectionCode::OneRed, &SelectionCode::TwoRed,
                                   &SelectionCode::ThreeRed};

}  // namespace

void SelectionCode::Describe(ClassInfo<SelectionCode>& c) {
    c.Field("PlayButton", &SelectionCode::PlayButton)
        .Field("Loading", &SelectionCode::Loading)
        .Field("TourRed", &SelectionCode::TourRed)
        .Field("TourPanel", &SelectionCode::TourPanel)
        .Field("RouteRed", &SelectionCode::RouteRed)
        .Field("RoutePanel", &SelectionCode::RoutePanel)
        .Field("RaceRed", &SelectionCode::RaceRed)
        .Field("RacePanel", &SelectionCode::RacePanel)
        .Field("OneRed", &SelectionCode::OneRed)
        .Field("TwoRed", &SelectionCode::TwoRed)
        .Field("ThreeRed", &SelectionCode::ThreeRed);
    // LoadingOK, PlayOk and BackOk are listed because Invoke names them as text.
    c.Op("LoadingOK", &SelectionCode::LoadingOK)
        .Op("TourBtn", &SelectionCode::TourBtn)
        .Op("RouteBtn", &SelectionCode::RouteBtn)
        .Op("RaceBtn", &SelectionCode::RaceBtn)
        .Op("OneSelect", &SelectionCode::OneSelect)
        .Op("TwoSelect", &SelectionCode::TwoSelect)
        .Op("ThreeSelect", &SelectionCode::ThreeSelect)
        .Op("Play", &SelectionCode::Play)
        .Op("PlayOk", &SelectionCode::PlayOk)
        .Op("Back", &SelectionCode::Back)
        .Op("BackOk", &SelectionCode::BackOk);
}

// Opens on the tour tab and takes the loading picture away after five seconds.
void SelectionCode::Start() {
    SelectTab(1);
    Invoke("LoadingOK", kLoadingShownFor);
}

// Any tour number but 1 to 3 leaves every mark hidden.
void SelectionCode::Update() {
    // With TourNumber 2, only i = 1 matches and TwoRed is shown.
    for (int i = 0; i < kTours; ++i) (this->*kTourMarks[i])->SetActive(TourNumber == i + 1);
}

void SelectionCode::LoadingOK() {
    Loading->SetActive(false);
}

// Writes every mark and page on each call, so exactly one tab is open for 1 to 3, whichever was
// open before.
void SelectionCode::SelectTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        (this->*kTabList[i].mark)->SetActive(i + 1 == tab);
        (this->*kTabList[i].page)->SetActive(i + 1 == tab);
    }
}

void SelectionCode::TourBtn() {
    SelectTab(1);
}

void SelectionCode::RouteBtn() {
    SelectTab(2);
}

void SelectionCode::RaceBtn() {
    SelectTab(3);
}

// Only stores the choice and reveals Play; the mark follows at the next Update.
void SelectionCode::SelectTour(int tour) {
    TourNumber = tour;
    PlayButton->SetActive(true);
}

void SelectionCode::OneSelect() {
    SelectTour(1);
}

void SelectionCode::TwoSelect() {
    SelectTour(2);
}

void SelectionCode::ThreeSelect() {
    SelectTour(3);
}

void SelectionCode::Play() {
    Loading->SetActive(true);
    Invoke("PlayOk", kPlayDelay);
}

// The same scene is loaded whichever tour is marked.
void SelectionCode::PlayOk() {
    engine::LoadScene(kTourScene);
}

void SelectionCode::Back() {
    Loading->SetActive(true);
    // Shorter than the wait before a tour: one second against three.
    Invoke("BackOk", kBackDelay);
}

void SelectionCode::BackOk() {
    engine::LoadScene(Scenes::kMainMenu);
}

}  // namespace game

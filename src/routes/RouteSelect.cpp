/*
 * Turns two town choices into a route number, lit road segments and a fare indicator. The One
 * handlers go through Origin, which switches to the second map; the Two handlers go through
 * Destination, which runs RouteSet and then Money. The towns stay in this object, while the route
 * number is static, so the region scenes can read it at their start. PlayButton shows the loading
 * picture and AB later loads the scene of the origin. Reset puts the screen back to the choice of
 * an origin.
 */
#include "routes/RouteSelect.h"

#include "game/RouteNetwork.h"

namespace game {
namespace {

namespace Net = RouteNetwork;

using Member = ObjectRef RouteSelect::*;

// The order is the numbering: town t sits at entry t - 1, so these must follow RouteNetwork's town
// numbers. TownButton(11) reads entry 10, Kandy.
const Member kTownButtons[Net::kTowns] = {
    &RouteSelect::Jaffna,       &RouteSelect::Kilinochchi, &RouteSelect::Mullativu,
    &RouteSelect::Vavuniya,     &RouteSelect::Mannar,      &RouteSelect::Trincomalee,
    &RouteSelect::Anuradhapura, &RouteSelect::Polonnaruwa, &RouteSelect::Batticaloa,
    &RouteSelect::Matale,       &RouteSelect::Kandy,       &RouteSelect::Kurunegala,
    &RouteSelect::Puttalama,    &RouteSelect::NuwaraEliya};

// Indexed directly by the segment numbers that RouteNetwork::PathSegments returns, so a change of
// order here would light the wrong roads.
const Member kSegments[Net::kSegments] = {
    &RouteSelect::A, &RouteSelect::B, &RouteSelect::C, &RouteSelect::D, &RouteSelect::E,
    &RouteSelect::F, &RouteSelect::G, &RouteSelect::H, &RouteSelect::I, &RouteSelect::J,
    &RouteSelect::K, &RouteSelect::L, &RouteSelect::M};

constexpr int kFares = 7;  // the longest path has seven segments
// Entry n - 1 stands for a trip of n segments.
const Member kFareIndicators[kFares] = {
    &RouteSelect::OneH,  &RouteSelect::TwoH, &RouteSelect::ThreeH, &RouteSelect::ForeH,
    &RouteSelect::FiveH, &RouteSelect::SixH, &RouteSelect::SevenH};

// Zero, the value for no choice, fails this test, so one check covers both an unset and an
// out-of-range town.
bool IsTown(int t) {
    return t >= 1 && t <= Net::kTowns;
}

}  // namespace

void RouteSelect::Describe(ClassInfo<RouteSelect>& c) {
    c.Field("One", &RouteSelect::One)
        .Field("Two", &RouteSelect::Two)
        .Field("ImageOne", &RouteSelect::ImageOne)
        .Field("ImageTwo", &RouteSelect::ImageTwo)
        .Field("Jaffna", &RouteSelect::Jaffna)
        .Field("Kilinochchi", &RouteSelect::Kilinochchi)
        .Field("Mullativu", &RouteSelect::Mullativu)
        .Field("Vavuniya", &RouteSelect::Vavuniya)
        .Field("Mannar", &RouteSelect::Mannar)
        .Field("Trincomalee", &RouteSelect::Trincomalee)
        .Field("Anuradhapura", &RouteSelect::Anuradhapura)
        .Field("Polonnaruwa", &RouteSelect::Polonnaruwa)
        .Field("Batticaloa", &RouteSelect::Batticaloa)
        .Field("Matale", &RouteSelect::Matale)
        .Field("Kandy", &RouteSelect::Kandy)
        .Field("Kurunegala", &RouteSelect::Kurunegala)
        .Field("Puttalama", &RouteSelect::Puttalama)
        .Field("NuwaraEliya", &RouteSelect::NuwaraEliya)
        .Field("A", &RouteSelect::A)
        .Field("B", &RouteSelect::B)
        .Field("C", &RouteSelect::C)
        .Field("D", &RouteSelect::D)
        .Field("E", &RouteSelect::E)
        .Field("F", &RouteSelect::F)
        .Field("G", &RouteSelect::G)
        .Field("H", &RouteSelect::H)
        .Field("I", &RouteSelect::I)
        .Field("J", &RouteSelect::J)
        .Field("K", &RouteSelect::K)
        .Field("L", &RouteSelect::L)
        .Field("M", &RouteSelect::M)
        .Field("OneH", &RouteSelect::OneH)
        .Field("TwoH", &RouteSelect::TwoH)
        .Field("ThreeH", &RouteSelect::ThreeH)
        .Field("ForeH", &RouteSelect::ForeH)
        .Field("FiveH", &RouteSelect::FiveH)
        .Field("SixH", &RouteSelect::SixH)
        .Field("SevenH", &RouteSelect::SevenH)
        .Field("LoadingImage", &RouteSelect::LoadingImage)
        .Field("PlayBtn", &RouteSelect::PlayBtn);
    // The handlers are registered under text names, and PlayButton's delayed call uses one of
    // them, "AB".
    c.Op("Reset", &RouteSelect::Reset)
        .Op("OneJaffna", &RouteSelect::OneJaffna)
        .Op("OneKilinochchi", &RouteSelect::OneKilinochchi)
        .Op("OneMullativu", &RouteSelect::OneMullativu)
        .Op("OneVavunia", &RouteSelect::OneVavunia)
        .Op("OneMannar", &RouteSelect::OneMannar)
        .Op("OneTrincomalee", &RouteSelect::OneTrincomalee)
        .Op("OneAnuradhapura", &RouteSelect::OneAnuradhapura)
        .Op("OnePolonnaruwa", &RouteSelect::OnePolonnaruwa)
        .Op("OneBatticaloa", &RouteSelect::OneBatticaloa)
        .Op("OneMatale", &RouteSelect::OneMatale)
        .Op("OneKandy", &RouteSelect::OneKandy)
        .Op("OneKurunegala", &RouteSelect::OneKurunegala)
        .Op("OnePuttalama", &RouteSelect::OnePuttalama)
        .Op("OneNuwaraEliya", &RouteSelect::OneNuwaraEliya)
        .Op("TwoJaffna", &RouteSelect::TwoJaffna)
        .Op("TwoKilinochchi", &RouteSelect::TwoKilinochchi)
        .Op("TwoMullativu", &RouteSelect::TwoMullativu)
        .Op("TwoVavunia", &RouteSelect::TwoVavunia)
        .Op("TwoMannar", &RouteSelect::TwoMannar)
        .Op("TwoTrincomalee", &RouteSelect::TwoTrincomalee)
        .Op("TwoAnuradhapura", &RouteSelect::TwoAnuradhapura)
        .Op("TwoPolonnaruwa", &RouteSelect::TwoPolonnaruwa)
        .Op("TwoBatticaloa", &RouteSelect::TwoBatticaloa)
        .Op("TwoMatale", &RouteSelect::TwoMatale)
        .Op("TwoKandy", &RouteSelect::TwoKandy)
        .Op("TwoKurunegala", &RouteSelect::TwoKurunegala)
        .Op("TwoPuttalama", &RouteSelect::TwoPuttalama)
        .Op("TwoNuwaraEliya", &RouteSelect::TwoNuwaraEliya)
        .Op("RouteSet", &RouteSelect::RouteSet)
        .Op("Money", &RouteSelect::Money)
        .Op("PlayButton", &RouteSelect::PlayButton)
        .Op("AB", &RouteSelect::AB);
}

// Does no range check: the callers pass RouteNetwork's town constants or loop from 1 to kTowns.
ObjectRef& RouteSelect::TownButton(int town) {
    return this->*kTownButtons[town - 1];
}

ObjectRef& RouteSelect::Segment(int index) {
    return this->*kSegments[index];
}

// Takes a count, not an index, so 0 would read before the table; Money rejects such counts first.
ObjectRef& RouteSelect::Fare(int segments) {
    return this->*kFareIndicators[segments - 1];
}

// Undoes what Origin, Destination, RouteSet and Money change on the screen. Each reference used
// here must be set, since none is tested before use.
void RouteSelect::Reset() {
    PlayBtn->SetActive(false);
    ImageTwo->SetActive(false);
    ImageOne->SetActive(true);
    for (int n = 1; n <= kFares; ++n) Fare(n)->SetActive(false);
    // Clears the shared number too, so a region scene would find no route until a new trip is
    // chosen.
    RouteNumber = 0;
    One = Two = 0;
    for (int s = 0; s < Net::kSegments; ++s) Segment(s)->SetActive(false);
    // Brings back the destination button that Origin hid.
    for (int t = 1; t <= Net::kTowns; ++t) TownButton(t)->SetActive(true);
}

// Stores the first town and moves from the first map to the second. The route number is untouched
// until a destination is given.
void RouteSelect::Origin(int town) {
    One = town;
    ImageOne->SetActive(false);
    ImageTwo->SetActive(true);
    // A trip from a town to itself cannot be chosen on the screen.
    TownButton(town)->SetActive(false);
}

// RouteSet must come before Money, because the fare is worked out from the RouteNumber that
// RouteSet stores.
void RouteSelect::Destination(int town) {
    Two = town;
    PlayBtn->SetActive(true);
    RouteSet();
    Money();
}

// Can also be called by its registered name, so it checks both towns itself. Without two different
// valid towns, the number and the lit segments stay as they were.
void RouteSelect::RouteSet() {
    if (!IsTown(One) || !IsTown(Two) || One == Two) return;
    // The number depends on direction: 14 origins with 13 destinations each make the 182 trips.
    RouteNumber = Net::RouteNumber(One, Two);
    // Marks the path first and then writes all segments once, so roads lit for an earlier
    // destination go dark in the same pass.
    bool lit[Net::kSegments] = {};
    for (int s : Net::PathSegments(One, Two)) lit[s] = true;
    for (int s = 0; s < Net::kSegments; ++s) Segment(s)->SetActive(lit[s]);
}

// The fare follows the number of segments on the path, not the towns themselves. A count outside 1
// to 7 leaves the indicators unchanged.
void RouteSelect::Money() {
    int segments = Net::SegmentCount(RouteNumber);
    if (segments < 1 || segments > kFares) return;  // not a route
    // Leaves exactly one indicator active: a trip of three segments shows ThreeH and hides the
    // other six.
    for (int n = 1; n <= kFares; ++n) Fare(n)->SetActive(n == segments);
}

// The picture appears at once and the scene change follows five seconds later through AB.
void RouteSelect::PlayButton() {
    LoadingImage->SetActive(true);
    Invoke("AB", 5);
}

// Loads by origin alone; the destination reaches the region scene inside RouteNumber. With no
// origin chosen, nothing is loaded.
void RouteSelect::AB() {
    if (!IsTown(One)) return;
    engine::LoadScene(Net::RegionScene(One));
}

// The origin handlers differ only in the town constant they pass. Spellings such as OneVavunia are
// the registered names, so a rename must be carried into Describe as well.
void RouteSelect::OneJaffna() {
    Origin(Net::Jaffna);
}
void RouteSelect::OneKilinochchi() {
    Origin(Net::Kilinochchi);
}
void RouteSelect::OneMullativu() {
    Origin(Net::Mullativu);
}
void RouteSelect::OneVavunia() {
    Origin(Net::Vavuniya);
}
void RouteSelect::OneMannar() {
    Origin(Net::Mannar);
}
void RouteSelect::OneTrincomalee() {
    Origin(Net::Trincomalee);
}
void RouteSelect::OneAnuradhapura() {
    Origin(Net::Anuradhapura);
}
void RouteSelect::OnePolonnaruwa() {
    Origin(Net::Polonnaruwa);
}
void RouteSelect::OneBatticaloa() {
    Origin(Net::Batticaloa);
}
void RouteSelect::OneMatale() {
    Origin(Net::Matale);
}
void RouteSelect::OneKandy() {
    Origin(Net::Kandy);
}
void RouteSelect::OneKurunegala() {
    Origin(Net::Kurunegala);
}
void RouteSelect::OnePuttalama() {
    Origin(Net::Puttalama);
}
void RouteSelect::OneNuwaraEliya() {
    Origin(Net::NuwaraEliya);
}

// The destination handlers mirror the origin ones; each call recomputes route and fare, so a
// different destination simply replaces the last.
void RouteSelect::TwoJaffna() {
    Destination(Net::Jaffna);
}
void RouteSelect::TwoKilinochchi() {
    Destination(Net::Kilinochchi);
}
void RouteSelect::TwoMullativu() {
    Destination(Net::Mullativu);
}
void RouteSelect::TwoVavunia() {
    Destination(Net::Vavuniya);
}
void RouteSelect::TwoMannar() {
    Destination(Net::Mannar);
}
void RouteSelect::TwoTrincomalee() {
    Destination(Net::Trincomalee);
}
void RouteSelect::TwoAnuradhapura() {
    Destination(Net::Anuradhapura);
}
void RouteSelect::TwoPolonnaruwa() {
    Destination(Net::Polonnaruwa);
}
void RouteSelect::TwoBatticaloa() {
    Destination(Net::Batticaloa);
}
void RouteSelect::TwoMatale() {
    Destination(Net::Matale);
}
void RouteSelect::TwoKandy() {
    Destination(Net::Kandy);
}
void RouteSelect::TwoKurunegala() {
    Destination(Net::Kurunegala);
}
void RouteSelect::TwoPuttalama() {
    Destination(Net::Puttalama);
}
void RouteSelect::TwoNuwaraEliya() {
    Destination(Net::NuwaraEliya);
}

}  // namespace game

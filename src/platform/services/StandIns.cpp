/*
 * Holds the gallery's queued pick and permission and the advert answers in process-wide state, for
 * the bridges to read.
 */
#include "platform/services/StandIns.h"

#include "platform/services/ServiceSettings.h"

namespace engine {

namespace Gallery {
namespace {
NextPick gNext;
Permission gPermission = Permission::Granted;
}  // namespace
void SetNextPick(const NextPick& p) {
    gNext = p;
    gNext.set = true;
}
NextPick TakeNextPick() {
    NextPick p = gNext;
    // Taking the pick empties the queue, so it answers one request.
    gNext = {};
    return p;
}
void SetPermission(Permission p) {
    gPermission = p;
}
Permission GetPermission() {
    return gPermission;
}
}  // namespace Gallery

namespace Ads {
Answers& Current() {
    static Answers a;
    static bool read = false;
    if (!read) {
        // Set before Get, because reading the settings calls Current again and would otherwise
        // recurse without end.
        read = true;
        ServiceSettings::Get();
    }
    return a;
}
}  // namespace Ads

}  // namespace engine

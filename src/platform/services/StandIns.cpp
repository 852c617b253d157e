#include "platform/services/StandIns.h"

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
    return a;
}
}  // namespace Ads

}  // namespace engine

#include "driving/Keys.h"

namespace game {

void Keys::Describe(ClassInfo<Keys>&) {}

}  // namespace game

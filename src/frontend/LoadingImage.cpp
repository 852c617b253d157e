/*
 * Schedules Complete by its registered name at Start; Complete then deactivates Image, which is
 * left as it was until then.
 */
#include "frontend/LoadingImage.h"

namespace game {
namespace {
constexpr float kLoadingTime = 5;
}

void LoadingImage::Describe(ClassInfo<LoadingImage>& c) {
    c.Field("Image", &LoadingImage::Image);
    c.Op("Complete", &LoadingImage::Complete);
}

void LoadingImage::Start() {
    Invoke("Complete", kLoadingTime);
}

void LoadingImage::Complete() {
    Image->SetActive(false);
}

}  // namespace game

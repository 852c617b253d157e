// The screenshot: the panel hidden and the watermark shown in the captured frame and restored
// after, the picture in the album as a PNG put in place by a rename, and the saves that fail.
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ServiceScene.h"
#include "driving/Keys.h"
#include "platform/services/Gallery.h"
#include "platform/services/Screen.h"
#include "services/ScreenShot.h"

namespace servicetest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Takes pictures in the driving scene with a reader in place of the real screen, and checks the
// file, the log and the state of the canvases. GetPoto() switches the panel and the watermark at
// once, the next frame calls the reader and switches them back, and the frame after that logs the
// outcome of the save. The reader notes what was showing in two flags and in the first pixel, so
// the saved file can be checked against the same moment. Each test has its own pictures folder.
class ScreenShotTest : public ServiceScene {
protected:
    void SetUp() override {
        ServiceScene::SetUp();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs side by side apart, and the test's name keeps the tests of one
        // run apart.
        pictures = fs::temp_directory_path() / ("intercity-shots-" + std::to_string(::getpid())) /
                   info->name();
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        engine::Gallery::SetPicturesDir(pictures.string());
        engine::Gallery::SetPermission(engine::Gallery::Permission::Granted);
        // The frame as drawn: what was showing, and a picture that says so in its first pixel.
        engine::Screen::SetReader([this] {
            // Looked up when the frame is captured, not when the reader is set, so the flags tell
            // the state in the picture itself.
            panelShown = Find("DriveCanvas")->activeSelf();
            markShown = Find("ShotCanvas/WaterMark")->activeSelf();
            engine::Picture p = engine::Screen::Placeholder();
            p.rgba[0] = markShown ? 200 : 0;
            p.rgba[1] = panelShown ? 100 : 0;
            return p;
        });
        Load("driving.json");
        Take();
    }
    void TearDown() override {
        // The reader holds this fixture's pointer and must be gone before the fixture is.
        engine::Screen::SetReader(nullptr);
        engine::Gallery::SetPicturesDir("");
        engine::Gallery::SetPermission(engine::Gallery::Permission::Granted);
        // The parent is the folder named after the process, so nothing of the run stays in the
        // temporary directory.
        fs::remove_all(pictures.parent_path());
        ServiceScene::TearDown();
    }
    void Shoot() {
        engine::FindObjectOfType<game::ScreenShot>()->GetPoto();
        Frame();  // drawn and captured
        Frame();  // the save's answer
    }
    void ExpectRestored() {
        EXPECT_TRUE(Find("DriveCanvas")->activeSelf());
        EXPECT_FALSE(Find("ShotCanvas/WaterMark")->activeSelf());
    }
    fs::path Target() const { return pictures / "Velmora" / "ZELQ.png"; }
    // Names in the album other than the picture's, such as a temporary file the save did not clean
    // up. Empty when the album is missing or is itself a file.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> out;
        if (fs::is_directory(pictures / "Velmora"))
            for (auto& e : fs::directory_iterator(pictures / "Velmora"))
                if (e.path().filename() != "ZELQ.png") out.push_back(e.path().filename().string());
        return out;
    }
    fs::path pictures;
    // They start as the opposite of what a good capture gives, so a reader that was never called
    // fails the checks.
    bool panelShown = true, markShown = false;
};

TEST_F(ScreenShotTest, ThePictureHasTheWatermarkAndNoPanelAndLandsInTheAlbum) {
    engine::FindObjectOfType<game::ScreenShot>()->GetPoto();
    EXPECT_FALSE(Find("DriveCanvas")->activeSelf());
    EXPECT_TRUE(Find("ShotCanvas/WaterMark")->activeSelf());
    Frame();
    EXPECT_FALSE(panelShown);
    EXPECT_TRUE(markShown);
    ExpectRestored();
    Frame();
    // The path follows "True" with nothing in between.
    EXPECT_THAT(Take(), ElementsAre("info: PermissionResult:Granted",
                                    "info: Media save result:True" + Target().string()));
    int w = 0, h = 0, n = 0;
    // With 0 as the wanted channel count, stb_image keeps the file's own and reports it in n.
    unsigned char* px = stbi_load(Target().c_str(), &w, &h, &n, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(n, 3);  // 24-bit RGB
    // PNG is lossless, so the reader's values come back exactly: 200 for the watermark showing, 0
    // for the panel hidden.
    EXPECT_EQ(px[0], 200);
    EXPECT_EQ(px[1], 0);
    stbi_image_free(px);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(ScreenShotTest, ASecondPictureReplacesTheFirstThroughARename) {
    Shoot();
    auto first = fs::last_write_time(Target());
    // These 16 bytes are what the second save must replace; the size check of more than 100 bytes
    // tells a real picture from them.
    std::ofstream(Target(), std::ios::binary | std::ios::trunc) << "an older picture";
    Shoot();
    EXPECT_GT(fs::file_size(Target()), 100u);
    // Not strictly later, since a coarse file clock can give both saves the same time.
    EXPECT_GE(fs::last_write_time(Target()), first);
    EXPECT_TRUE(Leftovers().empty());
}

// An album that cannot be written: one error line, the outcome logged, the panel back, and
// the game runs on; the rename's failure leaves no temporary file behind.
TEST_F(ScreenShotTest, AnAlbumThatCannotBeWrittenIsOneErrorLineAndTheGameGoesOn) {
    struct Case {
        const char* name;
        // Puts something in the way of the save: a file where the album folder should be, or a
        // folder that is not empty where the picture should be, which a rename cannot replace.
        void (*block)(const fs::path& pictures);
    };
    const Case cases[] = {
        {"album is a file", [](const fs::path& p) { std::ofstream(p / "Velmora") << "x"; }},
        {"picture name is a folder",
         [](const fs::path& p) { fs::create_directories(p / "Velmora" / "ZELQ.png" / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's obstacle, since a file named like the album would stop the
        // next case from creating its folders.
        fs::remove_all(pictures / "Velmora");
        c.block(pictures);
        Shoot();
        std::vector<std::string> log = Take();
        ASSERT_EQ(log.size(), 3u);
        // Only the start is compared, as the reason after the colon depends on the failure.
        EXPECT_EQ(log[0].rfind("error: cannot save the picture " + Target().string() + ": ", 0), 0u)
            << log[0];
        EXPECT_EQ(log[1], "info: PermissionResult:Granted");
        EXPECT_EQ(log[2], "info: Media save result:False" + Target().string());
        ExpectRestored();
        std::vector<std::string> left = Leftovers();
        EXPECT_TRUE(left.empty()) << left.front();
        // Runs on to see that the failed save is not tried or reported again.
        Run(1);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(ScreenShotTest, APermissionNotGrantedSavesNothingAndRestoresThePanel) {
    for (auto p : {engine::Gallery::Permission::Denied, engine::Gallery::Permission::ShouldAsk}) {
        engine::Gallery::SetPermission(p);
        Shoot();
        // The permission's line stands alone: without a grant there is no save and so no result
        // line.
        EXPECT_THAT(Take(), ElementsAre(std::string("info: PermissionResult:") +
                                        engine::Gallery::PermissionName(p)));
        ExpectRestored();
        EXPECT_FALSE(fs::exists(Target()));
    }
}

TEST_F(ScreenShotTest, TheWiperSignShowsOnlyWhileTheWipersAreOnFromTheFirstFrame) {
    for (int wpr : {0, 1, 2}) {
        SCOPED_TRACE(wpr);
        // Set before Load(), whose first frame must already show the right state.
        game::Keys::Wpr = wpr;
        Load("driving.json");
        EXPECT_EQ(Find("ShotCanvas/WiperSign")->activeSelf(), wpr == 2);
    }
    // The loop ended at 2 with the sign showing, so this checks that one frame is enough to hide
    // it again.
    game::Keys::Wpr = 1;
    Frame();
    EXPECT_FALSE(Find("ShotCanvas/WiperSign")->activeSelf());
}

}  // namespace
}  // namespace servicetest

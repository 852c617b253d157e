// Capture requests: answered at the end of the frame, after the frame was drawn; headless
// with a plain picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Screen.h"

using namespace engine;

namespace {

// Checks when a capture request is answered and with which picture. RequestCapture only queues a
// callback; Engine's Frame draws through the presenter, then takes a picture from the reader, or a
// plain one if there is none, and answers. The tests share one engine and one Screen, so the
// fixture clears both afterwards. Recording and the callbacks write to a common log, which shows
// the order.
struct Recording : Presenter {
    std::vector<std::string>* log;
    explicit Recording(std::vector<std::string>* l) : log(l) {}
    void Draw(Scene&) override { log->push_back("draw"); }
};

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The reader captures locals of the test body and the presenter is one, so both are
        // unhooked before anything can draw or read again.
        Screen::SetReader(nullptr);
        Engine::Get().SetPresenter(nullptr);
        Engine::Get().Reset();
    }
};

TEST_F(ScreenTest, HeadlessCaptureIsAnOpaqueDarkPictureAtTheEndOfTheFrame) {
    int answers = 0;
    Picture got;
    Screen::RequestCapture([&](const Picture& p) {
        ++answers;
        got = p;
    });
    EXPECT_EQ(answers, 0);
    Engine::Get().Frame(Engine::kHeadlessFrame);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(got.width, 1280);
    EXPECT_EQ(got.height, 720);
    ASSERT_EQ(got.rgba.size(), 1280u * 720u * 4u);
    // Four bytes make a pixel. Alpha must be 255, and the three colours equal and between 1 and
    // 79: a dark grey that is not pure black.
    for (size_t i = 0; i < got.rgba.size(); i += 4) {
        ASSERT_EQ(got.rgba[i + 3], 255);
        ASSERT_EQ(got.rgba[i], got.rgba[i + 1]);
        ASSERT_EQ(got.rgba[i], got.rgba[i + 2]);
        ASSERT_LT(got.rgba[i], 80);
        ASSERT_GT(got.rgba[i], 0);
    }
    Engine::Get().Frame(Engine::kHeadlessFrame);
    EXPECT_EQ(answers, 1);  // one request, one answer
}

TEST_F(ScreenTest, TheReaderRunsAfterTheFrameIsDrawn) {
    auto dir = std::filesystem::temp_directory_path() / "intercity_screen_test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "empty.json").string();
    // Draw is given a scene, so one has to be loaded for the presenter to be called; an empty one
    // will do.
    std::ofstream(file) << R"({"scene": "Empty", "objects": []})";

    std::vector<std::string> log;
    Recording presenter(&log);
    Engine& e = Engine::Get();
    e.SetPresenter(&presenter);
    e.LoadSceneFile(file, 0);
    Screen::SetReader([&] {
        log.push_back("read");
        Picture p;
        // Two pixels in one row need 2 * 1 * 4 = 8 bytes.
        p.width = 2;
        p.height = 1;
        p.rgba = {1, 2, 3, 255, 4, 5, 6, 255};
        return p;
    });
    Picture got;
    Screen::RequestCapture([&](const Picture& p) {
        log.push_back("answer");
        got = p;
    });
    e.Frame(Engine::kHeadlessFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"draw", "read", "answer"}));
    EXPECT_EQ(got.width, 2);
    // Byte 4 is the red of the second pixel, which shows that the reader's own bytes came through.
    EXPECT_EQ(got.rgba[4], 4);
    std::filesystem::remove_all(dir);
}

}  // namespace

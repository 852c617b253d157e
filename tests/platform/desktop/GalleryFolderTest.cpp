// The desktop picker's listing of a pictures folder: what the player is offered to pick.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/GalleryPicker.h"

namespace fs = std::filesystem;
using engine::desktop::GalleryEntry;
using engine::desktop::ListGalleryFolder;

namespace {

// Checks what ListGalleryFolder offers for a real folder holding files, directories, links and a
// pipe. The fixture makes an empty directory for the running test and removes it afterwards. A
// test fills it through Touch and At, then compares the returned entries, flattened by Names, with
// the expected order. A folder that cannot be listed gives an empty list and a message in the
// error string.
class GalleryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs going on at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() /
               ("gallery_folder_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    void Touch(const std::string& name) const { std::ofstream(At(name)) << "x"; }

    fs::path dir_;
};

// Folders get a leading slash, so one comparison checks kind, name and order together.
std::vector<std::string> Names(const std::vector<GalleryEntry>& entries) {
    std::vector<std::string> out;
    for (const GalleryEntry& e : entries) out.push_back((e.folder ? "/" : "") + e.name);
    return out;
}

TEST_F(GalleryFolder, FoldersFirstThenPngPicturesByName) {
    for (const char* f : {"b.png", "A.PNG", "photo.jpg", "notes.txt", ".hidden.png", "png"})
        Touch(f);
    fs::create_directories(At("trips"));
    fs::create_directories(At(".cache"));
    fs::create_directories(At("album.png"));
    // The pipe has a picture's extension but is not a regular file, so it must not be listed.
    ASSERT_EQ(mkfifo(At("pipe.png").c_str(), 0600), 0);
    fs::create_symlink(At("trips"), At("linked"));
    fs::create_symlink(At("b.png"), At("c.png"));
    // Nothing creates gone.png, so this link has no target and is left out, while linked and c.png
    // are listed as what they point at.
    fs::create_symlink(At("gone.png"), At("dangling.png"));

    std::string error;
    auto entries = ListGalleryFolder(dir_.string(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"/album.png", "/linked", "/trips", "A.PNG",
                                                        "b.png", "c.png"}));
    EXPECT_EQ(entries[4].path, At("b.png"));
}

TEST_F(GalleryFolder, AMissingFolderSaysSoAndAHugeOneIsCut) {
    std::string error;
    EXPECT_TRUE(ListGalleryFolder(At("nowhere"), error).empty());
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;

    for (int i = 0; i < 30; ++i) Touch("p" + std::to_string(i) + ".png");
    EXPECT_EQ(ListGalleryFolder(dir_.string(), error, 10).size(), 10u);
}

}  // namespace

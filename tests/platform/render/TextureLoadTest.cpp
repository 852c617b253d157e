#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/TextureLoad.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own directory, wiped before and after, so files with the same name in
// different tests, such as good.png or pipe.png, cannot meet.
class TextureLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed is shared by all tests of a pass, so it is the test name that keeps their
        // directories apart.
        dir_ =
            fs::temp_directory_path() /
            ("texture_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left files here, and mkfifo or symlink would
        // then fail because the name is taken.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only joins names and creates nothing, which is what the missing-file cases rely on.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A w x h image whose pixel (x, y) is (x * 40, y * 40, 200, 255 - x).
    static std::vector<std::uint8_t> Pattern(int w, int h, int channels) {
        // Bytes are interleaved, top row first, without padding. The casts wrap at 256, so in a
        // picture wider than 7 pixels column 7 holds 280 - 256 = 24.
        std::vector<std::uint8_t> p;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixel (3, 2) becomes 120, 80, 200, 252, the values the decoding test looks for.
                std::uint8_t px[4] = {std::uint8_t(x * 40), std::uint8_t(y * 40), 200,
                                      std::uint8_t(255 - x)};
                // Taking a prefix of px turns one pattern into grey (first byte only), RGB or
                // RGBA. It also means channels must lie between 1 and 4.
                p.insert(p.end(), px, px + channels);
            }
        return p;
    }

    // A failed write marks the test as failed but still returns the path, so the caller carries
    // on.
    std::string WritePng(const std::string& name, int w, int h, int channels) {
        auto px = Pattern(w, h, channels);
        std::string path = Path(name);
        // The last argument is the distance between rows in bytes; Pattern packs its rows, so it
        // is exactly w * channels.
        EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, channels, px.data(), w * channels));
        return path;
    }

    // Replaces whatever the file held. An empty vector leaves a file of zero bytes, which the
    // empty cases need.
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path dir_;
};

// The CRC-32 that PNG chunks carry, computed bit by bit from the low end: the register starts as
// all ones and is inverted at the end.
std::uint32_t Crc32(const std::uint8_t* data, size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        // Subtracting the low bit from zero gives all ones when it is set and zero otherwise, so
        // the polynomial is applied exactly when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// PNG stores its integers most significant byte first, so 13 is written as 00 00 00 0d.
void PutBE(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(std::uint8_t(x >> s));
}

// A PNG signature and a well-formed IHDR chunk claiming the given size, with no image data.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A chunk's length counts its data alone: 4 bytes of width, 4 of height and the 5 that follow,
    // without type or checksum.
    PutBE(v, 13);
    // The checksum covers the type and the data but not the length, so the place where the type
    // starts is remembered here.
    size_t typeAt = v.size();
    v.insert(v.end(), {'I', 'H', 'D', 'R'});
    PutBE(v, w);
    PutBE(v, h);
    v.insert(v.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    PutBE(v, Crc32(&v[typeAt], v.size() - typeAt));
    return v;
}

// Each source layout must come out as four bytes a pixel, with absent channels filled in.
TEST_F(TextureLoad, DecodesPngAndJpegIntoRgba) {
    struct Case {
        const char* name;
        int channels;
        bool jpeg;
    } cases[] = {
        {"rgba.png", 4, false},
        {"rgb.png", 3, false},
        {"grey.png", 1, false},
        {"photo.jpg", 3, true},
    };
    // Width and height differ so that swapped axes show up in the size checks.
    const int w = 5, h = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        if (c.jpeg) {
            auto px = Pattern(w, h, 3);
            ASSERT_TRUE(stbi_write_jpg(path.c_str(), w, h, 3, px.data(), 100));
        } else {
            WritePng(c.name, w, h, c.channels);
        }
        engine::Texture t;
        // Starting from 7 shows that a load adds one to the version instead of setting a fixed
        // value.
        t.version = 7;
        std::string why;
        // Stops the test on failure, since the pixel lookup below would index into an empty
        // buffer.
        ASSERT_TRUE(engine::LoadTexturePixels(path, t, why)) << why;
        EXPECT_EQ(t.width, w);
        EXPECT_EQ(t.height, h);
        EXPECT_EQ(t.version, 8u);
        ASSERT_EQ(t.rgba.size(), size_t(w * h * 4));
        // Pixel (3, 2), rows top first.
        const std::uint8_t* p = &t.rgba[(2 * w + 3) * 4];
        // JPEG loses detail even at quality 100, so its colours may be off by up to 24; PNG must
        // match exactly.
        int tolerance = c.jpeg ? 24 : 0;
        // A grey picture stores only x * 40, so green repeats red as 120 instead of being y * 40 =
        // 80, and alpha becomes opaque.
        if (c.channels == 1) {
            EXPECT_EQ(p[0], 120);
            EXPECT_EQ(p[1], 120);
            EXPECT_EQ(p[3], 255);
        } else {
            EXPECT_NEAR(p[0], 120, tolerance);
            EXPECT_NEAR(p[1], 80, tolerance);
            EXPECT_NEAR(p[2], 200, tolerance);
            // Only the four-channel file stored alpha, 255 - 3 = 252 for this column.
            EXPECT_EQ(p[3], c.channels == 4 ? 252 : 255);
        }
    }
}

// A refusal has three parts: false is returned, the reason names the cause, and the texture passed
// in stays as it was.
TEST_F(TextureLoad, RefusesBadFilesWithAReason) {
    std::string good = WritePng("good.png", 16, 16, 4);
    // Read once and kept in memory, so that cases can cut or enlarge copies while good.png itself
    // stays whole.
    auto goodBytes = [&] {
        std::ifstream in(good, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();

    struct Case {
        const char* name;
        std::function<std::string()> make;  // returns the path to load
        const char* reason;                 // a word the reason must contain
    } cases[] = {
        {"missing", [&] { return Path("nothing-here.png"); }, "no such"},
        {"directory",
         [&] {
             fs::create_directories(Path("folder.png"));
             return Path("folder.png");
         },
         "directory"},
        {"fifo",
         [&] {
             std::string p = Path("pipe.png");
             // Opening a pipe for reading normally waits for a writer. None ever comes, so a
             // loader that opened the file before checking its kind would hang here.
             EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "not a regular file"},
        {"empty",
         [&] {
             WriteBytes(Path("empty.png"), {});
             return Path("empty.png");
         },
         "not a PNG or JPEG"},
        {"text",
         [&] {
             std::string s = "this is a text file, not a picture\n";
             WriteBytes(Path("notes.png"), std::vector<std::uint8_t>(s.begin(), s.end()));
             return Path("notes.png");
         },
         "not a PNG or JPEG"},
        {"truncated",
         [&] {
             // Half the file still begins with the full signature, so the expected reason is
             // damage and not an unknown format.
             std::vector<std::uint8_t> half(goodBytes.begin(),
                                            goodBytes.begin() + goodBytes.size() / 2);
             WriteBytes(Path("truncated.png"), half);
             return Path("truncated.png");
         },
         "corrupt"},
        {"huge header",
         [&] {
             // At four bytes a pixel this would need 40 billion bytes, and the pixel count alone
             // overflows 32 bits, so the size must be refused from the header.
             WriteBytes(Path("huge.png"), PngHeader(100000, 100000));
             return Path("huge.png");
         },
         "100000x100000"},
        {"chunk longer than the file",
         [&] {
             // A 2x2 header, then a data chunk that claims about a gigabyte and holds 8 bytes.
             std::vector<std::uint8_t> v = PngHeader(2, 2);
             PutBE(v, 0x44000015);
             v.insert(v.end(), {'I', 'D', 'A', 'T', 0x78, 0x9c, 0, 0, 0, 0, 0, 0});
             WriteBytes(Path("liar.png"), v);
             return Path("liar.png");
         },
         "more than the file holds"},
        {"huge jpeg header",
         [&] {
             // Start of image, then a baseline frame of 50000x50000 with three components.
             WriteBytes(Path("huge.jpg"),
                        {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, 0xc3, 0x50, 0xc3, 0x50,
                         0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
             // In the bytes above, c3 50 is 50000 for both height and width, and the segment
             // length 00 11 is 17: 2 for itself, 1 for precision, 4 for the size, 1 for the
             // component count and 9 for three components.
             return Path("huge.jpg");
         },
         "50000x50000"},
        {"wide header",
         [&] {
             // With a height of 1 the picture has just 8193 pixels, so it is the length of one
             // side that gets it refused, not its area.
             WriteBytes(Path("wide.png"), PngHeader(8193, 1));
             return Path("wide.png");
         },
         "limit"},
        {"big file",
         [&] {
             std::string p = Path("big.png");
             // The file begins as a valid picture, so nothing but its size of 33 MB can be the
             // reason.
             WriteBytes(p, goodBytes);
             fs::resize_file(p, 33u * 1024 * 1024);  // sparse: cheap to make
             return p;
         },
         "32 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.make();
        engine::Texture t;
        // A version other than the default lets the check below tell an untouched texture from a
        // reset one.
        t.version = 3;
        std::string why;
        EXPECT_FALSE(engine::LoadTexturePixels(path, t, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << "reason: " << why;
        EXPECT_TRUE(t.rgba.empty());
        EXPECT_EQ(t.version, 3u);
        EXPECT_EQ(t.width, 0);
    }
}

TEST(TextureFilePath, FileAddressesAndAssetNames) {
    struct Case {
        const char* source;
        std::string path;
    } cases[] = {
        {"file:///data/livery.png", "/data/livery.png"},
        {"file:///data/my%20bus%2Fred.png", "/data/my bus/red.png"},
        {"file:///data/100%", "/data/100%"},
        {"textures/road.png", engine::Engine::Get().AssetPath("textures/road.png")},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::TextureFilePath(c.source), c.path) << c.source;
}

// Liveries come from pictures the player picked: whatever the file is, the game gets either
// a texture or one error line naming the file, and the material keeps what it had.
TEST_F(TextureLoad, PickedPicturesLoadOrLogOneErrorNamingTheFile) {
    // The temporary stream closes at the end of its statement, so the scene is complete on disk
    // before LoadSceneFile reads it.
    std::string scene = Path("scene.json");
    { std::ofstream(scene) << R"({"scene": "an empty scene", "objects": []})"; }
    engine::Engine& e = engine::Engine::Get();
    e.Reset();
    e.LoadSceneFile(scene, 1);
    std::vector<std::string> errors;
    // The callback writes into the local errors vector, so it has to be removed before that vector
    // goes out of scope.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& l) {
        if (level == engine::LogLevel::Error) errors.push_back(l);
    });

    std::string good = WritePng("good.png", 4, 2, 4);
    auto goodBytes = [&] {
        std::ifstream in(good, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    engine::Texture* t = engine::LoadPictureTexture("file:///" + good);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->source, "file:///" + good);
    EXPECT_EQ(t->width, 4);
    EXPECT_EQ(t->height, 2);
    EXPECT_EQ(engine::LoadPictureTexture("file:///" + good), t) << "one texture an address";
    EXPECT_TRUE(errors.empty());

    struct Case {
        const char* name;
        std::function<std::string()> make;  // the path to pick
    } cases[] = {
        {"missing", [&] { return Path("gone.png"); }},
        {"directory",
         [&] {
             fs::create_directories(Path("folder.png"));
             return Path("folder.png");
         }},
        {"nothing picked", [&] { return std::string(); }},
        {"fifo",
         [&] {
             EXPECT_EQ(mkfifo(Path("pipe.png").c_str(), 0600), 0);
             return Path("pipe.png");
         }},
        {"link to a fifo",
         [&] {
             EXPECT_EQ(mkfifo(Path("pipe2").c_str(), 0600), 0);
             // The link itself is not a pipe, only its target is, so a check that does not follow
             // links would let it through.
             EXPECT_EQ(symlink(Path("pipe2").c_str(), Path("link.png").c_str()), 0);
             return Path("link.png");
         }},
        {"device", [] { return std::string("/dev/zero"); }},
        {"text",
         [&] {
             std::string s = "not a picture";
             WriteBytes(Path("notes.png"), std::vector<std::uint8_t>(s.begin(), s.end()));
             return Path("notes.png");
         }},
        {"jpeg",
         [&] {
             auto px = Pattern(4, 4, 3);
             // Valid JPEG data under a .png name is refused here, although LoadTexturePixels
             // decodes a JPEG from photo.jpg in the test above.
             EXPECT_TRUE(stbi_write_jpg(Path("photo.png").c_str(), 4, 4, 3, px.data(), 90));
             return Path("photo.png");
         }},
        {"empty",
         [&] {
             WriteBytes(Path("empty.png"), {});
             return Path("empty.png");
         }},
        {"truncated",
         [&] {
             // The closing IEND chunk takes 12 bytes, so dropping 20 also removes the checksum
             // before it and the last 4 bytes of compressed data.
             WriteBytes(Path("cut.png"),
                        std::vector<std::uint8_t>(goodBytes.begin(), goodBytes.end() - 20));
             return Path("cut.png");
         }},
        {"corrupt",
         [&] {
             auto bytes = goodBytes;
             // The first 40 bytes include the signature (8) and the IHDR chunk (25), and the last
             // 12 are IEND, so the damage lies between a valid header and a valid end.
             for (size_t i = 40; i < bytes.size() - 12; ++i) bytes[i] ^= 0x5a;
             WriteBytes(Path("bad.png"), bytes);
             return Path("bad.png");
         }},
        {"huge",
         [&] {
             WriteBytes(Path("huge.png"), PngHeader(100000, 100000));
             return Path("huge.png");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.make();
        // Lines from the previous case are dropped so that the counts below belong to this file
        // alone.
        errors.clear();
        EXPECT_EQ(engine::LoadPictureTexture("file:///" + path), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        std::string named = path.empty() ? "\"/\"" : "\"" + path + "\"";
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
        // Asked again, as a scene does every frame: the same file is not reported twice.
        EXPECT_EQ(engine::LoadPictureTexture("file:///" + path), nullptr);
        EXPECT_EQ(errors.size(), 1u);
    }

    // A broken file that is put right loads the next time it is asked for.
    WriteBytes(Path("empty.png"), goodBytes);
    EXPECT_NE(engine::LoadPictureTexture("file:///" + Path("empty.png")), nullptr);

    engine::Log::RemoveListener(listener);
    e.UnloadScene();
}

}  // namespace

// The outside links: each button opens its own https address from the settings, no two alike,
// without a shell in between; Exit quits; bad settings are refused with one error line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ServiceScene.h"
#include "platform/engine/Registry.h"
#include "services/WebAdress.h"
#include "services/WebLinks.h"

namespace servicetest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class LinksTest : public ServiceScene {
protected:
    // Calls the operation as its button does.
    void Call(const std::string& cls, const std::string& op) {
        const engine::ClassInfoBase* info = engine::Registry::Find(cls);
        ASSERT_NE(info, nullptr) << cls;
        const engine::OpInfo* o = info->FindOp(op);
        ASSERT_NE(o, nullptr) << cls << "." << op;
        engine::Behaviour* b = nullptr;
        for (auto& obj : Engine::Get().scene()->objects)
            for (engine::Behaviour* c : obj->GetComponents<engine::Behaviour>())
                if (c->classInfo() == info) b = c;
        ASSERT_NE(b, nullptr) << cls;
        o->call(*b, {});
    }
};

const char* const kWebAdress[] = {"Rate",       "SocialPage", "VideoPage",  "Bus1Livery",
                                  "Bus2Livery", "Bus3Livery", "Bus4Livery", "Mod1Livery",
                                  "Mod2Livery", "Mod3Livery", "Mod4Livery", "Bus5Livery"};
const char* const kWebLinks[] = {"BusLivey", "Fb", "YT"};

TEST_F(LinksTest, EveryButtonOpensItsOwnHttpsAddressAndNoTwoAreAlike) {
    Load("menu.json");
    Take();
    std::vector<std::pair<std::string, std::string>> ops;
    for (const char* op : kWebAdress) ops.emplace_back("WebAdress", op);
    for (const char* op : kWebLinks) ops.emplace_back("WebLinks", op);
    std::set<std::string> seen;
    for (auto& [cls, op] : ops) {
        SCOPED_TRACE(op);
        size_t before = engine::Application::OpenedUrls().size();
        Call(cls, op);
        ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1);
        const std::string& url = engine::Application::OpenedUrls().back();
        EXPECT_EQ(url, engine::ServiceSettings::Link(op));
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_TRUE(seen.insert(url).second) << url << " twice";
    }
    EXPECT_EQ(seen.size(), 15u);
    // The nine livery pages and the further one are on one file-hosting service.
    std::set<std::string> hosts;
    for (const char* op : {"Bus1Livery", "Bus2Livery", "Bus3Livery", "Bus4Livery", "Bus5Livery",
                           "Mod1Livery", "Mod2Livery", "Mod3Livery", "Mod4Livery", "BusLivey"}) {
        std::string url = engine::ServiceSettings::Link(op);
        hosts.insert(url.substr(0, url.find('/', 8)));
    }
    EXPECT_EQ(hosts.size(), 1u);
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_TRUE(Take().empty());
}

TEST_F(LinksTest, ExitQuitsAtOnce) {
    Load("menu.json");
    Call("WebLinks", "Exit");
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

// Settings that would open something else than a plain https page are refused whole: one
// error line naming the place, and the buttons open nothing.
TEST_F(LinksTest, BadLinkSettingsAreRefusedWithOneErrorLine) {
    const fs::path file =
        fs::temp_directory_path() / ("intercity-services-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {R"j({"links": {"Rate": "http://store.example.com/a"}})j", "must be an https address"},
        {R"j({"links": {"Rate": "https://a.example.com/x", "Fb": "https://a.example.com/x"}})j",
         "opens the same page as Rate"},
        {R"j({"links": {"Rate": "https://a.example.com/x; rm -rf ~"}})j",
         "must be an https address"},
        {R"j({"links": {"Rate": "javascript:alert(1)"}})j", "must be an https address"},
        {R"j({"links": )j", ""},
    };
    // The shipped settings again after the test, also when a check stops it early.
    struct Restore {
        fs::path file;
        ~Restore() {
            ::unsetenv("INTERCITY_SERVICES");
            engine::ServiceSettings::Forget();
            fs::remove(file);
        }
    } restore{file};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(file) << c.text;
        ::setenv("INTERCITY_SERVICES", file.c_str(), 1);
        engine::ServiceSettings::Forget();
        engine::Application::Reset();
        engine::ServiceSettings::Get();
        std::vector<std::string> log = Take();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("error: " + file.string() + ":", 0), 0u) << log[0];
        EXPECT_NE(log[0].find(c.why), std::string::npos) << log[0];
        Load("menu.json");
        Take();
        Call("WebAdress", "Rate");
        EXPECT_TRUE(engine::Application::OpenedUrls().empty());
        EXPECT_THAT(Take(),
                    ElementsAre("error: no address for the Rate page in the service settings"));
        Engine::Get().UnloadScene();
    }
}

}  // namespace
}  // namespace servicetest

/*
 * Loads the service settings from a JSON file on first use and keeps them until they are
 * forgotten. Get fills the cache through Read, which hands each section to its own reader and
 * collects the results in local copies. Those readers throw JsonError with the position of the
 * offending value, and Read turns it into one log line and empty settings. The advert answers do
 * not stay here: Read writes them to Ads::Current once the whole file has passed.
 */
#include "platform/services/ServiceSettings.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/services/StandIns.h"

namespace engine::ServiceSettings {
namespace {

// Empty means not read yet. A failed read is stored as well, as default Values, so the file is not
// tried again at each call.
std::optional<Values>& Cached() {
    static std::optional<Values> v;
    return v;
}

std::string Path() {
    const char* env = std::getenv("INTERCITY_SERVICES");
    // A variable that is set but empty counts as unset.
    if (env && *env) return env;
    return Engine::Get().AssetsDir() + "/services.json";
}

std::string Text(const Json& j, const std::string& where) {
    if (!j.IsString()) throw JsonError(j.line, j.column, where + " must be a text");
    return j.string;
}

bool Flag(const Json& j, const std::string& where) {
    if (!j.IsBool()) throw JsonError(j.line, j.column, where + " must be true or false");
    return j.boolean;
}

// A link is handed to the browser, so only a plain https address with a host is kept.
bool Https(const std::string& url) {
    const std::string scheme = "https://";
    // The length test refuses the bare scheme and also guarantees that the index in the last line
    // is in range.
    if (url.compare(0, scheme.size(), scheme) != 0 || url.size() == scheme.size()) return false;
    // Taken as unsigned so that bytes from 0x80 up do not turn negative and fail the test against
    // the space.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '\\') return false;
    // A slash straight after the scheme would mean an empty host.
    return url[scheme.size()] != '/';
}

void ReadAds(const Json& ads, Values& v) {
    for (const auto& [key, j] : ads.members) {
        if (key == "rewardedAdUnitId")
            v.rewardedAdUnitId = Text(j, key);
        else if (key == "interstitialAdUnitId")
            v.interstitialAdUnitId = Text(j, key);
        else if (key == "keyword")
            v.adKeyword = Text(j, key);
        else if (key == "testDeviceHashedId")
            v.testDeviceHashedId = Text(j, key);
        else if (key == "advertSeconds") {
            // Both ends are allowed, so 0 and 60 pass while 60.5 is refused.
            if (!j.IsNumber() || j.number < 0 || j.number > 60)
                throw JsonError(j.line, j.column, "advertSeconds must be 0 to 60 seconds");
            v.advertSeconds = static_cast<float>(j.number);
        } else {
            throw JsonError(j.line, j.column, "unknown advert setting \"" + key + "\"");
        }
    }
}

// What the stand-in SDK answers until a play script says otherwise.
void ReadStandIn(const Json& s, Ads::Answers& a) {
    for (const auto& [key, j] : s.members) {
        // The text decides both fields: a non-empty error makes loads fail, an empty one makes
        // them succeed.
        if (key == "loadError")
            a.loadError = Text(j, key), a.loadOk = a.loadError.empty();
        else if (key == "canShow")
            a.canShow = Flag(j, key);
        else if (key == "rewardType")
            a.rewardType = Text(j, key);
        else if (key == "rewardAmount") {
            if (!j.IsNumber()) throw JsonError(j.line, j.column, "rewardAmount must be a number");
            a.rewardAmount = j.number;
        } else if (key == "consentRequired")
            a.consentRequired = Flag(j, key);
        else if (key == "formAvailable")
            a.formAvailable = Flag(j, key);
        else if (key == "consentError")
            a.consentError = Text(j, key);
        else if (key == "formError")
            a.formError = Text(j, key);
        else
            throw JsonError(j.line, j.column, "unknown stand-in answer \"" + key + "\"");
    }
}

Values Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot read the service settings " + path +
                   ": no adverts and no outside links");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Values v;
    // A copy of the present answers, so keys the file leaves out keep their values and a file that
    // fails halfway changes nothing.
    Ads::Answers answers = Ads::Current();
    try {
        Json doc = Json::Parse(ss.str());
        if (!doc.IsObject()) throw JsonError(doc.line, doc.column, "the settings are an object");
        for (const auto& [key, j] : doc.members) {
            // A known section whose value is not an object matches no branch and ends in the error
            // below.
            if (key == "ads" && j.IsObject()) {
                ReadAds(j, v);
            } else if (key == "standIn" && j.IsObject()) {
                ReadStandIn(j, answers);
            } else if (key == "links" && j.IsObject()) {
                for (const auto& [name, url] : j.members) {
                    std::string u = Text(url, name);
                    if (!Https(u))
                        throw JsonError(url.line, url.column,
                                        "link " + name + " must be an https address");
                    // Two names may not share an address. The comparison is by exact text, so
                    // addresses that differ only in a trailing slash count as different.
                    for (const auto& [other, known] : v.links)
                        if (known == u)
                            throw JsonError(url.line, url.column,
                                            "link " + name + " opens the same page as " + other);
                    v.links[name] = u;
                }
            } else {
                throw JsonError(j.line, j.column, "unknown section \"" + key + "\"");
            }
        }
    } catch (const JsonError& e) {
        Log::Error(path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " +
                   e.what() + "; no adverts and no outside links");
        // Drops v with whatever was read before the error; settings are taken whole or not at all.
        return {};
    }
    Ads::Current() = answers;
    return v;
}

}  // namespace

const Values& Get() {
    // The returned reference points into the cache and must not be kept across Forget, which
    // destroys the value.
    if (!Cached()) Cached() = Read(Path());
    return *Cached();
}

std::string Link(const std::string& name) {
    const auto& links = Get().links;
    auto it = links.find(name);
    return it == links.end() ? std::string() : it->second;
}

// Leaves the advert answers alone, so the next read starts from them and not from the defaults.
void Forget() {
    Cached().reset();
}

}  // namespace engine::ServiceSettings

/*
 * Fetches a JSON list of apps in a routine, checks it as a whole and publishes it for other
 * classes to read. start() launches download(), which hands the text to Processjson(); that fills
 * Appdata, shuffles it and then raises the static isListAppLoaded, which MainMenuAds polls before
 * it goes through instane. Package ids pass the same check when the list is read and again when a
 * store link is built.
 */
#include "foundation/LoadListAds.h"

#include "foundation/Sevice.h"

#include "platform/AppServices.h"
#include "platform/DateTime.h"
#include "platform/HttpClient.h"
#include "platform/HttpRequest.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

#include <utility>

namespace {

bool readText(const nlohmann::json& entry, const char* key, std::string& out, std::size_t maxBytes)
{
    const nlohmann::json* node = eng::Json::member(entry, key);
    return node && eng::Json::asText(*node, out) && out.size() <= maxBytes;
}

bool readInt(const nlohmann::json& entry, const char* key, int& out)
{
    // 32 bytes are ample for an int; a longer text is refused before it is parsed.
    std::string text;
    return readText(entry, key, text, 32) && eng::Json::parseDecimalInt(text, out);
}

// A picture address the client may fetch: http(s), bounded, with no blanks or control characters.
bool isValidIcon(const std::string& icon)
{
    if (icon.empty() || icon.size() > LoadListAds::kMaxIconBytes) return false;
    for (unsigned char c : icon)
        if (c <= 0x20 || c == 0x7f) return false;
    return eng::HttpClient::isAllowedUrl(icon);
}

} // namespace

void LoadListAds::awake()
{
    if (instane) return;
    instane = this;
    // The City loaded again (back from the farm or the race) shows the list this one has.
    scene().dontDestroyOnLoad(gameObject());
}

void LoadListAds::start() { startRoutine(download(hostName)); }

eng::Routine LoadListAds::download(std::string url)
{
    eng::HttpRequest request = eng::HttpClient::current().getText(url);
    // The lambda holds request by reference; both live in the routine's frame, so the reference
    // stays good across the wait.
    auto finished = [&request] { return request.isDone(); };
    co_await eng::waitUntil(finished);
    if (!request.succeeded()) {
        eng::Log::info("Promoted apps not loaded: " + request.error());
        co_return;
    }
    if (!Processjson(request.text())) eng::Log::info("Promoted apps list refused");
}

bool LoadListAds::isValidPackage(std::string_view package)
{
    if (package.empty() || package.size() > kMaxPackageBytes) return false;
    for (char c : package) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool LoadListAds::Processjson(std::string_view text)
{
    if (text.size() > kMaxDocumentBytes) return false;
    const eng::JsonDocument doc = eng::Json::parseShallow(text, kMaxDepth);
    if (!doc.ok || !doc.root.is_object()) return false;
    const nlohmann::json* apps = eng::Json::member(doc.root, "appsads");
    if (!apps || !apps->is_array() || apps->size() > kMaxApps) return false;

    // Built aside and moved in only at the end, so a refusal part way through leaves the earlier
    // Appdata as it was.
    AppData parsed(eng::DateTime::now().day());
    const std::string& own = eng::AppServices::current().packageIdentifier();
    for (const nlohmann::json& entry : *apps) {
        if (!entry.is_object()) return false;
        int id = 0;
        int priority = 0;
        std::string name;
        std::string package;
        std::string icon;
        if (!readInt(entry, "id", id) || !readText(entry, "name1", name, kMaxNameBytes) ||
            !readText(entry, "packageName", package, kMaxPackageBytes) ||
            !readText(entry, "icon", icon, kMaxIconBytes) || !readInt(entry, "priority", priority))
            return false;
        if (!isValidPackage(package) || !isValidIcon(icon)) return false;
        // The running program's own entry is dropped, but only after its checks; a list holding
        // nothing else is accepted and ends up empty.
        if (package != own) parsed.listApp.emplace_back(id, std::move(name), std::move(package), std::move(icon), priority);
    }
    Appdata = std::move(parsed);
    ShuffleListAPP();
    isListAppLoaded = true;
    return true;
}

void LoadListAds::ShuffleListAPP()
{
    if (!Appdata) return;
    std::vector<App>& list = Appdata->listApp;
    const int n = static_cast<int>(list.size());
    // Each place takes a random entry from itself to the end, so any order can come up: with 4
    // apps the first draws from 0 to 3, the last only from 3.
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(eng::Random::range(i, n))]);
}

std::string LoadListAds::appLink(const std::string& package)
{
    if (!isValidPackage(package)) return {};
    return Sevice::GetAppLink(package, true);
}

void LoadListAds::openStore(const std::string& package)
{
    // An invalid id gives an empty link, and then nothing is opened.
    const std::string link = appLink(package);
    if (!link.empty()) eng::AppServices::current().openUrl(link);
}

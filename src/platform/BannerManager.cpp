/*
 * Fetches the house banners, keeps them on disk for a period, and shows them together with the
 * start-up agreement. LoadBanner takes the cached set-up when the stored period is the current
 * one. Otherwise it asks the network, downloads the media and stores the period once all downloads
 * have ended. The load number and the pending counter tie late downloads to their load. Showing a
 * full banner or the agreement stores a callback, which runs once when the player closes or
 * agrees, so the start-up can go on.
 */
#include "platform/BannerManager.h"

#include <cmath>
#include <utility>

#include "core/LocalizeManager.h"
#include "core/Settings.h"
#include "data/save/SystemLanguage.h"
#include "data/tables/TableManager.h"
#include "engine/host/Analytics.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/SystemInfo.h"
#include "engine/host/VideoStill.h"
#include "engine/input/Input.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/SpriteFiles.h"
#include "engine/scene/Templates.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "flow/shell/WidgetBind.h"

namespace {

constexpr double kEpochUtc = 1546300800.0;  // 2019-01-01 00:00 UTC

bool IsPicture(const std::string& name) {
    return name.find(".jpg") != std::string::npos || name.find(".png") != std::string::npos;
}
bool IsVideo(const std::string& name) {
    return name.find(".mp4") != std::string::npos || name.find(".avi") != std::string::npos;
}

void SetPicture(eng::GameObject* area, const std::string& sprite, bool placeholder) {
    if (!area) return;
    if (auto* image = area->GetComponent<eng::Image>()) {
        image->SetSprite(sprite);
        // The colour is set both ways because an area is reused: a picture after a placeholder
        // must lose the dark tint.
        image->SetColor(placeholder ? eng::Color{0.1f, 0.12f, 0.16f, 1} : eng::Color{1, 1, 1, 1});
    }
    if (auto* label = area->FindChild("NoPicture")) label->SetActive(placeholder);
}

}  // namespace

BannerManager* BannerManager::Open(eng::World& world) {
    if (BannerManager::IsInstance()) return BannerManager::instance();
    eng::GameObject* g = eng::Templates::Instantiate(world, kTemplate);
    BannerManager* manager = g ? g->GetComponent<BannerManager>() : nullptr;
    if (!manager) eng::Log::Error("The banner layout could not be made");
    return manager;
}

void BannerManager::BindWidgets() {
    // Agreement serves as the mark that binding is done.
    if (Agreement) return;
    const eng::GameObject& root = gameObject();
    logoGame = shell::BindObject(root, "LogoGame", false);
    bannerImageFull = shell::BindObject(root, "BannerImageFull");
    bannerVideoFull = shell::BindObject(root, "BannerVideoFull");
    bannerVideoCustom = shell::BindObject(root, "BannerVideoCustom");
    ButtonClose = shell::BindObject(root, "ButtonClose");
    LoadingBar = shell::BindObject(root, "LoadingBar");
    Agreement = shell::BindObject(root, "Agreement");
    LinkFailed = shell::BindObject(root, "Agreement/LinkFailed");
}

// While the agreement asks, a terms or privacy page that no browser opened is said on it.
void BannerManager::Update() {
    if (!Agreement || !Agreement->activeSelf() || !eng::OpenUrl::Waiting()) return;
    // Failures are taken only while the agreement is visible, so those from other times are left
    // alone here.
    if (eng::OpenUrl::TakeFailures() > 0) shell::Show(LinkFailed, true);
}

void BannerManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
    BindWidgets();
    BindMessage("OnAgree", [this] { OnAgree(); });
    BindMessage("OnViewAgreement01", [this] { OnViewAgreement01(); });
    BindMessage("OnViewAgreement02", [this] { OnViewAgreement02(); });
    BindMessage("OnClose", [this] { OnClose(); });
    BindMessage("OnPressFullBanner", [this] { PressFullBanner(); });
    BindMessage("OnPressVideoBanner", [this] { PressVideoBanner(); });
    url_AND = SettingText("pages/bannerSetup");
    url_IOS = url_AND;
    if (const auto level = ApiLevelOf(eng::SystemInfo::OsDescription())) {
        eng::Log::Info("apiLevel " + std::to_string(*level) + " 0");
        // With videoFailed set, ShowVideoBanner returns at once. A description that gives no level
        // leaves the flag as it is.
        if (*level <= 20) videoFailed = true;
    }
    shell::Show(Agreement, false);
}

// Reads the number after the first dash. From "Android OS 9 / API-28 (X)" the three characters "28
// " are cut out, the space is trimmed and 28 comes back. Any other character among them gives no
// level, and three digits cannot overflow.
std::optional<int> BannerManager::ApiLevelOf(std::string_view description) {
    if (!description.starts_with("Android")) return std::nullopt;
    const size_t dash = description.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string_view digits = description.substr(dash + 1, 3);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    if (digits.empty()) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

int BannerManager::CurrentPeriod() const {
    const eng::WallClock& clock = const_cast<BannerManager*>(this)->world().clock();
    const double now = clock.LocalCalendarNow();
    // The clock reading is local calendar time, so the epoch is moved by the zone's offset before
    // the two are subtracted.
    const double epoch = kEpochUtc + clock.UtcOffsetAt(kEpochUtc);
    const auto seconds = static_cast<int64_t>(std::floor(now - epoch));
    // With a refresh time of 24, 53 hours after the epoch are 190800 seconds, and divided by 86400
    // that is period 2. The product is formed in 64 bits.
    return static_cast<int>(seconds / (static_cast<int64_t>(bannerRefreshTime) * 3600));
}

std::optional<std::filesystem::path> BannerManager::pathForDocumentsFile(std::string_view name) const {
    return eng::DocumentPath(name);
}

bool BannerManager::writeStringToFile(std::string_view text, std::string_view name) const {
    const auto path = pathForDocumentsFile(name);
    return path && eng::WriteWholeFile(*path, text);
}

std::optional<std::string> BannerManager::readStringFromFile(std::string_view name) const {
    const auto path = pathForDocumentsFile(name);
    return path ? eng::ReadWholeFile(*path) : std::nullopt;
}

std::optional<std::filesystem::path> BannerManager::MediaPath(const BannerInfo& banner) const {
    // The name comes from an address in the set-up, so it is checked again before it becomes part
    // of a path. An unset, empty or refused name must not reach the disk.
    if (!banner.fileName || !BannerSetup::IsAllowedMediaName(*banner.fileName)) return std::nullopt;
    return eng::DocumentPath(kMediaFolder, *banner.fileName);
}

void BannerManager::SaveBannerTime() {
    // LoadBanner compares this number with the current period, so storing it is what makes later
    // loads in the period use the cache.
    eng::PrefsStore& prefs = eng::Prefs::Current();
    if (!prefs.SetInt("BannerInfo3", CurrentPeriod())) eng::Log::Warning("The banner period could not be stored");
}

// The callback stays stored after a call, so one load can answer twice: a set-up with a bad line
// and some media answers false at once and true when its downloads have ended.
void BannerManager::Answer(bool value) {
    if (readyCB) readyCB(value);
}

void BannerManager::LoadBanner(std::function<void(bool)> callback) {
    ready = false;
    readyCB = std::move(callback);
    // Raising the number makes coroutines of an earlier load recognise themselves as outdated.
    const int load = ++load_;
    pending_ = 0;
    const int stored = eng::Prefs::Current().GetInt("BannerInfo3", 0);
    bannerList.clear();
    bannerListCustom.clear();
    if (stored == CurrentPeriod()) CacheLoad();
    else StartCoroutine(RemoteLoad(load));
}

void BannerManager::CacheLoad() {
    const auto text = readStringFromFile(kCacheFile);
    const BannerSetup setup = text ? BannerSetup::Parse(*text) : BannerSetup{};
    if (!setup.accepted || setup.badLine) {
        // A broken cache answers once.
        Answer(false);
        return;
    }
    // The cached text holds only addresses, so the local names are worked out again by the rule
    // Download uses. Whether the file is really there is checked when the banner is shown.
    for (const auto& banner : setup.withMedia) {
        const std::string name = BannerSetup::LastSegment(banner->url);
        banner->fileName = BannerSetup::IsAllowedMediaName(name) ? name : std::string();
    }
    bannerList = setup.bannerList;
    bannerListCustom = setup.bannerListCustom;
    ready = true;
    // Here the answer tells whether there is a full-screen banner. A cache with only lobby banners
    // answers false but still counts as ready.
    Answer(!bannerList.empty());
}

eng::Task BannerManager::RemoteLoad(int load) {
    eng::HttpRequest request = eng::HttpRequest::Get(url_AND);
    co_await request;
    // Another LoadBanner began during the wait. Going on would overwrite the lists and the cache
    // file of the newer load.
    if (load != load_) co_return;
    if (!request.error().empty()) {
        // An error status is no set-up either: the next start asks again.
        eng::Log::Warning("Banner set-up: " + request.error());
        Answer(false);
        co_return;
    }
    const std::string text = request.text();
    const BannerSetup setup = BannerSetup::Parse(text);
    if (!setup.accepted) {
        // A refused set-up also uses up the period: the cache file is replaced and the period
        // stored, so the network is not asked again until the next one.
        writeStringToFile("1\n", kCacheFile);
        SaveBannerTime();
        Answer(false);
        co_return;
    }
    // The text is stored now but the period only after the last download, so a start cut short in
    // between asks the network again.
    writeStringToFile(text, kCacheFile);
    bannerList = setup.bannerList;
    bannerListCustom = setup.bannerListCustom;
    StartDownloads(setup, load);
}

void BannerManager::StartDownloads(const BannerSetup& setup, int load) {
    // The counter is set before the first download starts, because a refused name answers without
    // waiting and would otherwise find it at 0.
    pending_ = static_cast<int>(setup.withMedia.size());
    if (setup.badLine) Answer(false);
    if (pending_ == 0) {
        // Nothing to wait for: not ready, and said so.
        if (!setup.badLine) Answer(false);
        return;
    }
    for (const auto& banner : setup.withMedia) StartCoroutine(Download(banner, load));
}

void BannerManager::DownloadAnswered(int load) {
    // With three banners the counter goes 3, 2, 1, 0 and only the last answer goes on. Answers
    // from an older load must not lower the new count.
    if (load != load_ || pending_ <= 0) return;
    if (--pending_ > 0) return;
    SaveBannerTime();
    // Failed downloads count as answered too, so ready means that all have ended, not that each
    // file exists.
    ready = true;
    Answer(true);
}

// Each path for the current load must reach DownloadAnswered exactly once, failures included. A
// missed call would leave the counter above 0 and the load without its final answer.
eng::Task BannerManager::Download(std::shared_ptr<BannerInfo> banner, int load) {
    const std::string name = BannerSetup::LastSegment(banner->url);
    if (!BannerSetup::IsAllowedMediaName(name)) {
        eng::Log::Warning("A banner file name was refused: only plain .png, .jpg, .mp4 and .avi names are kept");
        banner->fileName = std::string();
        DownloadAnswered(load);
        co_return;
    }
    eng::HttpRequest request = eng::HttpRequest::Get(banner->url);
    co_await request;
    if (!request.error().empty()) {
        eng::Log::Warning("Banner download: " + request.error());
    } else {
        const auto path = eng::DocumentPath(kMediaFolder, name);
        const auto bytes = request.bytes();
        const bool stored =
            path && eng::WriteWholeFile(*path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        banner->fileName = stored ? name : std::string();
    }
    DownloadAnswered(load);
}

void BannerManager::ShowAgreement(std::function<void()> callback) {
    agreementCB = std::move(callback);
    // The agreement comes before the game screen's start-up gives the texts their words: a first
    // start reads it in the language it takes from the desktop (English when the game has none).
    TableManager* tables = TableManager::instance();
    if (tables && tables->LanguageList.empty()) tables->LoadGameTable([] {});
    if (LocalizeManager* words = LocalizeManager::instance())
        words->ChangeLanguage(FirstStartLanguage(eng::SystemInfo::Locale()));
    shell::Show(Agreement, true);
}

void BannerManager::OnAgree() {
    eng::Prefs::Current().SetInt("AgreementCheck", 1);
    shell::Show(Agreement, false);
    // The callback is taken out before it runs, so a second press does not continue the start-up
    // twice.
    if (auto cb = std::exchange(agreementCB, nullptr)) cb();
}

void BannerManager::OnViewAgreement01() {
    const bool korean = eng::SystemInfo::LanguageCode() == "ko";
    ViewPage(SettingText(korean ? "pages/termsKorean" : "pages/terms"));
}

void BannerManager::OnViewAgreement02() {
    const bool korean = eng::SystemInfo::LanguageCode() == "ko";
    ViewPage(SettingText(korean ? "pages/privacyKorean" : "pages/privacy"));
}

void BannerManager::ViewPage(const std::string& address) {
    // A new try clears the notice of the last one. A refusal known at once is shown below, while
    // one that comes later is picked up by Update.
    shell::Show(LinkFailed, false);
    if (!eng::OpenUrl::Open(address)) {
        eng::OpenUrl::TakeFailures();  // told here, not again on the next screen
        shell::Show(LinkFailed, true);
    }
}

void BannerManager::ShowLoadingBar(bool show) {
    shell::Show(LoadingBar, show);
    shell::Show(logoGame, show);  // the game's title stands over its bar
}

void BannerManager::HideFull() {
    shell::Show(bannerImageFull, false);
    shell::Show(bannerVideoFull, false);
    shell::Show(ButtonClose, false);
    // The back key is given up together with the close button, so a later press does not reach
    // OnClose through this banner.
    backKey_.Cancel();
}

void BannerManager::ShowFullBanner(std::function<void()> closeCallback) {
    // Without a usable set-up the caller goes on at once. This also makes sure the random pick
    // below has at least one banner to choose from.
    if (!ready || bannerList.empty()) {
        if (closeCallback) closeCallback();
        return;
    }
    closeCB = std::move(closeCallback);
    shell::Show(logoGame, false);
    ShowLoadingBar(false);
    shell::Show(ButtonClose, true);
    backKey_ = eng::Input::OnBack([this] { OnClose(); });
    gameObject().SetActive(true);
    const int index = world().random().Range(0, static_cast<int>(bannerList.size()));
    shownFull_ = bannerList[static_cast<size_t>(index)];
    const std::string name = shownFull_->fileName.value_or("");
    const auto path = MediaPath(*shownFull_);
    if (IsPicture(name)) {
        // Reading the file tests that it is still there, since a cached set-up names files without
        // looking for them.
        if (!path || !eng::ReadWholeFile(*path)) return FailFullBanner();
        shell::Show(bannerVideoFull, false);
        shell::Show(bannerImageFull, true);
        SetPicture(bannerImageFull, eng::SpriteFiles::FileSprite(path->string()), false);
    } else if (IsVideo(name)) {
        shell::Show(bannerImageFull, false);
        shell::Show(bannerVideoFull, true);
        if (!PlayVideo(bannerVideoFull, *shownFull_)) return FailFullBanner();
    } else if (!shownFull_->fileName || name.empty()) {
        // Its download failed: nothing to show.
        return FailFullBanner();
    }
    // Any other kind: only the close button, which (or the back key) goes on.
}

void BannerManager::FailFullBanner() {
    // The close button goes too, so the start-up goes on exactly once.
    HideFull();
    if (auto cb = std::exchange(closeCB, nullptr)) cb();
}

void BannerManager::OnClose() {
    HideFull();
    // closeCB is emptied before the call, so the callback may open another banner and store its
    // own.
    if (auto cb = std::exchange(closeCB, nullptr)) cb();
}

void BannerManager::PressFullBanner() {
    if (!shownFull_) return;
    OpenStore(shownFull_->productID);
    SendAnalyticsEvent(shownFull_->productID, shownFull_->url);
    // Closing comes last because it runs the caller's callback, which may already change what is
    // shown.
    OnClose();
}

// Shows a still taken from the video. Only a missing or unreadable file gives false. If no still
// can be taken, the placeholder appears and the result is true.
bool BannerManager::PlayVideo(eng::GameObject* area, const BannerInfo& banner) {
    const auto path = MediaPath(banner);
    if (!path || !eng::ReadWholeFile(*path)) return false;
    // The name can be read without a check here, because MediaPath gives a path only when it is
    // set.
    const auto stillBase = eng::DocumentsFolder() / kMediaFolder / "stills" / *banner.fileName;
    if (const auto still = eng::VideoStill::Extract(*path, stillBase))
        SetPicture(area, eng::SpriteFiles::FileSprite(still->string()), false);
    else
        SetPicture(area, "", true);
    return true;
}

void BannerManager::ShowVideoBanner(bool enable) {
    if (bannerListCustom.empty() || videoFailed) return;
    if (!enable) {
        shell::Show(bannerVideoCustom, false);
        return;
    }
    shell::Show(bannerVideoCustom, true);
    const int index = world().random().Range(0, static_cast<int>(bannerListCustom.size()));
    const BannerInfo& banner = *bannerListCustom[static_cast<size_t>(index)];
    // A banner whose download failed shows the placeholder and leaves videoFailed alone, so a
    // later call may pick another one.
    if (!banner.fileName || banner.fileName->empty()) {
        SetPicture(bannerVideoCustom, "", true);
        return;
    }
    if (!PlayVideo(bannerVideoCustom, banner)) {
        shell::Show(bannerVideoCustom, false);
        // A file that was named but cannot be read turns the lobby video banner off for later
        // calls too.
        videoFailed = true;
        return;
    }
    currentSelectVidioCustomIndex = index;
}

void BannerManager::PressVideoBanner() {
    // The index starts out of range until a video has been shown, and LoadBanner may have replaced
    // the list with a shorter one since, so both ends are checked.
    if (currentSelectVidioCustomIndex < 0 || currentSelectVidioCustomIndex >= static_cast<int>(bannerListCustom.size()))
        return;
    const BannerInfo& banner = *bannerListCustom[static_cast<size_t>(currentSelectVidioCustomIndex)];
    OpenStore(banner.productID);
    SendAnalyticsEvent(banner.productID, banner.url);
}

void BannerManager::OpenStore(const std::string& productID) {
    // The id becomes part of an address, so characters such as & or a space must be encoded.
    eng::OpenUrl::Open(SettingText("store/appDetailsAddress") + eng::HttpForm::PercentEncode(productID));
}

// Both callers pass the product id as url and the banner's media address as img.
void BannerManager::SendAnalyticsEvent(const std::string& url, const std::string& img) {
    eng::Analytics::Send("clickBanner", {{"url", url}, {"img", img}});
}

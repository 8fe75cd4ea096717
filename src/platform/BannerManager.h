#pragma once
// The start-up agreement and the house banners. The agreement screen asks once and remembers
// ("AgreementCheck"). The banner set-up (a setting's address) is downloaded with its media into
// the documents folder's "banners" folder, cached as "bannerinfo3.txt" and fetched again once a
// 24-hour period; one full-screen banner shows at start-up, a lobby video banner on the main
// page. Video banners show their first picture (engine/host/VideoStill).
//
// The boot screen drives it: Open (the layout), ShowLoadingBar(true), LoadBanner(ready), then
// ShowAgreement(agreed) when "AgreementCheck" is not 1, and ShowFullBanner(closed) once agreed
// and ready, loading the game screen from `closed` (or after a wait of its own when not ready).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/input/Subscription.h"
#include "platform/BannerInfo.h"
#include "platform/BannerSetup.h"

namespace eng {
class Image;
}

class BannerManager : public SceneSingleton<BannerManager> {
public:
    static constexpr const char* kTemplate = "ui/platform/BannerManager";
    static constexpr const char* kCacheFile = "bannerinfo3.txt";
    static constexpr const char* kMediaFolder = "banners";

    // The layout with its manager, kept across screen loads; null, with a log line, when missing.
    static BannerManager* Open(eng::World& world);

    void OnCreate() override;
    void Update() override;

    void LoadBanner(std::function<void(bool)> callback);
    void ShowAgreement(std::function<void()> callback);
    void OnAgree();
    void OnViewAgreement01();
    void OnViewAgreement02();
    void ShowFullBanner(std::function<void()> closeCallback);
    void OnClose();
    void ShowLoadingBar(bool show);
    void ShowLogo(bool /*show*/) {}
    void ShowVideoBanner(bool enable);
    void SaveBannerTime();
    void SendAnalyticsEvent(const std::string& url, const std::string& img);

    std::optional<std::filesystem::path> pathForDocumentsFile(std::string_view name) const;
    bool writeStringToFile(std::string_view text, std::string_view name) const;
    std::optional<std::string> readStringFromFile(std::string_view name) const;
    // The media copy of a banner in the banner folder.
    std::optional<std::filesystem::path> MediaPath(const BannerInfo& banner) const;

    // Whole periods of bannerRefreshTime hours since 2019-01-01 00:00 UTC, on the local clock.
    int CurrentPeriod() const;
    // An Android description's API level (the three characters after its first "-"); none for
    // other systems, whose banners are never limited.
    static std::optional<int> ApiLevelOf(std::string_view osDescription);

    std::vector<std::shared_ptr<BannerInfo>> bannerList;
    std::vector<std::shared_ptr<BannerInfo>> bannerListCustom;
    std::string url_AND;
    std::string url_IOS;
    bool ready = false;
    int currentSelectVidioCustomIndex = 0;
    int bannerRefreshTime = 24;
    bool videoFailed = false;

private:
    void BindWidgets();
    eng::Task RemoteLoad(int load);
    eng::Task Download(std::shared_ptr<BannerInfo> banner, int load);
    void StartDownloads(const BannerSetup& setup, int load);
    void DownloadAnswered(int load);
    void CacheLoad();
    void Answer(bool value);
    void FailFullBanner();
    void PressFullBanner();
    void PressVideoBanner();
    void OpenStore(const std::string& productID);
    // Shows a video's first picture on the area; false when the file cannot be read.
    bool PlayVideo(eng::GameObject* area, const BannerInfo& banner);
    void HideFull();
    void ViewPage(const std::string& address);

    eng::GameObject* logoGame = nullptr;
    eng::GameObject* bannerImageFull = nullptr;
    eng::GameObject* bannerVideoFull = nullptr;
    eng::GameObject* bannerVideoCustom = nullptr;
    eng::GameObject* ButtonClose = nullptr;
    eng::GameObject* LoadingBar = nullptr;
    eng::GameObject* Agreement = nullptr;
    eng::GameObject* LinkFailed = nullptr;  // on the agreement: a page no browser opened

    std::function<void(bool)> readyCB;
    std::function<void()> closeCB;
    std::function<void()> agreementCB;
    std::shared_ptr<BannerInfo> shownFull_;
    int load_ = 0;     // the LoadBanner whose answers still count
    int pending_ = 0;  // downloads of that load not answered yet
    eng::Subscription backKey_;
};

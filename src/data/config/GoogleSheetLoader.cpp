/*
 * Builds a CSV export address from three settings read at creation, posts an empty form to it in a
 * coroutine and hands the callback the reply body, or nothing on an error.
 */
#include "data/config/GoogleSheetLoader.h"

#include "core/Settings.h"
#include "engine/net/HttpRequest.h"

void GoogleSheetLoader::OnCreate() {
    SceneSingleton<GoogleSheetLoader>::OnCreate();
    baseAddress = SettingText("sheet/baseAddress");
    DocName = SettingText("sheet/DocName");
    SheetName = SettingText("sheet/SheetName");
}

void GoogleSheetLoader::LoadData(Callback callback) { StartCoroutine(LoadDataWWW(std::move(callback))); }

std::string GoogleSheetLoader::ExportAddress() const {
    std::string address = baseAddress + "/spreadsheets/d/" + DocName + "/export?format=csv";
    // With an empty SheetName the gid parameter is left out and the address ends at format=csv.
    if (!SheetName.empty()) address += "&gid=" + SheetName;
    return address;
}

eng::Task GoogleSheetLoader::LoadDataWWW(Callback callback) {
    eng::HttpRequest request = eng::HttpRequest::Post(ExportAddress(), eng::HttpForm());
    co_await request;
    if (!request.error().empty()) {
        eng::Log::Error("Error downloading: " + request.error());
        if (callback) callback(std::nullopt);
        co_return;
    }
    if (callback) callback(request.text());
}

#pragma once
// Fetches the CSV export of the online configuration sheet. The address parts are settings
// ("sheet" in content/settings.json): the spreadsheet service's base address, DocName, SheetName.
#include <functional>
#include <optional>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/time/Coroutine.h"

class GoogleSheetLoader : public SceneSingleton<GoogleSheetLoader> {
public:
    // The reply body, or nothing when the request failed.
    using Callback = std::function<void(std::optional<std::string> text)>;

    void OnCreate() override;
    // POSTs an empty form to the export address and calls back once, on a later frame.
    void LoadData(Callback callback);
    // base + "/spreadsheets/d/" + DocName + "/export?format=csv" [+ "&gid=" + SheetName]
    std::string ExportAddress() const;

    std::string baseAddress;
    std::string DocName;
    std::string SheetName;

private:
    eng::Task LoadDataWWW(Callback callback);
};

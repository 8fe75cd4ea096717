#include "data/tables/TableData.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "data/tables/CSVReader.h"
#include "data/tables/TableRowReader.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

// A bad table logs this many of its errors, then a count of the rest.
constexpr size_t kErrorsLogged = 10;

// Reads every row of a table with addRow(reader, its cells). True when all came in; a table without rows
// or with a bad cell is logged and listed in result.
template <class AddRow>
bool ReadRows(std::string_view source, CSVReader::Lines& lines, TableLoadResult& result, AddRow addRow) {
    const std::string name(source);
    std::vector<std::string> errors;
    CSVReader::RowCells cells;
    int i = 0;
    for (; lines.Next(cells); ++i) {
        TableRowReader reader(source, i, cells);
        addRow(reader, cells);
        errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
    }
    if (i == 0) {
        eng::Log::Error(fmt::format("{} has no rows", name));
        result.Fail(name, "no rows");
        return false;
    }
    if (!errors.empty()) {
        for (size_t e = 0; e < errors.size() && e < kErrorsLogged; ++e) eng::Log::Error(errors[e]);
        if (errors.size() > kErrorsLogged)
            eng::Log::Error(fmt::format("{}: {} more errors", name, errors.size() - kErrorsLogged));
        eng::Log::Error(fmt::format("{} not loaded: {} bad cells", name, errors.size()));
        result.Fail(name, errors.front());
        return false;
    }
    ++result.tablesLoaded;
    return true;
}

std::optional<std::string_view> TableText(std::string_view source, const CSVReader::File& file, std::string& converted,
                                          TableLoadResult& result) {
    auto text = CSVReader::FileText(file, source, converted);
    if (!text) result.Fail(std::string(source), "not readable");
    return text;
}

// The records are read straight from each line's cells: no typed rows in between.
template <class T>
void ReadTable(std::string_view source, const std::shared_ptr<const CSVReader::File>& file, std::vector<T>& out,
               TableLoadResult& result) {
    out.clear();
    std::string converted;
    const auto text = TableText(source, *file, converted, result);
    if (!text) return;
    CSVReader::Lines lines(*text);
    out.reserve(lines.MostRows());
    if (!ReadRows(source, lines, result, [&](TableRowReader& row, const CSVReader::RowCells&) { out.push_back(T::Read(row)); })) out.clear();
}

void ReadTable(std::string_view source, const std::shared_ptr<const CSVReader::File>& file, LanguageTable& out,
               TableLoadResult& result) {
    out = {};
    std::string converted;
    const auto text = TableText(source, *file, converted, result);
    if (!text) return;
    // The table keeps its text: the file's own bytes, or the text converted from them.
    std::shared_ptr<const std::string> kept(file, &file->bytes);
    std::string_view keptText = *text;
    if (text->data() == converted.data()) {
        kept = std::make_shared<const std::string>(std::move(converted));
        keptText = *kept;
    }
    LanguageTable::Reader reader(std::move(kept), keptText);
    CSVReader::Lines lines(reader.text());
    reader.Reserve(lines.MostRows());
    if (ReadRows(source, lines, result, [&](TableRowReader& row, const CSVReader::RowCells& cells) { reader.Add(row, cells); })) out = std::move(reader).Finish();
}

constexpr std::array<std::string_view, TableData::kTableCount> kSources = {
    TableData::kCharacterCommon, TableData::kCharacterUpgrade, TableData::kWeaponList,
    TableData::kSkillList,       TableData::kChestShopProductList, TableData::kTagMatchRewardList,
    TableData::kChestList,       TableData::kChestRewardList, TableData::kDailyMissionList,
    TableData::kRotationAdRewardList, TableData::kCharacterEnemy, TableData::kSkillEnemy,
    TableData::kAchievement,     TableData::kLanguage, TableData::kAllocEnemyLv,
    TableData::kWorldTourList,   TableData::kLobbyStageTraining};

// The 17 sources as found under one content folder. A loaded table may keep its file's bytes
// (held here as well: the bytes are compared, never copied).
struct Sources {
    std::string root;
    std::array<std::shared_ptr<const CSVReader::File>, TableData::kTableCount> files;
    bool operator==(const Sources& o) const {
        if (root != o.root) return false;
        for (size_t i = 0; i < files.size(); ++i)
            if (*files[i] != *o.files[i]) return false;
        return true;
    }
};

Sources ReadSources() {
    Sources s;
    s.root = eng::ContentPath("");
    for (size_t i = 0; i < kSources.size(); ++i)
        s.files[i] = std::make_shared<const CSVReader::File>(CSVReader::ReadBytes(kSources[i]));
    return s;
}

// Whether every source under the folder still holds the bytes read into s.
bool HoldsStill(const Sources& s) {
    for (size_t i = 0; i < kSources.size(); ++i)
        if (!CSVReader::StillHolds(kSources[i], *s.files[i])) return false;
    return true;
}

TableData Parse(const Sources& s) {
    TableData d;
    TableLoadResult& r = d.loadResult;
    size_t i = 0;
    // In load order, the order of kSources.
    const auto read = [&](auto& out) {
        ReadTable(kSources[i], s.files[i], out, r);
        ++i;
    };
    read(d.characterTable);
    read(d.characterUpgradeTable);
    read(d.weaponTable);
    read(d.skillTable);
    read(d.chestShopTable);
    read(d.tagMatchRewardTable);
    read(d.chestTable);
    read(d.chestRewardTable);
    read(d.dailyMissionTable);
    read(d.rotationAdsRewardTable);
    read(d.characterEnemyTable);
    read(d.skillEnemyTable);
    read(d.achievementTable);
    read(d.languageTable);
    read(d.allocEnemyLvTable);
    read(d.worldTourTable);
    read(d.lobbyStageTrainingTable);
    return d;
}

}  // namespace

TableData TableData::LoadFromContent() { return Parse(ReadSources()); }

std::shared_ptr<const TableData> TableData::LoadShared() {
    // The last complete load and the bytes it came from. Comparing bytes (not paths or file
    // times) means a table edited in place, or another content folder, is never served stale;
    // a file long unchanged is only read again once its stamp moves (CSVReader::StillHolds).
    // Kept to the end of the process and never torn down, as the content parse caches are:
    // freeing every table at exit would only cost a headless run its last moments.
    static std::mutex mutex;
    static Sources& cachedSources = *new Sources;
    static std::shared_ptr<const TableData>& cached = *new std::shared_ptr<const TableData>;
    Sources last;
    std::shared_ptr<const TableData> lastLoad;
    {
        std::lock_guard lock(mutex);
        last = cachedSources;
        lastLoad = cached;
    }
    // Mostly the files are those of the last load: they are compared as read, unkept, and
    // outside the lock, which guards only the pair kept.
    if (lastLoad && last.root == eng::ContentPath("") && HoldsStill(last)) return lastLoad;
    Sources sources = ReadSources();
    {
        std::lock_guard lock(mutex);
        if (cached && sources == cachedSources) return cached;
    }
    auto fresh = std::make_shared<const TableData>(Parse(sources));
    // Only a complete load is kept: it logged nothing, so serving it again is the same as
    // reading it again. A failed load is read (and reported) every time.
    if (fresh->loadResult.complete()) {
        std::lock_guard lock(mutex);
        cachedSources = std::move(sources);
        cached = fresh;
    }
    return fresh;
}

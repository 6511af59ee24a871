/*
 * Maps numbered save ids to login names and keeps them, with the attendance marks, in the store
 * inherited from AppValues. saveIdCount decides how many names toJsonStr lists, and setData
 * collects and checks everything before it stores anything. No index is compared, so unlike
 * SaveData::setData this one applies a readable text whatever its age.
 */
#include "app/save/SaveInfoData.h"

#include <algorithm>

#include "app/save/RecordJson.h"
#include "app/save/SaveData.h"

namespace orvell {
namespace {

/// Each id costs an entry in the text and a look at a file, so a damaged count must not run into millions.
constexpr int kMaxSaveIds = 1000;

constexpr CountedList kNameList{"saveidnamelist", "saveidcnt"};
constexpr int kSubCounts[] = {2, 1, kAttendanceDays, kAttendanceDays};
constexpr AppValueList kAppValueList{"maincode", "subcode", "value", kSubCounts};

std::string nameKey(int id) {
    return "SVIFODT_UIDX_" + std::to_string(id);
}

}  // namespace

SaveInfoData::SaveInfoData() : AppValues("SVIFODT") {}

std::string SaveInfoData::getUserName(int id) const {
    return m_store.GetVarString(nameKey(id), kLocalUserName);
}

void SaveInfoData::setUserIndexName(int id, const std::string& name) {
    m_store.SetVarString(nameKey(id), name);
}

int SaveInfoData::saveIdCount() const {
    // A stored -5 counts as 0 and 5000 as 1000; the stored amount itself stays as it is.
    return std::clamp(getAmount(kSaveIdCount), 0, kMaxSaveIds);
}

void SaveInfoData::clearAttendanceMarks() {
    for (int day = 0; day < kAttendanceDays; ++day) {
        setAmount(attendanceMark(day), 0);
        setAmount(secondAttendanceMark(day), 0);
    }
}

void SaveInfoData::clearAttendanceBoard() {
    setAmount(kLoginDays, 0);
    clearAttendanceMarks();
}

std::string SaveInfoData::toJsonStr() const {
    Json::Value names;
    // An id without a name is listed too, as "local", so a count of 3 always gives the uids 0, 1
    // and 2.
    for (int id = 0; id < saveIdCount(); ++id) {
        Json::Value& entry = names.append(Json::objectValue);
        entry["uid"] = id;
        entry["uname"] = getUserName(id);
    }

    Json::Value root;
    kAppValueList.write(root, *this);
    kNameList.write(root, std::move(names));
    return json::writeStyled(root);
}

bool SaveInfoData::setData(std::string_view text) {
    const std::optional<Json::Value> root = json::parseObject(text);
    if (!root) return false;

    CheckedReader reader;
    const std::vector<AppValueList::Entry> values = kAppValueList.read(*root, reader);
    std::vector<std::pair<int, std::string>> names;
    for (const Json::Value* entry : reader.entries(*root, kNameList)) {
        names.emplace_back(reader.integer(*entry, "uid"), reader.text(*entry, "uname", kLocalUserName));
    }
    // Covers values and names together, and must stay ahead of both loops so that a refused text
    // changes nothing.
    if (reader.foundFault()) return false;

    for (const auto& [code, value] : values) {
        setWholePart(code, value);
    }
    // The id comes from the entry, not from its position, and names that the text does not list
    // remain.
    for (const auto& [id, name] : names) {
        setUserIndexName(id, name);
    }
    return true;
}

}  // namespace orvell

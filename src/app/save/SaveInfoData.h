// The profile that all save slots share, and its JSON text (docs/save-format.md).
#pragma once

#include <string>
#include <string_view>

#include "app/save/AppValues.h"

namespace orvell {

/// Changes stay in memory until AppManager::saveSaveDataInfo.
class SaveInfoData : public AppValues {
public:
    SaveInfoData();

    /// The login name of a save id; "local" when it has none.
    std::string getUserName(int id) const;
    void setUserIndexName(int id, const std::string& name);
    /// kSaveIdCount, kept within reason whatever a file claimed.
    int saveIdCount() const;

    /// Sets both marks of every day of the attendance board to 0.
    void clearAttendanceMarks();
    /// The marks and the login days.
    void clearAttendanceBoard();

    std::string toJsonStr() const;
    /// Applies a text whole. False, and nothing changes, when it is not a profile.
    bool setData(std::string_view text);
    bool setfromJsonString(std::string_view text) { return setData(text); }
};

}  // namespace orvell

// The player's progress in one save slot, and its JSON text (docs/save-format.md).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/save/AppValues.h"
#include "app/save/StageCounts.h"

namespace Json {
class Value;
}

namespace orvell {

/// The login name of a player who has not signed in.
constexpr const char* kLocalUserName = "local";

/// Values of SaveData::getSingleStageLocked, which is 1 for an open stage in spite of its name.
constexpr int kStageClosed = 0;
constexpr int kStageOpen = 1;

/// A store payment that a save has been credited with, by the number and product id that the store gave it.
struct CreditedPayment {
    std::int64_t number = 0;
    std::string productId;

    bool operator==(const CreditedPayment&) const = default;
};

/// Changes stay in memory until AppManager::saveSaveData. A value that was never set reads as 0.
///
/// A stage is addressed by mode (0 single, 1 versus, 2 arcade), level (always 0) and stage, from 0.
class SaveData : public AppValues {
public:
    static constexpr int kModeCount = 3;

    enum class ReadResult { Applied, NotNewer, Unreadable };

    /// An empty record. `counts` must outlive it, and so must `current`: the player's own record, which is
    /// given when this one only serves to look into another slot's file.
    explicit SaveData(StageCounts& counts, const SaveData* current = nullptr);

    /// Gives an empty record what a new player starts with: rubies, items and each mode's first stage.
    void grantStartingState();

    // --- Identity

    std::string getSaveName() const;
    void setSaveName(const std::string& name);
    /// The save is bound to its login name, so start-up checks the name.
    bool getSaveSvrNameOn() const;
    void setSaveSvrNameOn(bool on);
    /// Orders the copies of one save.
    std::int64_t getSaveIdx() const;
    void setSaveIdx(std::int64_t index);
    void raiseSaveIdx();
    int getFileVersion() const;
    void setFileVersion(int version);

    // --- Versus

    int getWin() const;
    void setWin(int count);
    int getDraw() const;
    void setDraw(int count);
    int getLose() const;
    void setLose(int count);

    // --- Days and gifts. Times are milliseconds of AppManager's running clock.

    std::int64_t getItemZeroTime() const;
    void setItemZeroTime(std::int64_t time);
    /// The start of the next day.
    std::int64_t getDayChangeTime() const;
    void setDayChangeTime(std::int64_t time);
    std::int64_t getLoginTime() const;
    void setLoginTime(std::int64_t time);
    /// The daily gift was taken.
    bool getDayGetend() const;
    void setDayGetend(bool taken);
    int getAttendanceCnt() const;
    void setAttendanceCnt(int count);
    /// The player answered the review request.
    bool getReviewClicked() const;
    void setReviewClicked(bool clicked);
    /// Only kind 1 is written to the file.
    int getNotiGiftCnt(int kind) const;
    void setNotiGiftCnt(int kind, int count);

    // --- Stages

    /// The stage after the furthest one cleared in order.
    int getQuestIndex(int mode, int level) const;
    void setQuestIndex(int mode, int level, int index);
    int getSingleStageStarPoint(int mode, int level, int stage) const;
    void setSingleStageStarPoint(int mode, int level, int stage, int stars);
    std::int64_t getSingleStageScore(int mode, int level, int stage) const;
    void setSingleStageScore(int mode, int level, int stage, std::int64_t score);
    /// kStageOpen or kStageClosed.
    int getSingleStageLocked(int mode, int level, int stage) const;
    void setSingleStageLocked(int mode, int level, int stage, int value);
    int getSingleStagePlayCnt(int mode, int level, int stage) const;
    void setSingleStagePlayCnt(int mode, int level, int stage, int count);
    int getSingleStageCleared(int mode, int level, int stage) const;
    void setSingleStageCleared(int mode, int level, int stage, int value);

    std::int64_t getSingleStageScoreLevelTotalPoint(int mode, int level) const;
    int getSingleStageStarLevelTotalPoint(int mode, int level) const;
    int getSingleStageClearedLevelTotal(int mode, int level) const;
    std::int64_t getSingleStageScoreAllTotalPoint(int mode) const;
    int getSingleStageStarAllTotalPoint(int mode) const;
    int getSingleStageClearedAllTotal(int mode) const;

    // --- Bests of this run of the program. They are not written to the file.

    int getMaxChain() const;
    void setMaxChain(int count);
    int getMaxCombo() const;
    void setMaxCombo(int count);
    int getMaxGapshot() const;
    void setMaxGapshot(int count);

    // --- Payments credited here that the store may not have heard were handled. They belong to this
    // device's store rather than to the progress, so whoever replaces the progress carries them over.

    const std::vector<CreditedPayment>& getCreditedPayments() const { return m_creditedPayments; }
    void setCreditedPayments(std::vector<CreditedPayment> payments) {
        m_creditedPayments = std::move(payments);
    }
    bool hasCreditedPayment(const CreditedPayment& payment) const;
    void addCreditedPayment(const CreditedPayment& payment);
    void removeCreditedPayment(const CreditedPayment& payment);
    /// Those that a text names, even one that cannot be applied.
    static std::vector<CreditedPayment> creditedPaymentsIn(std::string_view text);

    // --- The JSON text

    std::string toJsonStr() const;
    /// Applies a text whole, if it is a save and its index is above this record's; else changes nothing.
    ReadResult setData(std::string_view text);
    ReadResult setfromJsonString(std::string_view text) { return setData(text); }

private:
    struct StageKey {
        int mode, level, stage;
    };
    struct StageRecord {
        int stars = 0;
        std::int64_t score = 0;
        int lock = 0;
        int playCount = 0;
        int cleared = 0;

        bool operator==(const StageRecord&) const = default;
    };
    using PackedStage = std::array<unsigned char, 9>;
    /// A text that has been read and checked, but not applied yet.
    struct Contents;

    static constexpr int kSingleMode = 0;

    int stageCount(int mode, int level) const;
    std::int64_t levelTotal(const char* field, int mode, int level) const;
    std::int64_t getStageValue(const char* field, StageKey key) const;
    void setStageValue(const char* field, StageKey key, std::int64_t value);
    StageRecord getStage(StageKey key) const;
    void setStage(StageKey key, const StageRecord& record);
    void repack(StageKey key, const StageRecord& record);

    void writeScalars(Json::Value& root) const;
    void writeStageLists(Json::Value& root) const;
    void writeCreditedPayments(Json::Value& root) const;
    std::string writeStageBlock() const;
    void apply(const Contents& contents);
    void readStageBlock(std::string_view hex);
    void raiseStageCount(std::int64_t count);

    StageCounts& m_counts;
    const SaveData& m_current;
    /// The single stages that were ever set, as the stage block holds them. The save is written in the
    /// middle of play, and five coded look-ups for each of thousands of stages would drop a frame.
    std::map<int, PackedStage> m_packedStages;
    std::vector<CreditedPayment> m_creditedPayments;
};

}  // namespace orvell

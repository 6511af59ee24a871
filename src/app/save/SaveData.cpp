/*
 * Holds one slot's progress as values in the store inherited from AppValues, each found by a fixed
 * key or by one built from mode, level and stage. Stage fields exist twice, in the store and
 * packed in m_packedStages; setStageValue and setStage both end in repack, which keeps the two
 * copies equal, so a stage must not be written around them. Totals are added up from the store on
 * each call, over as many single stages as the shared m_counts says. Credited payments lie in a
 * plain vector outside the store.
 */
#include "app/save/SaveData.h"

#include <algorithm>
#include <limits>

#include "app/save/SaveKeys.h"
#include "engine/core/Log.h"

namespace orvell {
namespace {

using namespace savekeys;

constexpr int kStartingRubies = 300;
constexpr int kStartingItems = 3;

// Mode 0 and level 0 give "SVDT_QSTIDXMD0LV0".
std::string questKey(int mode, int level) {
    return formatText("SVDT_QSTIDXMD%dLV%d", mode, level);
}

// kStars for mode 0, level 0, stage 12 gives "SVDT_SSSPM0L0S12". The letters between the numbers
// keep keys apart: level 1, stage 12 and level 11, stage 2 end in "L1S12" and "L11S2".
std::string stageKey(const char* field, int mode, int level, int stage) {
    return formatText("SVDT_%sM%dL%dS%d", field, mode, level, stage);
}

std::string giftKey(int kind) {
    return formatText("SVDT_NTIGFT%dK", kind);
}

}  // namespace

// Without `current`, m_current refers to this object itself, so readStageBlock goes by the quest
// index that apply has just set here. With it, the block is measured against the player's own
// progress instead. A reference cannot be bound anew later.
SaveData::SaveData(StageCounts& counts, const SaveData* current)
    : AppValues("SVDT"), m_counts(counts), m_current(current ? *current : *this) {}

void SaveData::grantStartingState() {
    setAmount(kRubies, kStartingRubies);
    setAmount(kFireBallStock, kStartingItems);
    setAmount(kSameColorStock, kStartingItems);
    // Only stage 0 of each mode is opened. Going through the setter also puts the single mode's
    // stage into m_packedStages, from which the block is written; repack passes over the other two
    // modes.
    for (int mode = 0; mode < kModeCount; ++mode) {
        setSingleStageLocked(mode, 0, 0, kStageOpen);
    }
}

// --- Single values

std::string SaveData::getSaveName() const {
    return m_store.GetVarString(kSaveName, kLocalUserName);
}

void SaveData::setSaveName(const std::string& name) {
    m_store.SetVarString(kSaveName, name);
}

// Flags are stored as 1 or 0, and a stored number other than 1 reads as false. The other flags
// here and writeScalars follow the same rule.
bool SaveData::getSaveSvrNameOn() const {
    return m_store.GetVarInt32(kNameBound) == 1;
}

void SaveData::setSaveSvrNameOn(bool on) {
    m_store.SetVarInt32(kNameBound, on);
}

std::int64_t SaveData::getSaveIdx() const {
    return m_store.GetVarInt64(kSaveIndex);
}

void SaveData::setSaveIdx(std::int64_t index) {
    m_store.SetVarInt64(kSaveIndex, index);
}

// Makes this record's text newer than copies with the old index, since setData applies a text only
// if its index is greater. After 7 becomes 8, a record still at 7 accepts the text.
void SaveData::raiseSaveIdx() {
    // Wrapping around would make the save older than an empty record, and so unreadable.
    if (getSaveIdx() < std::numeric_limits<std::int64_t>::max()) setSaveIdx(getSaveIdx() + 1);
}

int SaveData::getFileVersion() const {
    return m_store.GetVarInt32(kFileVersion);
}

void SaveData::setFileVersion(int version) {
    m_store.SetVarInt32(kFileVersion, version);
}

int SaveData::getWin() const {
    return m_store.GetVarInt32(kWins);
}

void SaveData::setWin(int count) {
    m_store.SetVarInt32(kWins, count);
}

int SaveData::getDraw() const {
    return m_store.GetVarInt32(kDraws);
}

void SaveData::setDraw(int count) {
    m_store.SetVarInt32(kDraws, count);
}

int SaveData::getLose() const {
    return m_store.GetVarInt32(kLosses);
}

void SaveData::setLose(int count) {
    m_store.SetVarInt32(kLosses, count);
}

std::int64_t SaveData::getItemZeroTime() const {
    return m_store.GetVarInt64(kItemZeroTime);
}

void SaveData::setItemZeroTime(std::int64_t time) {
    m_store.SetVarInt64(kItemZeroTime, time);
}

std::int64_t SaveData::getDayChangeTime() const {
    return m_store.GetVarInt64(kDayChangeTime);
}

void SaveData::setDayChangeTime(std::int64_t time) {
    m_store.SetVarInt64(kDayChangeTime, time);
}

std::int64_t SaveData::getLoginTime() const {
    return m_store.GetVarInt64(kLoginTime);
}

void SaveData::setLoginTime(std::int64_t time) {
    m_store.SetVarInt64(kLoginTime, time);
}

bool SaveData::getDayGetend() const {
    return m_store.GetVarInt32(kDayGiftTaken) == 1;
}

void SaveData::setDayGetend(bool taken) {
    m_store.SetVarInt32(kDayGiftTaken, taken);
}

int SaveData::getAttendanceCnt() const {
    return m_store.GetVarInt32(kAttendanceCount);
}

void SaveData::setAttendanceCnt(int count) {
    m_store.SetVarInt32(kAttendanceCount, count);
}

bool SaveData::getReviewClicked() const {
    return m_store.GetVarInt32(kReviewClicked) == 1;
}

void SaveData::setReviewClicked(bool clicked) {
    m_store.SetVarInt32(kReviewClicked, clicked);
}

int SaveData::getMaxChain() const {
    return m_store.GetVarInt32(kMaxChain);
}

void SaveData::setMaxChain(int count) {
    m_store.SetVarInt32(kMaxChain, count);
}

int SaveData::getMaxCombo() const {
    return m_store.GetVarInt32(kMaxCombo);
}

void SaveData::setMaxCombo(int count) {
    m_store.SetVarInt32(kMaxCombo, count);
}

int SaveData::getMaxGapshot() const {
    return m_store.GetVarInt32(kMaxGapShot);
}

void SaveData::setMaxGapshot(int count) {
    m_store.SetVarInt32(kMaxGapShot, count);
}

int SaveData::getNotiGiftCnt(int kind) const {
    return m_store.GetVarInt32(giftKey(kind));
}

void SaveData::setNotiGiftCnt(int kind, int count) {
    m_store.SetVarInt32(giftKey(kind), count);
}

// --- Stages

int SaveData::getQuestIndex(int mode, int level) const {
    return m_store.GetVarInt32(questKey(mode, level));
}

void SaveData::setQuestIndex(int mode, int level, int index) {
    m_store.SetVarInt32(questKey(mode, level), index);
}

// The cast loses nothing: setStageValue gets the stars as an int from the setter, and setStage
// from a StageRecord.
int SaveData::getSingleStageStarPoint(int mode, int level, int stage) const {
    return static_cast<int>(getStageValue(kStars, {mode, level, stage}));
}

void SaveData::setSingleStageStarPoint(int mode, int level, int stage, int stars) {
    setStageValue(kStars, {mode, level, stage}, stars);
}

std::int64_t SaveData::getSingleStageScore(int mode, int level, int stage) const {
    return getStageValue(kScore, {mode, level, stage});
}

void SaveData::setSingleStageScore(int mode, int level, int stage, std::int64_t score) {
    setStageValue(kScore, {mode, level, stage}, score);
}

int SaveData::getSingleStageLocked(int mode, int level, int stage) const {
    return static_cast<int>(getStageValue(kLock, {mode, level, stage}));
}

void SaveData::setSingleStageLocked(int mode, int level, int stage, int value) {
    setStageValue(kLock, {mode, level, stage}, value);
}

int SaveData::getSingleStagePlayCnt(int mode, int level, int stage) const {
    return static_cast<int>(getStageValue(kPlayCount, {mode, level, stage}));
}

void SaveData::setSingleStagePlayCnt(int mode, int level, int stage, int count) {
    setStageValue(kPlayCount, {mode, level, stage}, count);
}

int SaveData::getSingleStageCleared(int mode, int level, int stage) const {
    return static_cast<int>(getStageValue(kCleared, {mode, level, stage}));
}

void SaveData::setSingleStageCleared(int mode, int level, int stage, int value) {
    setStageValue(kCleared, {mode, level, stage}, value);
}

std::int64_t SaveData::getStageValue(const char* field, StageKey key) const {
    return m_store.GetVarInt64(stageKey(field, key.mode, key.level, key.stage));
}

// Changes one field and then packs the whole stage anew, at the cost of five look-ups. To set
// several fields of one stage, setStage is cheaper.
void SaveData::setStageValue(const char* field, StageKey key, std::int64_t value) {
    m_store.SetVarInt64(stageKey(field, key.mode, key.level, key.stage), value);
    // Must follow the store's update, because getStage reads all five fields back and would
    // otherwise pack the old value.
    repack(key, getStage(key));
}

// A stage that was never set comes out as all zeros, equal to a default StageRecord.
// readStageBlock uses that equality to leave such stages unset.
SaveData::StageRecord SaveData::getStage(StageKey key) const {
    const auto [mode, level, stage] = key;
    return {.stars = getSingleStageStarPoint(mode, level, stage),
            .score = getSingleStageScore(mode, level, stage),
            .lock = getSingleStageLocked(mode, level, stage),
            .playCount = getSingleStagePlayCnt(mode, level, stage),
            .cleared = getSingleStageCleared(mode, level, stage)};
}

// Writes the five fields straight to the store and packs once from the record in hand. The single
// setters would pack five times, with 25 look-ups for each stage of a loaded save.
void SaveData::setStage(StageKey key, const StageRecord& record) {
    const auto store = [&](const char* field, std::int64_t value) {
        m_store.SetVarInt64(stageKey(field, key.mode, key.level, key.stage), value);
    };
    store(kStars, record.stars);
    store(kScore, record.score);
    store(kLock, record.lock);
    store(kPlayCount, record.playCount);
    store(kCleared, record.cleared);
    repack(key, record);
}

// --- Totals. Every mode has one level, so a mode's total is that of its level 0.

int SaveData::stageCount(int mode, int level) const {
    // An unknown mode or level has no stages, so its totals are 0 rather than an error. With
    // m_singleStageCnt at 200, mode 0 has 200 stages, modes 1 and 2 have one each, and mode 3 has
    // none.
    if (mode < 0 || mode >= kModeCount || level != 0) return 0;
    return mode == kSingleMode ? m_counts.m_singleStageCnt : 1;
}

// Needs one look-up in the store for each stage, so a single-mode total costs more as
// m_singleStageCnt grows.
std::int64_t SaveData::levelTotal(const char* field, int mode, int level) const {
    std::int64_t total = 0;
    for (int stage = 0; stage < stageCount(mode, level); ++stage) {
        const std::int64_t value = getStageValue(field, {mode, level, stage});
        // On overflow the built-in leaves the wrapped sum in `total`, so the limit is returned in
        // its place and the remaining stages are not added.
        if (__builtin_add_overflow(total, value, &total)) return std::numeric_limits<std::int64_t>::max();
    }
    return total;
}

std::int64_t SaveData::getSingleStageScoreLevelTotalPoint(int mode, int level) const {
    return levelTotal(kScore, mode, level);
}

std::int64_t SaveData::getSingleStageScoreAllTotalPoint(int mode) const {
    return getSingleStageScoreLevelTotalPoint(mode, 0);
}

int SaveData::getSingleStageStarLevelTotalPoint(int mode, int level) const {
    return static_cast<int>(levelTotal(kStars, mode, level));
}

int SaveData::getSingleStageStarAllTotalPoint(int mode) const {
    return getSingleStageStarLevelTotalPoint(mode, 0);
}

int SaveData::getSingleStageClearedLevelTotal(int mode, int level) const {
    return static_cast<int>(levelTotal(kCleared, mode, level));
}

int SaveData::getSingleStageClearedAllTotal(int mode) const {
    return getSingleStageClearedLevelTotal(mode, 0);
}

// --- Credited payments

bool SaveData::hasCreditedPayment(const CreditedPayment& payment) const {
    // Number and product id must both match: the same number with another product id is a
    // different payment.
    return std::ranges::find(m_creditedPayments, payment) != m_creditedPayments.end();
}

// Adding the same payment again changes nothing, so a caller may repeat it.
void SaveData::addCreditedPayment(const CreditedPayment& payment) {
    if (!hasCreditedPayment(payment)) m_creditedPayments.push_back(payment);
}

// Removes every equal entry, as setCreditedPayments and apply take over lists without looking for
// duplicates. A payment that is not listed is ignored.
void SaveData::removeCreditedPayment(const CreditedPayment& payment) {
    std::erase(m_creditedPayments, payment);
}

}  // namespace orvell

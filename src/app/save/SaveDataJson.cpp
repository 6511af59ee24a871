// SaveData: its JSON text, apart from the block of single stages.
#include "app/save/RecordJson.h"
#include "app/save/SaveData.h"
#include "app/save/SaveKeys.h"

namespace orvell {
namespace {

// Flags are JSON booleans in the text. Integer and WideInteger differ only in reading, where the
// first goes through the reader's int; both are stored and written as 64 bits.
enum class Kind { Flag, Integer, WideInteger };

// Ties a member of the text to its key in the store. Contents and writeScalars both run over the
// same table, so an entry added there is read and written alike.
struct Scalar {
    const char* member;
    const char* key;
    Kind kind;
};

constexpr const char* kIndexMember = "m_saveIdx";
constexpr const char* kNameMember = "m_savename";
constexpr const char* kGiftMember = "notigold";
constexpr const char* kStageBlockMember = "levelStageDataString";
/// Written only while there are any, so that older programs and saves see nothing new.
constexpr const char* kPaymentsMember = "creditedpayments";
constexpr const char* kPaymentNumberMember = "number";
constexpr const char* kPaymentProductMember = "pid";

// A value kept in the store but absent from this table, such as kMaxChain, does not reach the
// text. Renaming a member here would make older texts read as 0 for it, since a missing member is
// no fault.
constexpr Scalar kScalars[] = {
    {"m_savenameon", savekeys::kNameBound, Kind::Flag},
    {kIndexMember, savekeys::kSaveIndex, Kind::WideInteger},
    {"file_version", savekeys::kFileVersion, Kind::Integer},
    {"breviewclicked", savekeys::kReviewClicked, Kind::Flag},
    {"m_win", savekeys::kWins, Kind::Integer},
    {"m_draw", savekeys::kDraws, Kind::Integer},
    {"m_lose", savekeys::kLosses, Kind::Integer},
    {"zerotime", savekeys::kItemZeroTime, Kind::WideInteger},
    {"daychtm", savekeys::kDayChangeTime, Kind::WideInteger},
    {"logtime", savekeys::kLoginTime, Kind::WideInteger},
    {"attcnt", savekeys::kAttendanceCount, Kind::Integer},
    {"dygetend", savekeys::kDayGiftTaken, Kind::Flag},
};

constexpr int kSavedGiftKind = 1;
constexpr CountedList kQuestList{"questidxlist", "questidxcnt"};
constexpr CountedList kStageList{"levelStageDataList", "levelStageDataListCnt"};
// Three main codes with 9, 8 and 5 sub codes, 22 values together. kAppValueList only refers to
// this array through its span, so the array must live as long.
constexpr int kSubCounts[] = {9, 8, 5};
constexpr AppValueList kAppValueList{"m", "s", "v", kSubCounts};

/// A damaged record of payments costs that record, not the progress beside it.
std::vector<CreditedPayment> readCreditedPayments(const Json::Value& root) {
    // A reader of its own keeps a fault in the payments from marking the caller's reader, which
    // would refuse the whole save.
    CheckedReader reader;
    std::vector<CreditedPayment> payments;
    for (const Json::Value* entry : reader.entries(root, kPaymentsMember)) {
        payments.push_back({reader.wideInteger(*entry, kPaymentNumberMember),
                            reader.text(*entry, kPaymentProductMember, "")});
    }
    // One faulty entry empties the list: of three payments with one unreadable number, none is
    // kept.
    return reader.foundFault() ? std::vector<CreditedPayment>{} : payments;
}

// A flag turns into 1 or 0 here, the form in which the store keeps it.
std::int64_t readScalar(const Json::Value& root, const Scalar& scalar, CheckedReader& reader) {
    if (scalar.kind == Kind::Flag) return reader.flag(root, scalar.member);
    if (scalar.kind == Kind::Integer) return reader.integer(root, scalar.member);
    return reader.wideInteger(root, scalar.member);
}

}  // namespace

// Reading ends with the constructor and touches no SaveData, which lets setData refuse a text
// before anything has changed.
struct SaveData::Contents {
    struct Quest {
        int mode, level, index;
    };

    Contents(const Json::Value& root, CheckedReader& reader);

    // Kept apart for the comparison in setData. The index is also among the scalars, and it
    // reaches the store from there.
    std::int64_t saveIndex;
    std::string name;
    int giftCount;
    // Still in hex: the reader only checks that it is text. readStageBlock judges its lengths
    // during apply, and a block that fails there is passed over while the rest of the save stands.
    std::string stageBlock;
    std::vector<AppValueList::Entry> appValues;
    /// By their keys in the store.
    std::vector<std::pair<const char*, std::int64_t>> scalars;
    std::vector<Quest> quests;
    std::vector<std::pair<StageKey, StageRecord>> stages;
    std::vector<CreditedPayment> payments;
};

// All calls except those for the payments share one reader, so a single fault anywhere is still
// known at the end.
SaveData::Contents::Contents(const Json::Value& root, CheckedReader& reader)
    : saveIndex(reader.wideInteger(root, kIndexMember)),
      name(reader.text(root, kNameMember, kLocalUserName)),
      giftCount(reader.integer(root, kGiftMember)),
      stageBlock(reader.text(root, kStageBlockMember, "")),
      appValues(kAppValueList.read(root, reader)),
      payments(readCreditedPayments(root)) {
    for (const Scalar& scalar : kScalars) {
        scalars.emplace_back(scalar.key, readScalar(root, scalar, reader));
    }
    for (const Json::Value* entry : reader.entries(root, kQuestList)) {
        const auto number = [&](const char* member) { return reader.integer(*entry, member); };
        quests.push_back({number("mode"), number("level"), number("value")});
    }
    for (const Json::Value* entry : reader.entries(root, kStageList)) {
        const auto number = [&](const char* member) { return reader.integer(*entry, member); };
        // The letters must match those in writeStageLists: t stars, c score, k lock, p play count,
        // d cleared. The score alone is read as 64 bits.
        stages.emplace_back(
            StageKey{number("m"), number("l"), number("s")},
            StageRecord{number("t"), reader.wideInteger(*entry, "c"), number("k"), number("p"), number("d")});
    }
}

SaveData::ReadResult SaveData::setData(std::string_view text) {
    const std::optional<Json::Value> root = json::parseObject(text);
    if (!root) return ReadResult::Unreadable;

    CheckedReader reader;
    const Contents contents(*root, reader);
    // Comes before the index is compared, so a faulty text is Unreadable even when its index is
    // old.
    if (reader.foundFault()) return ReadResult::Unreadable;
    // An equal index is not newer: a record at 5 takes 6 but not 5. A text without an index reads
    // as 0, so even an empty record turns it down.
    if (contents.saveIndex <= getSaveIdx()) return ReadResult::NotNewer;

    apply(contents);
    return ReadResult::Applied;
}

// Looks at no other member and no index, so a fault elsewhere in the save does not hide its
// payments. The text must still parse as an object.
std::vector<CreditedPayment> SaveData::creditedPaymentsIn(std::string_view text) {
    const std::optional<Json::Value> root = json::parseObject(text);
    return root ? readCreditedPayments(*root) : std::vector<CreditedPayment>{};
}

// Lays the text over the record without clearing it first. A scalar missing from the text becomes
// 0, but stages and quest indexes that it does not list keep their values.
void SaveData::apply(const Contents& contents) {
    setSaveName(contents.name);
    setNotiGiftCnt(kSavedGiftKind, contents.giftCount);
    for (const auto& [key, value] : contents.scalars) {
        // Stores every kind as 64 bits, though getters such as getWin read 32, so the store must
        // give the same number for either width. This step also raises the record's own save
        // index.
        m_store.SetVarInt64(key, value);
    }
    for (const auto& [mode, level, index] : contents.quests) {
        setQuestIndex(mode, level, index);
    }
    for (const auto& [key, record] : contents.stages) {
        setStage(key, record);
    }
    // After the quest indexes, which it goes by.
    readStageBlock(contents.stageBlock);
    for (const auto& [code, value] : contents.appValues) {
        setWholePart(code, value);
    }
    // Replaces the list, so a caller that needs the old one must copy it before setData and put it
    // back afterwards.
    m_creditedPayments = contents.payments;
}

// Leaves the save index as it is. For the text to count as newer than an earlier one, raiseSaveIdx
// has to come first.
std::string SaveData::toJsonStr() const {
    Json::Value root;
    writeScalars(root);
    writeStageLists(root);
    root[kStageBlockMember] = writeStageBlock();
    kAppValueList.write(root, *this);
    writeCreditedPayments(root);
    return json::writeStyled(root);
}

void SaveData::writeScalars(Json::Value& root) const {
    root[kNameMember] = getSaveName();
    root[kGiftMember] = getNotiGiftCnt(kSavedGiftKind);
    for (const Scalar& scalar : kScalars) {
        const Json::Int64 value = m_store.GetVarInt64(scalar.key);
        // A flag must go out as a boolean, because readScalar asks the reader for one.
        root[scalar.member] = scalar.kind == Kind::Flag ? Json::Value(value == 1) : Json::Value(value);
    }
}

void SaveData::writeCreditedPayments(Json::Value& root) const {
    if (m_creditedPayments.empty()) return;
    // The assignment returns the member inside `root`, so the entries appended below land in the
    // text itself.
    Json::Value& payments = root[kPaymentsMember] = Json::arrayValue;
    for (const CreditedPayment& payment : m_creditedPayments) {
        Json::Value& entry = payments.append(Json::objectValue);
        entry[kPaymentNumberMember] = Json::Int64{payment.number};
        entry[kPaymentProductMember] = payment.productId;
    }
}

void SaveData::writeStageLists(Json::Value& root) const {
    Json::Value quests;
    Json::Value stages;
    // Yields three quest entries but only two stage entries, for modes 1 and 2.
    for (int mode = 0; mode < kModeCount; ++mode) {
        Json::Value& quest = quests.append(Json::objectValue);
        quest["mode"] = mode;
        quest["level"] = 0;
        quest["value"] = getQuestIndex(mode, 0);

        // The single stages travel in the block; each other mode has one stage.
        if (mode == kSingleMode) continue;
        // Read from the store, since m_packedStages holds single stages only; for two stages the
        // look-ups hardly count.
        const StageRecord record = getStage({mode, 0, 0});
        Json::Value& stage = stages.append(Json::objectValue);
        stage["m"] = mode;
        stage["l"] = 0;
        stage["s"] = 0;
        stage["t"] = record.stars;
        stage["c"] = Json::Int64{record.score};
        stage["k"] = record.lock;
        stage["p"] = record.playCount;
        stage["d"] = record.cleared;
    }
    kQuestList.write(root, std::move(quests));
    kStageList.write(root, std::move(stages));
}

}  // namespace orvell

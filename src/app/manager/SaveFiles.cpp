// AppManager: the files of the save and the profile, and the cloud's copy (docs/save-format.md).
#include "app/AppManager.h"
#include "app/Config.h"
#include "app/bridge/GameService.h"
#include "app/save/Hex.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "toolkit/util/SavedFiles.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr const char* kProfileFile = "qvsi.sav";
constexpr int kFileVersion = 1;

std::string saveFileOf(int slot) {
    return formatText("qvsave%d.sav", slot);
}

/// Empty when the file is missing or cannot be read.
std::string readScrambled(const std::string& name) {
    std::string text = qvutils::loadFile(name).value_or("");
    AppManager::decBytes(text.data(), static_cast<int>(text.size()));
    return text.substr(0, text.find('\0'));
}

bool writeScrambled(const std::string& name, std::string text) {
    AppManager::encBytes(text.data(), static_cast<int>(text.size()));
    return qvutils::saveFile(name, text);
}

}  // namespace

// --- Start-up

void AppManager::openSaveFiles() {
    m_hasProfile = loadSaveDataInfo();
    selectSaveSlot();

    m_hasSave = loadSaveData();
    if (!m_hasSave) {
        // The launch writes it, once the profile is there.
        initSaveData();
        return;
    }
    if (m_saveData->getFileVersion() < kFileVersion) {
        m_saveData->setFileVersion(kFileVersion);
        saveSaveData();
    }
    checkSaveName();
    copyVersusRecord();
}

void AppManager::createMissingSaveFiles() {
    if (!std::exchange(m_hasProfile, true)) {
        m_saveInfoData->setUserIndexName(0, kLocalUserName);
        m_saveInfoData->setAmount(kSaveIdCount, 1);
        m_saveInfoData->setAmount(kCurrentSaveSlot, 0);
        selectSaveSlot();
        saveSaveDataInfo();
    }
    if (!std::exchange(m_hasSave, true)) saveSaveData();
}

void AppManager::selectSaveSlot() {
    m_saveSlot = m_saveInfoData->getAmount(kCurrentSaveSlot);
    m_userName = m_saveInfoData->getUserName(m_saveSlot);
}

/// A save that is bound to another login name gives way to this player's own, or to a fresh one.
void AppManager::checkSaveName() {
    if (!m_saveData->getSaveSvrNameOn() || qvutils::iequals(m_userName, m_saveData->getSaveName())) return;

    const std::string ownSave = findSaveOfUser();
    if (ownSave.empty()) {
        initSaveData();
    } else if (adoptSaveText(ownSave, Origin::ThisDevice) != SaveData::ReadResult::Applied) {
        return;
    }
    logError("The save does not belong to the player of this profile");
    files::setAside(files::writablePath(saveFileOf(m_saveSlot)), "replaced");
    saveSaveData();
}

std::string AppManager::findSaveOfUser() {
    for (int id = 0; id < m_saveInfoData->saveIdCount(); ++id) {
        std::string text = loadSaveDataIndex(id);
        SaveData candidate(*this, m_saveData.get());
        const bool readable = candidate.setData(text) == SaveData::ReadResult::Applied;
        if (readable && qvutils::iequals(candidate.getSaveName(), m_userName)) return text;
    }
    return {};
}

SaveData::ReadResult AppManager::adoptSaveText(std::string_view text, Origin origin) {
    // The records tell what this device's store has been paid for, whatever the progress. Those of a text
    // from the cloud may come from another device's store, and tell nothing of this one.
    const std::vector<CreditedPayment> own = m_saveData->getCreditedPayments();
    const SaveData::ReadResult result = m_saveData->setData(text);
    const std::vector<CreditedPayment> adopted = m_saveData->getCreditedPayments();
    m_saveData->setCreditedPayments(own);
    if (result == SaveData::ReadResult::Applied && origin == Origin::ThisDevice) {
        for (const CreditedPayment& payment : adopted) {
            m_saveData->addCreditedPayment(payment);
        }
    }
    return result;
}

void AppManager::copyVersusRecord() {
    m_myInfo->m_win = m_saveData->getWin();
    m_myInfo->m_draw = m_saveData->getDraw();
    m_myInfo->m_lose = m_saveData->getLose();
}

void AppManager::initSaveData() {
    std::vector<CreditedPayment> payments = m_saveData->getCreditedPayments();
    m_saveData = std::make_unique<SaveData>(*this);
    m_saveData->setCreditedPayments(std::move(payments));
    m_saveData->setSaveName(m_saveInfoData->getUserName(m_saveSlot));
    m_saveData->grantStartingState();
    copyVersusRecord();
}

// --- Reading and writing

bool AppManager::loadSaveData() {
    const std::string text = loadSaveDataIndex(m_saveSlot);
    const SaveData::ReadResult result = m_saveData->setData(text);
    // Every written save has an index of at least 1, so a text that is no newer than an empty record is none.
    if (result != SaveData::ReadResult::Unreadable && m_saveData->getSaveIdx() > 0) return true;
    // The fresh save that replaces it still has to know what the store here has been paid for.
    for (const CreditedPayment& payment : SaveData::creditedPaymentsIn(text)) {
        m_saveData->addCreditedPayment(payment);
    }
    files::setAside(files::writablePath(saveFileOf(m_saveSlot)));
    return false;
}

bool AppManager::loadSaveDataInfo() {
    if (m_saveInfoData->setData(readScrambled(kProfileFile))) return true;
    files::setAside(files::writablePath(kProfileFile));
    return false;
}

std::string AppManager::loadSaveDataIndex(int slot) const {
    return readScrambled(saveFileOf(slot));
}

bool AppManager::saveSaveData() {
    m_saveData->raiseSaveIdx();
    return writeScrambled(saveFileOf(m_saveSlot), m_saveData->toJsonStr());
}

bool AppManager::saveSaveDataInfo() {
    return writeScrambled(kProfileFile, m_saveInfoData->toJsonStr());
}

// --- The cloud

void AppManager::syncSavedGameData() {
    m_saveData->raiseSaveIdx();
    Json::Value command = makeCommand("changejavadata");
    command["value"] = m_saveData->toJsonStr();
    qvPlayGameMessage(command);
}

bool AppManager::saveAndSync() {
    const bool written = saveSaveData();
    syncSavedGameData();
    return written;
}

void AppManager::checkSaveFileIdName(const std::string& loginName, const std::string& saveText) {
    m_userName = loginName;
    m_saveInfoData->setUserIndexName(m_saveSlot, m_userName);
    saveSaveDataInfo();

    if (adoptSaveText(saveText, Origin::Cloud) == SaveData::ReadResult::Applied) copyVersusRecord();
    saveAndSync();
}

// --- Codings

void AppManager::encBytes(char* data, int length) {
    const auto key = config().saveKey;
    for (int i = 0; i < length; ++i) {
        data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    }
}

std::string AppManager::hexStr2(const unsigned char* bytes, int count) {
    return count > 0 ? encodeHex({bytes, static_cast<std::size_t>(count)}) : "";
}

std::vector<unsigned char> AppManager::decodeHexString(std::string_view text) {
    return decodeHex(text);
}

}  // namespace orvell

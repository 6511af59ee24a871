/*
 * Prepares the more-games page from a downloaded description. connect_cdn() resets the state and
 * requests the description, setMoreJson() turns it into picture records and requests the pictures
 * not yet on disk, and each picture reply completes its records. package_install_check() runs
 * after each of these steps and makes the page ready once nothing is missing. A record's state
 * means "on disk" until then and "installed" afterwards, so m_bReady decides how it must be read.
 */
#include "frontend/promotion/MoreManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <span>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/nodes/Sprite.h"
#include "frontend/promotion/PromotionData.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr int kHttpOk = 200;

/// The members of a game's entry, which differ from store to store.
struct GameKeys {
    const char* package;
    const char* allowedCountries;
    const char* deniedCountries;
};

GameKeys keysFor(QUOR_OS os) {
    if (os == QUOR_OS::Android) return {"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"};
    return {"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};
}

/// Promotion draws from the clock, so that it never disturbs the game's own random sequence.
std::mt19937 clockSeededRandom() {
    return std::mt19937(static_cast<std::mt19937::result_type>(std::time(nullptr)));
}

bool isOnDisk(const _IconInfo& picture) {
    return picture.state == 1;
}

/// Writes the downloaded picture, and completes every record that was waiting for it.
void storeDownload(const HttpResponse& response, std::span<_IconInfo> records) {
    const std::optional<std::string> path = localPicturePath(response.request.url);
    // When there is no path or the write fails, the records keep state 0, which holds the page
    // back. State 1 is set only after the file has been written.
    if (!path || !files::replace(*path, response.body)) return;
    for (_IconInfo& record : records) {
        // Records are matched by address, so games that share a picture are all completed by the
        // first reply. Their image then holds a path, and a second reply for the same address
        // matches none of them.
        if (record.image != response.request.url) continue;
        record.image = *path;
        record.state = 1;
    }
}

/// A picture that does not load is deleted, so that the next launch fetches it again.
bool loadOrDiscard(_IconInfo& picture) {
    if (Sprite::create(picture.image)) return true;
    std::remove(picture.image.c_str());
    picture.image.clear();
    picture.state = 0;
    return false;
}

}  // namespace

RefPtr<MoreManager> MoreManager::m_Instance;

MoreManager* MoreManager::getInstance() {
    if (!m_Instance) m_Instance = RefPtr<MoreManager>::adopt(new MoreManager);
    return m_Instance;
}

void MoreManager::closeInstance() {
    m_Instance = nullptr;
}

void MoreManager::connect_cdn(QUOR_OS os, QUOR_IMGTYPE imageType, QUOR_SCREEN screen,
                              const std::string& myPackage, const std::string& country,
                              const std::string& address, bool block) {
    // The new number makes replies to requests from an earlier connection count as outdated; their
    // records are cleared below. The list of installed packages is kept.
    ++m_connectCount;
    m_bBlock = block;
    m_rate = kDefaultRate;
    m_bReady = false;
    m_bFirstCheck = true;
    m_iconList.clear();
    m_etcInfo = {};

    m_os = os;
    m_screen = screen;
    m_imgExt = imageType == QUOR_IMGTYPE::Webp ? ".webp" : ".png";
    m_myPackage = myPackage;
    m_country = country;
    if (!address.empty()) download(address, &MoreManager::onCdnJsonReply);
}

void MoreManager::setPackagename(const std::string& package) {
    m_installedList.push_back(package);
}

// --- The description

void MoreManager::onCdnJsonReply(const HttpResponse& response) {
    setMoreJson(response.body);
}

void MoreManager::setMoreJson(const std::string& text) {
    const std::optional<Json::Value> description = json::parseObject(text);
    // Text that does not parse, or a description that denies this app's own package, leaves the
    // page unready. connect_cdn() must have run before this, since the package, country, store,
    // screen and picture extension used from here on are set there.
    if (!description || listsPackage(json::getText(*description, "DENY_APPID"), m_myPackage)) return;

    m_rate = json::getInt(*description, "RATE", kDefaultRate);
    if (!takePagePictures(*description)) return;
    takeGames(json::arrayMember(*description, "PACKAGE"));
    // Needed when all the pictures are already on disk: no download is started then, so no reply
    // would trigger the check.
    package_install_check();
}

bool MoreManager::takePagePictures(const Json::Value& description) {
    // The keys must stand in the order of EtcPicture, because the same index selects the key here
    // and the slot in m_etcInfo.
    const std::array<const char*, kEtcCount> keys{
        m_screen == QUOR_SCREEN::Row ? "BG_IMG_URL_ROW" : "BG_IMG_URL_COL",
        "GOTIT_IMG_URL",
        "ICONBACK_IMG_URL",
        "MORE_IMG_URL",
        "START_IMG_URL",
        "X_IMG_URL"};
    for (int index = 0; index < kEtcCount; ++index) {
        const std::optional<_IconInfo> picture = recordFor(json::getText(description, keys[index]));
        if (!picture) return false;
        m_etcInfo[index] = *picture;
        setEtcProc(index);
    }
    return true;
}

void MoreManager::setEtcProc(int index) {
    if (!isOnDisk(m_etcInfo[index])) download(m_etcInfo[index].image, &MoreManager::onEtcImageDownloaded);
}

void MoreManager::takeGames(const Json::Value& games) {
    for (const Json::Value& game : games) {
        const std::string package = json::getText(game, keysFor(m_os).package);
        std::optional<_IconInfo> icon = recordFor(json::getText(game, "IMG_URL"));
        if (!icon || !isPromoted(game, package)) continue;
        icon->package = package;
        // The record goes into the list before its download starts, because the reply finds it
        // there by address.
        m_iconList.push_back(*icon);
        if (!isOnDisk(*icon)) download(icon->image, &MoreManager::onIconImageDownloaded);
    }
}

bool MoreManager::isPromoted(const Json::Value& game, const std::string& package) const {
    if (isAbsent(package) || qvutils::iequals(package, m_myPackage)) return false;
    const GameKeys keys = keysFor(m_os);
    return isShownInCountry(m_country, json::getText(game, keys.allowedCountries),
                            json::getText(game, keys.deniedCountries));
}

std::optional<_IconInfo> MoreManager::recordFor(const std::string& addressWithoutExtension) const {
    // Checked before the extension is added, since an address that names no file would otherwise
    // end in something that looks like a file name.
    if (isAbsent(addressWithoutExtension) || !localPicturePath(addressWithoutExtension)) return std::nullopt;
    const std::string address = addressWithoutExtension + m_imgExt;
    const std::string path = localPicturePath(address).value_or("");
    // A picture on disk gives state 1 and its path; otherwise the state is 0 and image holds the
    // full address, which is both what to download and what the reply is matched against.
    return is_exist_file(path) ? _IconInfo{1, path, {}} : _IconInfo{0, address, {}};
}

// --- The pictures

void MoreManager::download(const std::string& address, void (MoreManager::*onReply)(const HttpResponse&)) {
    // The number is captured by value when the request is sent. A request sent under connection 1
    // is ignored if its reply arrives after connect_cdn() has raised the count to 2.
    const auto filter = [this, onReply, connectCount = m_connectCount](const HttpResponse& response) {
        const bool wanted = connectCount == m_connectCount;
        if (wanted && response.succeeded && response.status == kHttpOk) (this->*onReply)(response);
    };
    HttpClient::instance().get(address, Callback<void(const HttpResponse&)>(this, filter));
}

void MoreManager::onIconImageDownloaded(const HttpResponse& response) {
    storeDownload(response, m_iconList);
    package_install_check();
}

void MoreManager::onEtcImageDownloaded(const HttpResponse& response) {
    storeDownload(response, m_etcInfo);
    package_install_check();
}

void MoreManager::package_install_check() {
    // The ready test must come first: afterwards state 0 means "not installed", and the test below
    // would take it for a missing picture. At least 12 games are required because getIconlist()
    // copies that many.
    if (m_bReady || m_iconList.size() < kMoreIconCount) return;
    if (!std::ranges::all_of(m_etcInfo, isOnDisk) || !std::ranges::all_of(m_iconList, isOnDisk)) return;
    // Checking stops at the first picture that fails to load. Its record drops to state 0, so
    // later calls return at the line above.
    if (!std::ranges::all_of(m_etcInfo, loadOrDiscard) || !std::ranges::all_of(m_iconList, loadOrDiscard)) {
        return;
    }

    for (_IconInfo& icon : m_iconList) {
        icon.state = std::ranges::any_of(m_installedList, [&](const std::string& installed) {
            return qvutils::iequals(installed, icon.package);
        });
    }
    m_bReady = true;
}

// --- The page

bool MoreManager::isMoreViewOk() {
    // The first question uses up the flag even when the answer is no. Later questions depend on
    // readiness alone, without the block or the chance.
    if (!std::exchange(m_bFirstCheck, false)) return m_bReady;
    if (m_bBlock || !m_bReady) return false;
    // The draw is 0 to 99, so a rate of 10 passes for 0 to 9, a rate of 0 never passes and 100
    // always does.
    return static_cast<int>(clockSeededRandom()() % 100) < m_rate;
}

void MoreManager::getIconlist(MoreIcons& icons, _MoreEtcImgInfo& etc) const {
    if (!m_bReady) return;
    // Filled by position: the order must follow the members of _MoreEtcImgInfo.
    etc = {m_etcInfo[kBackground].image, m_etcInfo[kInstalledMark].image, m_etcInfo[kIconFrame].image,
           m_etcInfo[kMoreButton].image, m_etcInfo[kStartButton].image,   m_etcInfo[kCloseButton].image};

    // A copy is shuffled, so m_iconList keeps its order. Readiness guarantees the 12 entries that
    // copy_n() reads.
    std::vector<_IconInfo> drawn = m_iconList;
    std::ranges::shuffle(drawn, clockSeededRandom());
    std::copy_n(drawn.begin(), icons.size(), icons.begin());
}

void MoreManager::parse(std::vector<std::string>& list, const std::string& text, char delimiter) {
    qvutils::parse(list, text, delimiter);
}

bool MoreManager::is_exist_file(const std::string& path) {
    return files::exists(path);
}

}  // namespace orvell

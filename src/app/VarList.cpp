/*
 * Keeps prices, rewards and device values as entries of the inherited key-value store, with typed
 * getters and setters on top. A getter and its setter share a key constant, and values that come
 * in series add their index to it. getInstance() stores the defaults before anyone can read.
 * setInitVar() has to run after that, because init() blanks the device's id, country and language.
 * Values that arrive later simply overwrite the defaults through the same setters.
 */
#include "app/VarList.h"

#include <memory>

#include "app/bridge/Bridge.h"
#include "app/store/Products.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr const char* kDeviceId = "SVR_DEVIDEID";
constexpr const char* kCountry = "SVR_COUNTRY";
constexpr const char* kLanguage = "SVR_LANGUAGE";
constexpr const char* kVersion = "SVR_VERSION";
constexpr const char* kAid = "SVR_AID";
constexpr const char* kCrossOn = "SVR_CRSS_LINK_ON";
constexpr const char* kCrossReceived = "SVR_CRSS_SVR_OK";

// These are followed by an index.
constexpr const char* kCrossImageUrl = "SVR_CRSS_IMG_URL";
constexpr const char* kCrossLink = "SVR_CRSS_LNK";
constexpr const char* kProductPriceText = "SVR_SHPITMPRCESTR";
constexpr const char* kProductRubies = "SVR_SHPITMCNT";
constexpr const char* kProductPrice = "SVR_SHPITMPRCE";
constexpr const char* kProductFireBalls = "SVR_SHPITMFRECNT";
constexpr const char* kProductSameColors = "SVR_SHPITMSMCLRCNT";
constexpr const char* kDayGiftRubies = "SVR_DAYGFTITMCNT";
constexpr const char* kContinuePrice = "SVR_ITMCNTNUPRC";
constexpr const char* kItemPrice = "SVR_ITMBYPRC";
constexpr const char* kRewardKind = "SVR_GMRWDITMKND";
constexpr const char* kRewardRubies = "SVR_GMRWDRBYCNT";

constexpr int kDefaultDayGift = 30;
constexpr int kDefaultItemPrice = 100;
// Indexed by the continues already used: the first costs 200, and after three the next costs 500.
// The last two entries are both 1100.
constexpr int kDefaultContinuePrices[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1100};
constexpr struct {
    GAME_REWARD_KIND kind;
    int rubies;
} kDefaultGameRewards[kGameRewardSlotCount] = {
    {REWARD_RUBIES, 5}, {REWARD_RUBIES, 10}, {REWARD_RUBIES, 5}, {REWARD_FIRE_BALL, 0},
    {REWARD_RUBIES, 5}, {REWARD_RUBIES, 10}, {REWARD_RUBIES, 5}, {REWARD_SAME_COLOR, 0},
};

std::unique_ptr<VarList> s_instance;

// Builds the key of one entry in a series: "SVR_SHPITMCNT" and 3 give "SVR_SHPITMCNT3".
std::string indexed(const char* key, int index) {
    return key + std::to_string(index);
}

// Takes the text by value, so that it can be edited in place and handed back: "OA12" becomes
// "0012".
std::string withZerosForOA(std::string text) {
    qvutils::ReplaceString(text, "OA", "00");
    return text;
}

}  // namespace

// Creation and init() happen together, so a caller gets a table that already has its defaults. The
// object stays owned here; callers must not delete it.
VarList* VarList::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<VarList>();
        s_instance->init();
    }
    return s_instance.get();
}

// Pointers from getInstance() dangle after this. The next getInstance() call starts again from the
// defaults, so device values must be fetched anew with setInitVar().
void VarList::purgeSharedVarLIst() {
    s_instance.reset();
}

// Goes through the public setters, so defaults land under the same keys that later updates use.
// Calling it again resets what it lists, but leaves the version, the AID and cross-promotion
// entries above index 0 as they were.
bool VarList::init() {
    setSVR_VAR_DeviceId("");
    setSVR_VAR_Country("");
    setSVR_VAR_Language("");
    setCrossOn(false);
    setCross_Svr_OK(false);
    setCross_ImgUrl("", 0);
    setCross_Link("", 0);
    for (int product = 0; product < kShopProductCount; ++product) {
        const ShopProduct& defaults = SHOP_PRODUCT[product];
        setShop_ItemCnt(product, defaults.rubies);
        setShop_ItemPrice(product, defaults.price);
        // The product table has a single `items` number, which fills both the fire ball count and
        // the same-colour count.
        setShop_ItemFireCnt(product, defaults.items);
        setShop_ItemSameColorPrice(product, defaults.items);
        setShop_ItemPriceString(product, "BUY");
    }
    setDayGift_ItemCount(0, kDefaultDayGift);
    for (int used = 0; used < std::ssize(kDefaultContinuePrices); ++used) {
        setBuy_ContinuePrice(used, kDefaultContinuePrices[used]);
    }
    for (int slot = 0; slot < kGameRewardSlotCount; ++slot) {
        // Kind and rubies are separate entries, so whoever changes a slot has to set both.
        setGameReward_ItemKind(slot, kDefaultGameRewards[slot].kind);
        setGameReward_RubyCnt(slot, kDefaultGameRewards[slot].rubies);
    }
    setBuy_ItemPrice(kFireBallPriceIndex, kDefaultItemPrice);
    setBuy_ItemPrice(kSameColorPriceIndex, kDefaultItemPrice);
    return true;
}

void VarList::setInitVar() {
    // The id stored here is the host's getDeviceUuid, not its getDeviceId.
    setSVR_VAR_DeviceId(getDeviceUuid());
    setSVR_VAR_Country(getDeviceCountry());
    setSVR_VAR_Language(getDeviceLanguage());
}

std::string VarList::getSVR_VAR_DeviceId() const {
    return GetVarString(kDeviceId);
}

void VarList::setSVR_VAR_DeviceId(const std::string& id) {
    SetVarString(kDeviceId, id);
}

std::string VarList::getSVR_VAR_Country() const {
    return GetVarString(kCountry, "none");
}

void VarList::setSVR_VAR_Country(const std::string& country) {
    SetVarString(kCountry, country);
}

std::string VarList::getSVR_VAR_Language() const {
    return GetVarString(kLanguage, "en");
}

void VarList::setSVR_VAR_Language(const std::string& language) {
    SetVarString(kLanguage, language);
}

// Reads the stored language, not the device, so it answers false until setInitVar() or the setter
// has stored a Korean one.
bool VarList::isKorean() const {
    return qvutils::istartsWith(getSVR_VAR_Language(), "ko");
}

int VarList::getSVR_VAR_Version() const {
    return GetVarInt32(kVersion);
}

void VarList::setSVR_VAR_Version(int version) {
    SetVarInt32(kVersion, version);
}

std::string VarList::getSVR_VAR_AID() const {
    return GetVarString(kAid);
}

void VarList::setSVR_VAR_AID(std::string aid) {
    SetVarString(kAid, withZerosForOA(std::move(aid)));
}

bool VarList::getCrossOn() const {
    // Flags are kept as numbers: the setter's bool becomes 1 or 0, and any number other than 1
    // reads as off.
    return GetVarInt32(kCrossOn) == 1;
}

void VarList::setCrossOn(bool on) {
    SetVarInt32(kCrossOn, on);
}

bool VarList::getCross_Svr_OK() const {
    return GetVarInt32(kCrossReceived) == 1;
}

void VarList::setCross_Svr_OK(bool received) {
    SetVarInt32(kCrossReceived, received);
}

std::string VarList::getCross_ImgUrl(int index) const {
    return GetVarString(indexed(kCrossImageUrl, index));
}

// The address is stored unchanged, unlike the link below. In both setters the index comes last,
// whereas the shop, gift and price setters take it first.
void VarList::setCross_ImgUrl(const std::string& url, int index) {
    SetVarString(indexed(kCrossImageUrl, index), url);
}

std::string VarList::getCross_Link(int index) const {
    return GetVarString(indexed(kCrossLink, index));
}

void VarList::setCross_Link(std::string link, int index) {
    SetVarString(indexed(kCrossLink, index), withZerosForOA(std::move(link)));
}

std::string VarList::getShop_ItemPriceString(int product) const {
    return GetVarString(indexed(kProductPriceText, product));
}

// Affects only the text that is shown; the number behind getShop_ItemPrice() is a separate entry.
void VarList::setShop_ItemPriceString(int product, const std::string& text) {
    SetVarString(indexed(kProductPriceText, product), text);
}

int VarList::getShop_ItemCnt(int product) const {
    return GetVarInt32(indexed(kProductRubies, product));
}

void VarList::setShop_ItemCnt(int product, int rubies) {
    SetVarInt32(indexed(kProductRubies, product), rubies);
}

int VarList::getShop_ItemPrice(int product) const {
    // The index is not checked against kShopProductCount; one that was never stored reads as 0.
    return GetVarInt32(indexed(kProductPrice, product));
}

void VarList::setShop_ItemPrice(int product, int price) {
    SetVarInt32(indexed(kProductPrice, product), price);
}

int VarList::getShop_ItemFireCnt(int product) const {
    return GetVarInt32(indexed(kProductFireBalls, product));
}

void VarList::setShop_ItemFireCnt(int product, int count) {
    SetVarInt32(indexed(kProductFireBalls, product), count);
}

int VarList::getShop_ItemSameColorPrice(int product) const {
    return GetVarInt32(indexed(kProductSameColors, product));
}

void VarList::setShop_ItemSameColorPrice(int product, int count) {
    SetVarInt32(indexed(kProductSameColors, product), count);
}

int VarList::getDayGift_ItemCount(int index) const {
    return GetVarInt32(indexed(kDayGiftRubies, index));
}

void VarList::setDayGift_ItemCount(int index, int rubies) {
    SetVarInt32(indexed(kDayGiftRubies, index), rubies);
}

// The price does not stay at the last step by itself: index 10 gives 1100 by default, but 11 was
// never stored and reads as 0. Callers must keep the index in range.
int VarList::getBuy_ContinuePrice(int index) const {
    return GetVarInt32(indexed(kContinuePrice, index));
}

void VarList::setBuy_ContinuePrice(int index, int price) {
    SetVarInt32(indexed(kContinuePrice, index), price);
}

// Only the indexes 7 and 8 get a default, 100 rubies each. Any other reads as 0 until it is set.
int VarList::getBuy_ItemPrice(int index) const {
    return GetVarInt32(indexed(kItemPrice, index));
}

void VarList::setBuy_ItemPrice(int index, int price) {
    SetVarInt32(indexed(kItemPrice, index), price);
}

// A slot that was never stored reads as 0, which equals REWARD_RUBIES. A slot outside 0 to 7
// therefore looks like a ruby reward of 0 rubies.
int VarList::getGameReward_ItemKind(int slot) const {
    return GetVarInt32(indexed(kRewardKind, slot));
}

void VarList::setGameReward_ItemKind(int slot, int kind) {
    SetVarInt32(indexed(kRewardKind, slot), kind);
}

// By default the two item slots, 3 and 7, hold 0 here, so check the kind before using the number.
int VarList::getGameReward_RubyCnt(int slot) const {
    return GetVarInt32(indexed(kRewardRubies, slot));
}

void VarList::setGameReward_RubyCnt(int slot, int rubies) {
    SetVarInt32(indexed(kRewardRubies, slot), rubies);
}

}  // namespace orvell

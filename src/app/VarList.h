// The table of prices, rewards and device values. It is rebuilt at every launch and never written to a file.
#pragma once

#include <string>

#include "toolkit/crypto/UVarEncrypt.h"

namespace orvell {

/// Indexes of VarList::getBuy_ItemPrice.
constexpr int kSameColorPriceIndex = 7;
constexpr int kFireBallPriceIndex = 8;

/// What VarList::getGameReward_ItemKind answers.
enum GAME_REWARD_KIND { REWARD_RUBIES = 0, REWARD_FIRE_BALL = 1, REWARD_SAME_COLOR = 2 };
constexpr int kGameRewardSlotCount = 8;

/// A number that was never set reads as 0, and a text as empty unless said otherwise.
class VarList : public UVarEncrypt {
public:
    /// Made and filled with the defaults on first use.
    static VarList* getInstance();
    static void purgeSharedVarLIst();

    /// Stores the defaults.
    bool init();
    /// Asks the host for the device's id, country and language.
    void setInitVar();

    // --- The device

    std::string getSVR_VAR_DeviceId() const;
    void setSVR_VAR_DeviceId(const std::string& id);
    /// "none" when unknown.
    std::string getSVR_VAR_Country() const;
    void setSVR_VAR_Country(const std::string& country);
    /// "en" when unknown.
    std::string getSVR_VAR_Language() const;
    void setSVR_VAR_Language(const std::string& language);
    /// The device language begins with "ko".
    bool isKorean() const;
    int getSVR_VAR_Version() const;
    void setSVR_VAR_Version(int version);
    std::string getSVR_VAR_AID() const;
    /// Stores every "OA" as "00".
    void setSVR_VAR_AID(std::string aid);

    // --- Cross-promotion

    bool getCrossOn() const;
    void setCrossOn(bool on);
    bool getCross_Svr_OK() const;
    void setCross_Svr_OK(bool received);
    std::string getCross_ImgUrl(int index) const;
    void setCross_ImgUrl(const std::string& url, int index);
    std::string getCross_Link(int index) const;
    /// Stores every "OA" as "00".
    void setCross_Link(std::string link, int index);

    // --- Store products, by their index in SHOP_PRODUCT

    /// The rubies that a product gives.
    int getShop_ItemCnt(int product) const;
    void setShop_ItemCnt(int product, int rubies);
    /// The nominal price.
    int getShop_ItemPrice(int product) const;
    void setShop_ItemPrice(int product, int price);
    int getShop_ItemFireCnt(int product) const;
    void setShop_ItemFireCnt(int product, int count);
    /// The same-colour items that a product gives: a count, in spite of the name.
    int getShop_ItemSameColorPrice(int product) const;
    void setShop_ItemSameColorPrice(int product, int count);
    /// The store's localised price; "BUY" until the store has answered.
    std::string getShop_ItemPriceString(int product) const;
    void setShop_ItemPriceString(int product, const std::string& text);

    // --- Gifts, prices in rubies and game rewards

    /// Index 0 holds the daily gift's rubies.
    int getDayGift_ItemCount(int index) const;
    void setDayGift_ItemCount(int index, int rubies);
    /// By the number of continues already used, 0 to 10.
    int getBuy_ContinuePrice(int index) const;
    void setBuy_ContinuePrice(int index, int price);
    int getBuy_ItemPrice(int index) const;
    void setBuy_ItemPrice(int index, int price);
    int getGameReward_ItemKind(int slot) const;
    void setGameReward_ItemKind(int slot, int kind);
    int getGameReward_RubyCnt(int slot) const;
    void setGameReward_RubyCnt(int slot, int rubies);
};

}  // namespace orvell

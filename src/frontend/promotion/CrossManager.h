// The cross-promotion list: pictures of our other games that the menu shows one by one when it opens.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "frontend/StoredValue.h"

namespace orvell {

enum class Oriental_ { Row = 0, Column = 1 };

/// The list lives in the settings store, where the host writes it; the pictures are in the writable folder.
/// Every setter flushes the store.
class CrossManager : public Ref {
public:
    static CrossManager* getInstance();
    static void purgeCrossManager();

    /// There is nothing to set up: every value is read from the store when it is asked for.
    bool init() { return true; }

    /// Switching off also drops the stored list.
    void setCrossCDNEnable(bool enable);
    bool getCrossCDNEnable() const { return m_bCrossCDNEnable; }

    // --- The list

    /// A list is waiting to be shown.
    bool getCrossOn() const { return m_on.get(); }
    void setCrossOn(bool on) { m_on.set(on); }
    int getCrossCnt() const { return m_count.get(); }
    void setCrossCnt(int count) { m_count.set(count); }
    /// The next entry to show.
    int getCrossIndex() const { return m_index.get(); }
    void setCrossIndex(int index) { m_index.set(index); }
    /// The address of an entry's picture and its game's store id; "empty" when never written.
    std::string getCrossUrl(int entry) const { return urlOf(entry).get(); }
    void setCrossUrl(int entry, const std::string& address) { urlOf(entry).set(address); }
    std::string getCrossPackage(int entry) const { return packageOf(entry).get(); }
    void setCrossPackage(int entry, const std::string& package) { packageOf(entry).set(package); }

    /// Moves on to the next entry, and switches the list off after the last.
    void advance();

    // --- Values kept for whoever refreshes the list

    std::string getCountry() const { return m_country.get(); }
    void setCountry(const std::string& country) { m_country.set(country); }
    std::string getLanguage() const { return m_language.get(); }
    void setLanguage(const std::string& language) { m_language.set(language); }
    std::string getAID() const { return m_ownPackage.get(); }
    void setAID(const std::string& package) { m_ownPackage.set(package); }
    int getPlayCnt() const { return m_launches.get(); }
    void setPlayCnt(int count) { m_launches.set(count); }
    std::string getCrossOs() const { return m_packageKey.get(); }
    void setCrossOs(const std::string& key) { m_packageKey.set(key); }
    std::string getCrossSize() const { return m_pictureKey.get(); }
    void setCrossSize(const std::string& key) { m_pictureKey.set(key); }
    std::string getCrossImgExt() const { return m_extension.get(); }
    void setCrossImgExt(const std::string& extension) { m_extension.set(extension); }
    int getCDNCrossStartPlayCnt() const { return m_firstLaunch.get(); }
    void setCDNCrossStartPlayCnt(int count) { m_firstLaunch.set(count); }
    bool getCDNCrossStartOn() const { return m_started.get(); }
    void setCDNCrossStartOn(bool on) { m_started.set(on); }
    int getCDNCrossDelayPlayCnt() const { return m_refreshesBetween.get(); }
    void setCDNCrossDelayPlayCnt(int count) { m_refreshesBetween.set(count); }
    int getCDNCrossSkipPlayCnt() const { return m_refreshesSkipped.get(); }
    void setCDNCrossSkipPlayCnt(int count) { m_refreshesSkipped.set(count); }
    bool getNotiOn() const { return m_pushWanted.get(); }
    void setNotiOn(bool on) { m_pushWanted.set(on); }
    std::string getNotiOnLang() const { return m_pushTopic.get(); }
    void setNotiOnLang(const std::string& topic) { m_pushTopic.set(topic); }
    bool getNotiRegEnd() const { return m_pushSubscribed.get(); }
    void setNotiRegEnd(bool done) { m_pushSubscribed.set(done); }
    std::string getNotiOnKoreanAppname() const { return m_koreanName.get(); }
    void setNotiOnKoreanAppname(const std::string& name) { m_koreanName.set(name); }
    /// "col" or "row".
    std::string getCrossCDNOrientation() const;
    void setCrossCDNOrientation(Oriental_ orientation) { m_orientation.set(static_cast<int>(orientation)); }

    /// Show a picture at its own size instead of fitting it to the screen.
    bool m_bCrossKind = false;

private:
    static StoredValue<std::string> urlOf(int entry);
    static StoredValue<std::string> packageOf(int entry);

    static RefPtr<CrossManager> s_instance;

    bool m_bCrossCDNEnable = false;

    const StoredValue<bool> m_on{"CDN_CROSS_ON"};
    const StoredValue<int> m_count{"CDN_CROSS_CNT"};
    const StoredValue<int> m_index{"CDN_CROSS_IDX"};
    const StoredValue<std::string> m_country{"CDN_CROSS_COUNTRY"};
    const StoredValue<std::string> m_language{"CDN_CROSS_LANG"};
    const StoredValue<std::string> m_ownPackage{"CDN_CROSS_APPID"};
    const StoredValue<int> m_launches{"CDN_CROSS_PLCNT"};
    const StoredValue<std::string> m_packageKey{"CDN_CROSS_OS"};
    const StoredValue<std::string> m_pictureKey{"CDN_CROSS_SIZE"};
    const StoredValue<std::string> m_extension{"CDN_CROSS_IMGEXT"};
    const StoredValue<int> m_firstLaunch{"CDN_CROSS_START_CNT"};
    const StoredValue<bool> m_started{"CDN_CROSS_START_ON"};
    const StoredValue<int> m_refreshesBetween{"CDN_CROSS_DELAY_CNT"};
    const StoredValue<int> m_refreshesSkipped{"CDN_CROSS_SKIP_CNT"};
    const StoredValue<bool> m_pushWanted{"CDN_CROSS_NOTION", true};
    const StoredValue<std::string> m_pushTopic{"CDN_CROSS_NOTION_LANG"};
    const StoredValue<bool> m_pushSubscribed{"CDN_CROSS_NOTIREGEND"};
    const StoredValue<std::string> m_koreanName{"CDN_CROSS_NOTION_KOAPPNAME"};
    const StoredValue<int> m_orientation{"CDN_CROSS_SCREEN_ORIENTAL", static_cast<int>(Oriental_::Column)};
};

/// The `kind` that opens a game's page in the store.
constexpr int kMarketPageKind = 4;

void cross_goMarketApp(int kind, const std::string& package);

}  // namespace orvell

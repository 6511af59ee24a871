// The cross-promotion list: pictures of our other games that the menu shows one by one when it opens.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace orvell {

enum class Oriental_ { Row = 0, Column = 1 };

/// The list lives in the settings store, where the host writes it; the pictures are in the writable folder.
/// Every setter flushes the store.
class CrossManager : public Ref {
public:
    static CrossManager* getInstance();
    static void purgeCrossManager();

    /// Switching off also drops the stored list.
    void setCrossCDNEnable(bool enable);
    bool getCrossCDNEnable() const { return m_bCrossCDNEnable; }

    // --- The list

    /// A list is waiting to be shown.
    bool getCrossOn() const;
    void setCrossOn(bool on);
    int getCrossCnt() const;
    void setCrossCnt(int count);
    /// The next entry to show.
    int getCrossIndex() const;
    void setCrossIndex(int index);
    /// The address of an entry's picture and its game's store id; "empty" when never written.
    std::string getCrossUrl(int entry) const;
    void setCrossUrl(int entry, const std::string& address);
    std::string getCrossPackage(int entry) const;
    void setCrossPackage(int entry, const std::string& package);

    /// Moves on to the next entry, and switches the list off after the last.
    void advance();

    // --- Values kept for whoever refreshes the list

    std::string getCountry() const;
    void setCountry(const std::string& country);
    std::string getLanguage() const;
    void setLanguage(const std::string& language);
    std::string getAID() const;
    void setAID(const std::string& package);
    int getPlayCnt() const;
    void setPlayCnt(int count);
    std::string getCrossOs() const;
    void setCrossOs(const std::string& key);
    std::string getCrossSize() const;
    void setCrossSize(const std::string& key);
    std::string getCrossImgExt() const;
    void setCrossImgExt(const std::string& extension);
    int getCDNCrossStartPlayCnt() const;
    void setCDNCrossStartPlayCnt(int count);
    bool getCDNCrossStartOn() const;
    void setCDNCrossStartOn(bool on);
    int getCDNCrossDelayPlayCnt() const;
    void setCDNCrossDelayPlayCnt(int count);
    int getCDNCrossSkipPlayCnt() const;
    void setCDNCrossSkipPlayCnt(int count);
    bool getNotiOn() const;
    void setNotiOn(bool on);
    std::string getNotiOnLang() const;
    void setNotiOnLang(const std::string& topic);
    bool getNotiRegEnd() const;
    void setNotiRegEnd(bool done);
    std::string getNotiOnKoreanAppname() const;
    void setNotiOnKoreanAppname(const std::string& name);
    /// "col" or "row".
    std::string getCrossCDNOrientation() const;
    void setCrossCDNOrientation(Oriental_ orientation);

    /// Show a picture at its own size instead of fitting it to the screen.
    bool m_bCrossKind = false;

private:
    static RefPtr<CrossManager> s_instance;

    bool m_bCrossCDNEnable = false;
};

/// The `kind` that opens a game's page in the store.
constexpr int kMarketPageKind = 4;

void cross_goMarketApp(int kind, const std::string& package);

}  // namespace orvell

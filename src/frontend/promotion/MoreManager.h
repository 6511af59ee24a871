// Downloads and checks everything that the more-games page shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Json {
class Value;
}

namespace orvell {

struct HttpResponse;

enum class QUOR_OS { Android, Ios };
enum class QUOR_IMGTYPE { Webp, Png };
/// Two rows of six games, or four rows of three.
enum class QUOR_SCREEN { Row, Column };

/// A promoted game, or one of the page's own pictures.
struct _IconInfo {
    /// 1 once the picture is on disk; when the page is ready, 1 for a game that is installed.
    int state = 0;
    /// The picture's address, and its path once it is on disk.
    std::string image;
    /// The game's store id.
    std::string package;
};

/// The paths of the page's own pictures.
struct _MoreEtcImgInfo {
    std::string bg;
    std::string gotit;
    std::string iconback;
    std::string more;
    std::string start;
    std::string x;
};

constexpr std::size_t kMoreIconCount = 12;
using MoreIcons = std::array<_IconInfo, kMoreIconCount>;

/// Pictures are kept in the writable folder across launches. Whatever goes wrong leaves the page unready for
/// the rest of the launch; nothing is retried.
class MoreManager : public Ref {
public:
    static MoreManager* getInstance();
    static void closeInstance();

    /// Starts over and fetches the description. With `block` the page never opens by itself.
    void connect_cdn(QUOR_OS os, QUOR_IMGTYPE imageType, QUOR_SCREEN screen, const std::string& myPackage,
                     const std::string& country, const std::string& address, bool block);
    /// Takes the description, and fetches the pictures that are not on disk yet.
    void setMoreJson(const std::string& text);
    /// Reports an installed game. Only those reported before the page becomes ready are marked.
    void setPackagename(const std::string& package);
    const std::vector<std::string>& installedPackages() const { return m_installedList; }

    /// Whether the page may open. The first question after connect_cdn() is also left to chance.
    bool isMoreViewOk();
    /// Twelve games in a random order, and the page's pictures. Changes nothing unless the page is ready.
    void getIconlist(MoreIcons& icons, _MoreEtcImgInfo& etc) const;

    /// Appends the pieces between delimiters; a trailing delimiter gives no empty piece.
    static void parse(std::vector<std::string>& list, const std::string& text, char delimiter);
    static bool is_exist_file(const std::string& path);

    QUOR_OS m_os = QUOR_OS::Android;
    QUOR_SCREEN m_screen = QUOR_SCREEN::Column;

private:
    /// Indexes of m_etcInfo.
    enum EtcPicture {
        kBackground,
        kInstalledMark,
        kIconFrame,
        kMoreButton,
        kStartButton,
        kCloseButton,
        kEtcCount
    };
    static constexpr int kDefaultRate = 10;

    void onCdnJsonReply(const HttpResponse& response);
    /// False when the description leaves one of them out.
    bool takePagePictures(const Json::Value& description);
    void takeGames(const Json::Value& games);
    bool isPromoted(const Json::Value& game, const std::string& package) const;
    /// A record for the picture, already done if it is on disk. Nothing when the address gives no file.
    std::optional<_IconInfo> recordFor(const std::string& addressWithoutExtension) const;
    void setEtcProc(int index);

    /// Sends a GET whose answer is dropped unless it is a 200 and connect_cdn() was not called meanwhile.
    void download(const std::string& address, void (MoreManager::*onReply)(const HttpResponse&));
    void onIconImageDownloaded(const HttpResponse& response);
    void onEtcImageDownloaded(const HttpResponse& response);
    /// Makes the page ready once every picture is on disk and loads.
    void package_install_check();

    static RefPtr<MoreManager> m_Instance;

    /// The chance, in percent, that the page opens after the logo.
    int m_rate = kDefaultRate;
    bool m_bReady = false;
    bool m_bFirstCheck = true;
    bool m_bBlock = false;
    int m_connectCount = 0;
    std::string m_imgExt;
    std::string m_myPackage;
    std::string m_country;
    std::array<_IconInfo, kEtcCount> m_etcInfo;
    std::vector<_IconInfo> m_iconList;
    std::vector<std::string> m_installedList;
};

}  // namespace orvell

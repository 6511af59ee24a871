// Downloads and checks everything that the more-games page shows.
#pragma once

#include <array>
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
    static RefPtr<MoreManager> m_Instance;
};

}  // namespace orvell

/*
 * Builds a valid more-games description and hands descriptions to MoreManager directly, without a
 * download. The two steps are separate so that a caller can change the text in between, as the
 * fuzzer does.
 */
#include "monkey/MoreGames.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/render/PictureCodec.h"
#include "frontend/promotion/MoreManager.h"

namespace orvell::monkey {

std::string prepareMoreGames() {
    const std::string address = "http://127.0.0.1:1/tile";
    savePng(Bitmap::blank(80, 80), files::writablePath("tile.png"));

    Json::Value description;
    description["RATE"] = 100;
    description["DENY_APPID"] = "one.game|another.game";
    for (const char* key : {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"}) {
        description[key] = address;
    }
    // The <= makes one game more than kMoreIconCount, so the list is longer than that count.
    for (std::size_t index = 0; index <= kMoreIconCount; ++index) {
        Json::Value& game = description["PACKAGE"].append(Json::objectValue);
        game["AOS_PACKAGE"] = "game" + std::to_string(index);
        game["IMG_URL"] = address;
    }
    // deliverMoreGames connects with "US", which the first game's list allows and the second
    // game's list doesn't deny.
    description["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = "US|KR";
    description["PACKAGE"][1]["AOS_DENY_CONTRY_CODE"] = "FR";
    return json::writeCompact(description);
}

void deliverMoreGames(const std::string& description) {
    MoreManager& manager = *MoreManager::getInstance();
    manager.connect_cdn(QUOR_OS::Android, QUOR_IMGTYPE::Png, QUOR_SCREEN::Column, "this.game", "US", "",
                        false);
    manager.setMoreJson(description);
}

}  // namespace orvell::monkey

/*
 * Carries calls from the host over to the promotion managers. Texts are turned into enum values
 * and checked on the calling thread, and whatever passes is handed to the engine thread, where the
 * managers are used.
 */
#include "frontend/promotion/PromotionNatives.h"

#include "app/bridge/Natives.h"
#include "frontend/promotion/CrossManager.h"
#include "frontend/promotion/MoreManager.h"

namespace orvell::natives {
namespace {

// A text that is nothing equals neither name, so it ends as nothing too.
std::optional<QUOR_OS> osNamed(const NativeText& name) {
    if (name == "AOS_PACKAGE") return QUOR_OS::Android;
    if (name == "iOS_APPID") return QUOR_OS::Ios;
    return std::nullopt;
}

std::optional<QUOR_IMGTYPE> imageTypeNamed(const NativeText& name) {
    if (name == "webp") return QUOR_IMGTYPE::Webp;
    if (name == "png") return QUOR_IMGTYPE::Png;
    return std::nullopt;
}

}  // namespace

void NativeMoreSet(const NativeText& os, const NativeText& imageType, const NativeText& country,
                   const NativeText& myPackage, const NativeText& jsonAddress, int screen, int flag) {
    const std::optional<QUOR_OS> store = osNamed(os);
    const std::optional<QUOR_IMGTYPE> pictures = imageTypeNamed(imageType);
    if (!store || !pictures || !myPackage || !jsonAddress) return;

    // The capture copies the texts behind the reference parameters, because this call may have
    // returned before the engine thread gets here. A missing country goes on as an empty one.
    runOnEngineThread([=] {
        MoreManager::getInstance()->connect_cdn(*store, *pictures,
                                                screen == 0 ? QUOR_SCREEN::Row : QUOR_SCREEN::Column,
                                                *myPackage, country.value_or(""), *jsonAddress, flag == 1);
    });
}

void NativeInstallPackage(const NativeText& package) {
    if (package) runOnEngineThread([=] { MoreManager::getInstance()->setPackagename(*package); });
}

void NativeCrossSet(const NativeText&, const NativeText&, const NativeText&, int, const NativeText&,
                    const NativeText&, int) {
    runOnEngineThread([] { CrossManager::getInstance(); });
}

}  // namespace orvell::natives

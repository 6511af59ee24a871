// What the host tells the promotion managers. Like the natives of app/bridge/Natives.h, these are safe on any
// thread, before launch and after exit. A text that the host could not read is passed as nothing.
#pragma once

#include <optional>
#include <string>

namespace orvell::natives {

using NativeText = std::optional<std::string>;

/// com.quorvel.util.MoreManager: fetches the more-games description from `jsonAddress`.
/// `os` is "AOS_PACKAGE" or "iOS_APPID" and `imageType` "webp" or "png"; with anything else, or without an
/// address or this game's store id, nothing happens. `screen` 0 is the row layout, any other the column
/// layout. `flag` 1 keeps the page from opening by itself after the logo.
void NativeMoreSet(const NativeText& os, const NativeText& imageType, const NativeText& country,
                   const NativeText& myPackage, const NativeText& jsonAddress, int screen, int flag);

/// com.quorvel.util.MoreManager: the game with this store id is installed on the device.
void NativeInstallPackage(const NativeText& package);

/// com.quorvel.util.CrossManager: starts the cross-promotion manager, which has no use for the values.
void NativeCrossSet(const NativeText&, const NativeText&, const NativeText&, int, const NativeText&,
                    const NativeText&, int);

}  // namespace orvell::natives

// The ways from a front-end screen to the next one.
#pragma once

namespace orvell {

class QvLayer;

constexpr float kScreenFadeSeconds = 0.5f;

/// These cover `from` with the loading overlay, which fades to the screen once its sheets are there.
void loadMenu(QvLayer& from);
void loadStage(QvLayer& from, int stage);
/// Stage 1, straight after the logo of the very first launch.
void loadFirstStage(QvLayer& from);
void loadArcade(QvLayer& from, int stage);
/// The leading side picks the map once both are on the play screen.
void loadOnlineVersus(QvLayer& from);
void loadComputerVersus(QvLayer& from, int map);

}  // namespace orvell

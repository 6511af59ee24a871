// The real game, off-screen, playing one survey play after another.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "host/desktop/DesktopHost.h"
#include "survey/Play.h"

namespace orvell::survey {

/// There is one to a process. A play's result depends on its stage and seed alone, not on those before it.
class Game {
public:
    /// Null, after a log line, when the game cannot be launched.
    static std::unique_ptr<Game> launch(const Setup& setup, const std::string& dataFolder);

    /// Fills in the result. On a versus map the seed moves on to one with which the computer draws that map.
    void run(Play& play);

private:
    Game(const Setup& setup, std::unique_ptr<DesktopHost> host) : m_setup(setup), m_host(std::move(host)) {}

    /// Null when the game refuses the stage.
    PlayScene* start(Play& play);
    void keepPictures(const PlayScene& screen);

    Setup m_setup;
    std::unique_ptr<DesktopHost> m_host;
    /// The board's pictures, so that another play of the same stage does not decode them again.
    std::array<RefPtr<Texture>, 2> m_pictures;
};

}  // namespace orvell::survey

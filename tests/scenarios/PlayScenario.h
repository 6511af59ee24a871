// A fixture for scenarios on the play screen: the real game in the driver, on stages made for the test.
#pragma once

#include <gmock/gmock.h>
#include <json/writer.h>

#include <optional>

#include "app/save/SaveData.h"
#include "gameplay/StageSolver.h"
#include "scenarios/TestStages.h"
#include "support/Driver.h"

namespace orvell::test {

/// Where the play screen's buttons are.
namespace button {
constexpr Vec2 kFireItem{115, 50};
constexpr Vec2 kSameColorItem{608, 50};
constexpr Vec2 kTipOk{360, 384};
constexpr Vec2 kPause{684, 1122};
constexpr Vec2 kPauseContinue{360, 122};
constexpr Vec2 kPauseMenu{360, 257};
constexpr Vec2 kPauseRetry{360, 392};
constexpr Vec2 kOfferPay{360, 427};
constexpr Vec2 kOfferClose{619, 905};
/// Next or retry, on all three result panels.
constexpr Vec2 kResultMain{360, 353};
constexpr Vec2 kResultClose{619, 831};
constexpr Vec2 kResultVideo{360, 98};
constexpr Vec2 kShopFirstPack{360, 892};
constexpr Vec2 kShopClose{662, 1140};
/// On popups in the middle of the screen, and on those that lie low.
constexpr Vec2 kYes{496, 550};
constexpr Vec2 kNo{223, 550};
constexpr Vec2 kOk{360, 550};
constexpr Vec2 kLowYes{496, 230};
constexpr Vec2 kLowNo{223, 230};
constexpr Vec2 kLowOk{360, 230};
}  // namespace button

class PlayScenario : public testing::Test {
protected:
    /// Launches with every stage of every mode a copy of `stage`.
    void launch(const StageData& stage = quickStage());
    /// Gives the game a new player's save with these changes, as the cloud would.
    void loadSave(const std::function<void(SaveData&)>& change);
    /// "stage 3", "arcade 0" or "computer 0": opens it and waits until the launcher takes touches.
    void start(const std::string& what);

    Driver& game() { return *m_game; }
    /// A member of the driver's state, and of its "play".
    int value(const char* name) { return game().state()[name].asInt(); }
    int playValue(const char* name) { return game().state()["play"][name].asInt(); }
    /// The position of the first track's leading ball.
    int lead() { return game().state()["play"]["tracks"][0]["balls"][0]["pos"].asInt(); }

    /// Each leaves time for a popup to close.
    void tap(Vec2 point);
    void back();
    void waitForState(SOLVER_ST state);
    void waitForInput();
    /// Clears a quickStage() by shooting at its chain, and stops as soon as the round is decided.
    void clearTheBoard();
    /// Each ends with the result panel showing.
    void win();
    void lose();

    /// Hands the game an event of the game service, and time to deal with it.
    void serviceEvent(const char* command, const std::string& text);
    /// The commands sent to the game service since the calls were last asked for.
    std::vector<Json::Value> serviceCommands();

    TempDir m_tables;

private:
    std::optional<Driver> m_game;
};

}  // namespace orvell::test

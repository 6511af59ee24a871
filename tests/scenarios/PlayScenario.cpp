/*
 * Drives the real game through rounds on the play screen, for scenarios to build on. The stage
 * tables go to a temporary folder, the driver starts with that folder as its overlay, and the
 * later steps pass through that one driver. launch() has to come first, because game()
 * dereferences an optional that is empty until then. Progress is then read back from the driver's
 * JSON state, by polling it until a condition holds.
 */
#include "scenarios/PlayScenario.h"

namespace orvell::test {

void PlayScenario::launch(const StageData& stage) {
    writeStageTables(m_tables, stage);
    m_game.emplace(std::vector<std::string>{"--overlay", m_tables.path()});
}

void PlayScenario::loadSave(const std::function<void(SaveData&)>& change) {
    StageCounts counts{.m_singleStageCnt = kTestStageCount, .m_singleStageFileCnt = kTestStageCount};
    SaveData save(counts);
    save.grantStartingState();
    save.setSaveIdx(1'000'000);
    // The change runs last, so it overrides the starting state as well as the save index.
    change(save);

    // JSON is nested as text here: the save is a string inside this event, which serviceEvent()
    // wraps as a string once more.
    Json::Value event;
    event["setdatacom"] = "checksavedata";
    event["value"] = save.toJsonStr();
    serviceEvent("onsetdata", json::writeCompact(event));
}

void PlayScenario::start(const std::string& what) {
    game().command("start " + what);
    waitForInput();
}

void PlayScenario::tap(Vec2 point) {
    game().tap(point);
    game().wait(0.1);
}

void PlayScenario::back() {
    game().back();
    game().wait(0.1);
}

void PlayScenario::waitForState(SOLVER_ST state) {
    game().waitUntil([state](const Json::Value& now) { return now["play"]["state"] == state; }, 60);
}

void PlayScenario::waitForInput() {
    game().waitUntil([](const Json::Value& now) { return now["play"]["input"].asBool(); });
}

void PlayScenario::clearTheBoard() {
    // The condition also does the shooting: each poll that finds two or more balls taps the
    // leading one. It ends at RESULT, before the panel is up, so win() goes on to wait for END.
    game().waitUntil([this](const Json::Value& now) {
        const Json::Value& balls = now["play"]["tracks"][0]["balls"];
        if (balls.size() >= 2) game().tap({balls[0]["x"].asFloat(), balls[0]["y"].asFloat()});
        return now["play"]["state"] == SOLVER_ST_RESULT;
    });
}

void PlayScenario::win() {
    clearTheBoard();
    waitForState(SOLVER_ST_END);
}

void PlayScenario::lose() {
    waitForState(SOLVER_ST_CONTINUE);
    tap(button::kOfferClose);
    waitForState(SOLVER_ST_END);
}

void PlayScenario::serviceEvent(const char* command, const std::string& text) {
    Json::Value event;
    event["cmd"] = command;
    event["rmsg"] = text;
    game().command("event " + json::writeCompact(event));
    game().wait(0.1);
}

std::vector<Json::Value> PlayScenario::serviceCommands() {
    std::vector<Json::Value> commands;
    for (const Json::Value& arguments : game().callsTo("qvPlayGameMessage")) {
        commands.push_back(json::parse(arguments[0].asString()).value());
    }
    return commands;
}

}  // namespace orvell::test

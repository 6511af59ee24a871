// A fixture that launches the application core over a fake host, stand-in screens and real files.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/GameApp.h"
#include "engine/core/Json.h"
#include "engine/platform/StaticCall.h"
#include "support/EngineTest.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell::test {

/// Records every call. A method without a reply is missing, except for the store's.
class FakeHost : public StaticCallHandler {
public:
    std::optional<CallValue> invoke(const StaticCall& call) override;

    std::vector<StaticCall> callsTo(const std::string& method) const;
    /// The game-service commands of that name, oldest first.
    std::vector<Json::Value> commands(const std::string& name) const;

    std::vector<StaticCall> calls;
    std::map<std::string, CallValue> replies;
    /// Payment texts, oldest first. Confirming one removes it, unless confirmations do not take.
    std::deque<std::string> payments;
    bool confirmationsTake = true;
    std::function<void(const StaticCall&)> onCall;
};

class FakeScreen : public QvLayer {
public:
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }

    std::string name;
    int pauses = 0;
    int resumes = 0;
};

class AppTest : public EngineTest {
protected:
    static constexpr int kSingleStages = 12;
    static constexpr const char* kSaveFile = "qvsave0.sav";
    static constexpr const char* kProfileFile = "qvsi.sav";

    AppTest();
    ~AppTest() override;

    Screens fakeScreens();
    /// Closes the game if it runs, forgets what it held in memory, launches it and enters the first screen.
    void launch();
    /// The screen that is on stage.
    FakeScreen& screen() const;

    /// Writes a property list of texts.
    void writeDictionary(const std::string& name, const std::map<std::string, std::string>& entries) const;

    /// A ".sav" file's JSON; null when it has none.
    Json::Value readSav(const std::string& name) const;
    void writeSav(const std::string& name, const std::string& text) const;
    /// The rubies in the save file, rather than in memory.
    int savedRubies() const;
    /// The text of a new player's save after `change`.
    static std::string saveText(std::int64_t index, const std::function<void(SaveData&)>& change = {});
    /// Runs `action` while nothing can be written.
    void withoutDisk(const std::function<void()>& action) const;

    /// Queues a game-service event and steps until it has been dispatched.
    void deliver(const std::string& command, const std::string& payload);

    FakeHost host;
    bool needsConsent = false;
};

/// A second of 8-bit silence at 8 kHz.
std::string silentWave();
Json::Value parsed(std::string_view text);
std::string eventText(const std::string& command, const std::string& payload);

}  // namespace orvell::test

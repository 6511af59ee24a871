/*
 * Supplies the fixture that runs the application core against files in temporary folders and a
 * host that records its calls. The constructor writes the resources and installs the host, and
 * launch then starts the game afresh. Files, replies and payments outlast a launch, so calling it
 * again acts as a restart of the app. Save files pass through scrambled in both directions, which
 * lets tests read and forge them without the game's own code.
 */
#include "AppTest.h"

#include <filesystem>

#include "app/Config.h"
#include "app/bridge/Natives.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "toolkit/util/Bytes.h"

namespace orvell::test {
namespace {

// The saveKey bytes must stay equal to kKey in scrambled, or the tests and the game could not read
// each other's save files.
constexpr const char* kSettings = R"({"saveKey": [167, 211, 142], "downloadListMask": 181,
                                      "jsonCipherKey": "1234567890123456"})";

/// Written out here, so that a change to the game's scrambling shows as a failure.
std::string scrambled(std::string bytes) {
    constexpr unsigned char kKey[] = {167, 211, 142};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // XOR undoes itself, so the same function serves readSav and writeSav. The key repeats
        // after three bytes: byte 3 uses 167 again.
        bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % 3]);
    }
    return bytes;
}

// Sets the record count in the first four bytes and leaves the other sixteen zero.
std::string tableOf(int records) {
    std::string bytes(20, '\0');
    intToByte(records, bytes.data(), 4);
    return bytes;
}

// The factory holds its own copy of the name, because it is called after the parameter has gone.
// screen() relies on the new screen being the scene's first child.
Screens::Factory factoryOf(const std::string& name) {
    return [name] {
        FakeScreen* screen = makeInitialized<FakeScreen>();
        screen->name = name;
        return Scene::holding(screen);
    };
}

}  // namespace

std::optional<CallValue> FakeHost::invoke(const StaticCall& call) {
    calls.push_back(call);
    // The callback runs before a confirmation removes its payment, so a test sees the state at the
    // moment of the call.
    if (onCall) onCall(call);
    // No pending payment is an empty text, not a missing method. Entries in replies for this
    // method are not consulted.
    if (call.method == "getPayment") return payments.empty() ? std::string() : payments.front();
    if (call.method == "confirmPayment" && confirmationsTake) {
        const std::string number = std::to_string(std::get<int>(call.arguments.at(0)));
        // The bar keeps number 7 from also removing a payment numbered 70.
        std::erase_if(payments, [&](const std::string& text) { return text.starts_with(number + "|"); });
    }
    if (!replies.contains(call.method)) return std::nullopt;
    return replies.at(call.method);
}

std::vector<StaticCall> FakeHost::callsTo(const std::string& method) const {
    std::vector<StaticCall> found = calls;
    std::erase_if(found, [&](const StaticCall& call) { return call.method != method; });
    return found;
}

std::vector<Json::Value> FakeHost::commands(const std::string& name) const {
    std::vector<Json::Value> found;
    for (const StaticCall& call : callsTo("qvPlayGameMessage")) {
        const Json::Value command = parsed(std::get<std::string>(call.arguments.at(0)));
        if (command["cmd"] == name) found.push_back(command);
    }
    return found;
}

AppTest::AppTest() {
    resources().write("raw/settings.json", kSettings);
    resources().write("raw/stage_all.dat", tableOf(kSingleStages));
    resources().write("raw/arcade_all.dat", tableOf(3));
    EXPECT_EQ(loadConfig(), std::nullopt);
    // The handler is a plain pointer to a member, so the destructor has to clear it before the
    // host goes.
    setStaticCallHandler(&host);
}

AppTest::~AppTest() {
    // The game goes first, while the host can still answer calls it makes on closing and the
    // consent callback still has its fixture.
    GameApp::destroy();
    setStaticCallHandler(nullptr);
}

Screens AppTest::fakeScreens() {
    return {.agreement = factoryOf("agreement"),
            .consent = factoryOf("consent"),
            .logo = factoryOf("logo"),
            .menu = factoryOf("menu"),
            .play = factoryOf("play"),
            .checkConsent = [this] { return needsConsent; }};
}

void AppTest::launch() {
    GameApp::destroy();
    SettingsStore::reset();
    files::reset();
    files::setResourceRoot(resources().path());
    files::setWritableFolder(writable().path());
    // Cleared before the game is created, so that the calls made during launch itself can be
    // checked afterwards.
    host.calls.clear();

    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(GameApp::create(fakeScreens()).onLaunch());
    step();
}

FakeScreen& AppTest::screen() const {
    // Throws if the scene is empty or its first child is another kind of screen.
    return dynamic_cast<FakeScreen&>(*scene()->children().at(0));
}

void AppTest::writeDictionary(const std::string& name,
                              const std::map<std::string, std::string>& entries) const {
    std::string body;
    for (const auto& [key, text] : entries) {
        // Nothing is escaped, so keys and texts must not contain bare markup characters such as an
        // ampersand.
        body += "<key>" + key + "</key><string>" + text + "</string>";
    }
    resources().write(name, "<plist><dict>" + body + "</dict></plist>");
}

Json::Value AppTest::readSav(const std::string& name) const {
    return parsed(scrambled(writable().read(name)));
}

void AppTest::writeSav(const std::string& name, const std::string& text) const {
    writable().write(name, scrambled(text));
}

int AppTest::savedRubies() const {
    // The rubies are entry 1 of the list. A null document yields 0 here.
    return readSav(kSaveFile)["appdatalist"][1]["v"].asInt();
}

std::string AppTest::saveText(std::int64_t index, const std::function<void(SaveData&)>& change) {
    StageCounts counts{.m_singleStageCnt = kSingleStages};
    SaveData save(counts);
    save.grantStartingState();
    save.setFileVersion(1);
    save.setSaveIdx(index);
    // Runs last, so it can override the starting state, the version and the index. The result is
    // plain JSON; writeSav does the scrambling.
    if (change) change(save);
    return save.toJsonStr();
}

void AppTest::withoutDisk(const std::function<void()>& action) const {
    // Moving the folder away works for every user, whereas permissions do not stop root.
    const TempDir elsewhere;
    std::filesystem::rename(writable().path(), elsewhere.pathOf("moved"));
    action();
    // The moved folder lies inside elsewhere, so it has to be back before that goes out of scope.
    std::filesystem::rename(elsewhere.pathOf("moved"), writable().path());
}

void AppTest::deliver(const std::string& command, const std::string& payload) {
    // Enters through the same native function as a real host's event, so the message queue and its
    // hold apply.
    natives::NativeQvPlayGameMessageEnd(eventText(command, payload));
    step(2);
}

std::string silentWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. Unsigned
    // 8-bit samples are silent at 0x80. A different sample count needs both header sizes changed:
    // 8000 after "data" and 8036, which is 36 more, after "RIFF".
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

Json::Value parsed(std::string_view text) {
    // Text that is not JSON becomes null, so a comparison fails instead of throwing.
    return json::parse(text).value_or(Json::Value());
}

std::string eventText(const std::string& command, const std::string& payload) {
    Json::Value event;
    event["cmd"] = command;
    event["rmsg"] = payload;
    return json::writeCompact(event);
}

}  // namespace orvell::test

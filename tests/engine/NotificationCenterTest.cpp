// Notifications, with observers that come and go meanwhile.
#include "engine/core/NotificationCenter.h"

#include <gmock/gmock.h>

namespace orvell::test {
namespace {

struct Observer : Ref {};

TEST(NotificationCenter, TellsInOrderThoseWhoStillObserveThatName) {
    NotificationCenter center;
    Observer first, removed, last, late;
    // Held by a counted pointer so that it can die while still registered. The others live until
    // the test ends.
    auto destroyed = RefPtr<Observer>::adopt(new Observer);
    std::string told;
    const auto observe = [&](Ref* target, const char* name, char mark) {
        center.addObserver(name, {target, [&told, mark](Ref*) { told += mark; }});
    };

    // This handler changes the list in the middle of a posting. The one it removes is skipped at
    // once, while the one it adds waits for the next posting.
    center.addObserver("done", {&first, [&](Ref* object) {
                                    EXPECT_EQ(object, &last);
                                    told += 'f';
                                    center.removeObserver(&removed, "done");
                                    observe(&late, "done", 'n');
                                }});
    observe(&removed, "done", 'r');
    observe(destroyed, "done", 'd');
    observe(&last, "done", 'l');
    // A second registration of the same observer and name is ignored, so '2' never appears. For
    // the same reason adding late again in the second posting does not double its 'n'.
    observe(&last, "done", '2');
    observe(&last, "other", 'o');
    destroyed = nullptr;

    center.postNotification("done", &last);
    EXPECT_EQ(told, "fl");
    center.postNotification("done", &last);
    EXPECT_EQ(told, "flfln");
}

}  // namespace
}  // namespace orvell::test

// The entry point of every test program: no display and no sound card are needed.
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The servers that tests talk to are all on loopback.
    setenv("no_proxy", "*", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Keeps one generator for the whole process: srand replaces its state and rand advances it.
 */
#include "toolkit/util/Random.h"

#include <ctime>

namespace orvell::qvutils {
namespace {

struct Generator {
    static constexpr std::uint32_t kSeedMask = 0x49616E42;

    constexpr explicit Generator(std::uint32_t seed) : last(seed), sum(seed ^ kSeedMask) {}

    std::uint32_t next() {
        // All of this wraps at 32 bits. Seed 1 starts with a sum of 0x49616E43, so the first value
        // is 0 + 4 + 0x49616E43 = 0x49616E47.
        last = (last >> 2) + (last << 2) + sum;
        sum += last;
        return last;
    }

    std::uint32_t last;
    std::uint32_t sum;
};

constinit Generator s_generator(1);

}  // namespace

void srand(std::uint32_t seed) {
    s_generator = Generator(seed);
}

void srand() {
    srand(static_cast<std::uint32_t>(std::time(nullptr)));
}

std::uint32_t rand() {
    return s_generator.next();
}

}  // namespace orvell::qvutils

#include "engine/core/Ref.h"

#include <cassert>
#include <limits>
#include <vector>

namespace orvell {
namespace {

/// The count of an object being destroyed: a destructor that retains and releases it cannot reach 0 again.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

/// Never destroyed: objects may be autoreleased by destructors that run at exit.
std::vector<Ref*>& pool() {
    static auto* const s_pool = new std::vector<Ref*>;
    return *s_pool;
}

}  // namespace

Ref::~Ref() {
    if (m_alive) *m_alive = false;
}

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount > 0) return;
    m_referenceCount = kDying;
    if (m_alive) *m_alive = false;
    delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

std::shared_ptr<const bool> Ref::lifeFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(m_referenceCount < kDying);
    return m_alive;
}

void drainAutoreleasePool() {
    // A destructor may autorelease further objects.
    while (!pool().empty()) {
        for (Ref* object : std::exchange(pool(), {})) {
            object->release();
        }
    }
}

}  // namespace orvell

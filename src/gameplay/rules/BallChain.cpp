/*
 * Links balls into a chain through pointers they carry; insertBehind takes ownership from the
 * unique_ptr, and the chain holds the ball until remove hands it back or clear deletes it.
 */
#include "gameplay/rules/BallChain.h"

namespace orvell {

Ball& BallChain::insertBehind(Ball* neighbor, std::unique_ptr<Ball> ball) {
    Ball* added = ball.release();
    added->m_ahead = neighbor;
    added->m_behind = neighbor ? neighbor->m_behind : m_front;
    (added->m_ahead ? added->m_ahead->m_behind : m_front) = added;
    (added->m_behind ? added->m_behind->m_ahead : m_back) = added;
    ++m_size;
    return *added;
}

std::unique_ptr<Ball> BallChain::remove(Ball& ball) {
    (ball.m_ahead ? ball.m_ahead->m_behind : m_front) = ball.m_behind;
    (ball.m_behind ? ball.m_behind->m_ahead : m_back) = ball.m_ahead;
    ball.m_ahead = nullptr;
    ball.m_behind = nullptr;
    --m_size;
    return std::unique_ptr<Ball>(&ball);
}

void BallChain::clear() {
    while (m_front) {
        // The front moves on before the old ball is deleted.
        delete std::exchange(m_front, m_front->m_behind);
    }
    m_back = nullptr;
    m_size = 0;
}

}  // namespace orvell

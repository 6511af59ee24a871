// The balls of one track, linked through the balls themselves so that a neighbour is one step away.
#pragma once

#include <iterator>
#include <memory>
#include <utility>

#include "gameplay/rules/Ball.h"

namespace orvell {

/// Owns its balls. The front is the leading ball, nearest the exit; a loop runs from there to the back.
class BallChain {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Ball*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Ball* ball) : m_ball(ball) {}

        Ball* operator*() const { return m_ball; }
        Iterator& operator++() { return *this = Iterator(m_ball->behind()); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(m_ball->behind())); }
        bool operator==(const Iterator&) const = default;

    private:
        Ball* m_ball = nullptr;
    };

    BallChain() = default;
    BallChain(const BallChain&) = delete;
    BallChain& operator=(const BallChain&) = delete;
    ~BallChain() { clear(); }

    Iterator begin() const { return Iterator(m_front); }
    Iterator end() const { return {}; }
    /// Null when the chain is empty.
    Ball* front() const { return m_front; }
    Ball* back() const { return m_back; }
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// Links `ball` directly behind `neighbor`, or at the front when that is null.
    Ball& insertBehind(Ball* neighbor, std::unique_ptr<Ball> ball);
    Ball& pushBack(std::unique_ptr<Ball> ball) { return insertBehind(m_back, std::move(ball)); }
    std::unique_ptr<Ball> remove(Ball& ball);
    void clear();

private:
    Ball* m_front = nullptr;
    Ball* m_back = nullptr;
    int m_size = 0;
};

}  // namespace orvell

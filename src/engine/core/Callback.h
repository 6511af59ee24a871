// A callback bound to a reference-counted target, and skipped once that target is gone.
#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace orvell {

template <class Signature>
class Callback;

/// Written at the call site as `{this, &Screen::onClick}` or `{this, [this] { ... }}`.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Owner>
    Callback(Target* target, Result (Owner::*method)(Args...)) : m_target(target) {
        if (method) m_function = [target, method](Args... args) { return (target->*method)(args...); };
    }

    /// `function` runs only while `target` lives.
    Callback(Ref* target, std::function<Result(Args...)> function)
        : m_target(target), m_function(std::move(function)) {}

    /// A function was given, whether or not its target still lives.
    bool isSet() const { return static_cast<bool>(m_function); }
    Ref* target() const { return m_target; }

    /// Gives a default result when there is nothing to call. The call may replace or destroy this callback.
    Result operator()(Args... args) const {
        const RefPtr<Ref> keepAlive = m_target.get();
        if (!keepAlive || !m_function) return Result();
        const auto function = m_function;
        return function(args...);
    }

private:
    WeakPtr<Ref> m_target;
    std::function<Result(Args...)> m_function;
};

}  // namespace orvell

// Reference counting: the base class, strong and weak references, and the autorelease pool.
//
// A factory hands back an autoreleased object: it lives to the end of the current step, and beyond that only
// if a RefPtr (or a parent node) holds it. Counts are not atomic; use them on the engine's thread only.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace orvell {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_referenceCount; }
    /// Deletes the object when this was its last reference.
    void release();
    /// Gives one reference up at the end of the current step.
    void autorelease();
    /// A new object starts at 1.
    int referenceCount() const { return m_referenceCount; }

    /// A flag that turns false just before the object is destroyed. WeakPtr is built on it.
    std::shared_ptr<const bool> lifeFlag() const;

protected:
    Ref() = default;

private:
    int m_referenceCount = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// Releases everything that was autoreleased. The director does this at the end of each step.
void drainAutoreleasePool();

/// A strong reference. It converts to a plain pointer, which is how objects are passed around.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) {
        if (m_ref) m_ref->retain();
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) {
        if (m_ref) m_ref->retain();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr() {
        if (m_ref) m_ref->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that `new` gave, without going through the pool.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.m_object = object;
        result.m_ref = object;
        return result;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
    }

    T* m_object = nullptr;
    /// The same object, so that a header can hold a RefPtr to a class it has only declared.
    Ref* m_ref = nullptr;
};

/// Observes an object without keeping it: null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object), m_alive(object ? object->lifeFlag() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// Constructs an autoreleased object.
template <std::derived_from<Ref> T, class... Args>
T* makeAutoreleased(Args&&... arguments) {
    T* object = new T(std::forward<Args>(arguments)...);
    object->autorelease();
    return object;
}

/// Constructs an object and runs its init(arguments...): the object, autoreleased, or null when init fails.
template <std::derived_from<Ref> T, class... Args>
T* makeInitialized(Args&&... arguments) {
    T* object = new T;
    if (!object->init(std::forward<Args>(arguments)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace orvell

#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace rt {

/// Tells the WeakRefs to its holder whether it is still there. A copy of the holder has a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    ~Lifetime() { end(); }

    std::shared_ptr<const bool> watch() const;
    void end();

private:
    mutable std::shared_ptr<bool> m_alive;
    bool m_ended = false;
};

/// A base for what is not reference-counted but is pointed at through a WeakRef: listener interfaces, plain objects.
/// A node may have such bases too.
class Watchable {
private:
    template <class>
    friend class WeakRef;
    Lifetime m_watchedLife;
};

/// The base of everything that is reference-counted. Made by make(), held by Ref, used on the game thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int referenceCount() const { return m_references; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    void retain() { ++m_references; }
    void release();

    int m_references = 0;
    Lifetime m_life;
};

/// An owning pointer to an Object. It converts to and from the plain pointer; T may be incomplete until it is set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : m_pointer(pointer), m_object(pointer) { retain(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }
    void reset() { *this = Ref(); }

private:
    void retain()
    {
        if (m_object)
            m_object->retain();
    }
    void swap(Ref& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// A pointer to an Object or a Watchable that does not own it, and reads as null once it is gone. For an Object that
/// is from the start of its destructor. A node that was removed is still there until the end of the frame.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <std::derived_from<T> U>
    WeakRef(U* pointer) : m_pointer(pointer)
    {
        if (!pointer)
            return;
        if constexpr (std::derived_from<U, Object>)
            m_alive = static_cast<const Object*>(pointer)->m_life.watch();
        else
            m_alive = static_cast<const Watchable*>(pointer)->m_watchedLife.watch();
    }
    template <std::derived_from<T> U>
    WeakRef(const Ref<U>& ref) : WeakRef(ref.get())
    {}

    T* get() const { return m_alive && *m_alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = WeakRef(); }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<const bool> m_alive;
};

template <class T>
WeakRef(T*) -> WeakRef<T>;

/// Holds the object until the end of the frame, whoever else lets go of it.
void keepUntilFrameEnd(Object* object);
/// Lets go of all that was kept. The director calls it; nothing else has reason to.
void releaseKeptObjects();

/// Makes an object that lives to the end of the frame, and longer if a parent or a Ref takes it.
/// If T has a public `bool init()`, that is run next, and its failure gives null.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    if constexpr (requires { requires std::same_as<decltype(object->init()), bool>; })
        return object->init() ? object : nullptr;
    return object;
}

} // namespace rt

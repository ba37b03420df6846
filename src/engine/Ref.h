#pragma once

#include <concepts>
#include <utility>

namespace engine {

// The base of everything that `Ref` can hold. The count is not atomic: objects belong to the engine's thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;

    void retain();
    void release();

    // An object is born with its creator's reference, so its constructor may already hand out `Ref`s to it.
    int references = 1;
};

// A counted reference. It converts to and from a plain pointer, which is how an object is lent.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object(object) {
        if (object) object->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object) object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made;
        made.object = new T(std::forward<Args>(args)...);
        return made;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const& { return object; }
    // A pointer taken from a temporary could dangle at once.
    operator T*() && = delete;

private:
    T* object = nullptr;
};

// Gives a class its `create`, which takes the constructor's arguments: `class Sprite : public Creatable<Sprite, Node>`.
template <class Self, class Base>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Ref<Self> create(Args&&... args) {
        return Ref<Self>::make(std::forward<Args>(args)...);
    }
};

}  // namespace engine

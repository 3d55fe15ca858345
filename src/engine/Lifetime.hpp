#pragma once

#include <memory>
#include <stdexcept>

namespace zorvanta {

/// Base of an object that can be held weakly, however it is owned and already while it is being built.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

protected:
    void expire() { token_.reset(); }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// Refers to an object without owning it. Reaching through it after the object has gone is an error, not a crash.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), token_(static_cast<const Lifetime&>(object).token_) {}
    Weak(T* object) : Weak(object != nullptr ? Weak(*object) : Weak()) {}
    /// For a part of `owner` that is no object of its own, such as an interface that it implements.
    Weak(T& part, const Lifetime& owner) : object_(&part), token_(owner.token_) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (token_.expired()) throw std::logic_error("a node was used after it had gone");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace zorvanta

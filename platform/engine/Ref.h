#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <type_traits>

namespace tg {

// A weak handle to a scene object or component. It reads as absent once the
// object has been destroyed; it is never cleared by hand.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = static_cast<const Object*>(object)->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token_ && *token_ ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Two refs are equal when they name the same live object, or are both absent.
    template <typename U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> token_;
};

} // namespace tg

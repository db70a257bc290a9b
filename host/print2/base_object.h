#pragma once
// Reference-counted base of every object the print framework hands around,
// and the pointer that holds it.

#include <string>
#include <utility>

#include "print2/api.h"

namespace kivo::print2 {

// A new object has the count 0; the first BaseIntrusivePtr raises it to 1, and
// the release that brings it back to 0 deletes the object. An object that lives
// on the stack and never meets a BaseIntrusivePtr is never deleted by us.
class KIVOPRINT2_API BaseObject {
public:
    BaseObject();
    // A copy is a new object: it does not inherit the count of the original.
    BaseObject(const BaseObject& other);
    BaseObject& operator=(const BaseObject& other);
    virtual ~BaseObject();
    // A one-line description of the object, for log lines.
    virtual std::string dump() const;

    int addRef();
    // The new count; at 0 the object has been deleted.
    int release();
    int getRefCount() const;

private:
    int referenzen;
};

template <typename T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;
    BaseIntrusivePtr(T* object) : ziel(object) {  // NOLINT: implicit as a raw pointer is
        if (ziel != nullptr) {
            ziel->addRef();
        }
    }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : BaseIntrusivePtr(other.ziel) {}
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : ziel(std::exchange(other.ziel, nullptr)) {}
    template <typename U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : BaseIntrusivePtr(other.get()) {}
    ~BaseIntrusivePtr() { reset(); }

    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        std::swap(ziel, other.ziel);
        return *this;
    }

    void reset() {
        if (ziel != nullptr) {
            std::exchange(ziel, nullptr)->release();
        }
    }
    T* get() const { return ziel; }
    T* operator->() const { return ziel; }
    T& operator*() const { return *ziel; }
    explicit operator bool() const { return ziel != nullptr; }

private:
    T* ziel = nullptr;
};

template <typename T, typename U>
BaseIntrusivePtr<T> dynamicPointerCast(const BaseIntrusivePtr<U>& pointer) {
    return BaseIntrusivePtr<T>(dynamic_cast<T*>(pointer.get()));
}

}  // namespace kivo::print2

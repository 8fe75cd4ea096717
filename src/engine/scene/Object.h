#pragma once
// Base of scene objects and components: an id and a liveness token for weak handles.
#include <memory>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceID() const { return id_; }

protected:
    // Makes every weak handle to this object read empty, before its memory goes.
    void ExpireHandles() {
        life_.reset();
        expired_ = true;
    }

private:
    template <class T> friend class WeakRef;
    // The token is made for the first handle taken: most objects never get one. Once expired,
    // none is made again, so a handle taken then reads empty.
    const std::shared_ptr<int>& Life() const {
        if (!life_ && !expired_) life_ = std::make_shared<int>(0);
        return life_;
    }
    int id_;
    bool expired_ = false;
    mutable std::shared_ptr<int> life_;
};

// A handle that reads as empty once its object is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : ptr_(p) {  // NOLINT: implicit on purpose, like a pointer
        if (p) life_ = static_cast<const Object*>(p)->Life();
    }
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const WeakRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<int> life_;
};

}  // namespace eng

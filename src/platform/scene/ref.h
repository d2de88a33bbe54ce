// Checked handles to scene objects and components: they read as none once the target is destroyed.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zx {

/// Thrown when an empty or dead handle is followed; the main loop logs it with the object's path.
class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Readable C++ name of a type, for messages.
std::string demangle(const std::type_info& type);

/// Base of everything a handle can point at. The token outlives the target and records its death.
class Lifetime {
public:
    struct Token {
        bool alive = true;
    };

    Lifetime() : token_(std::make_shared<Token>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    const std::shared_ptr<Token>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

protected:
    /// Marks the target dead before its memory goes, so that handles read as none at once.
    void markDead() { token_->alive = false; }

private:
    std::shared_ptr<Token> token_;
};

/// A handle to an object or component of type T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(ptr_ ? ptr_->lifeToken() : nullptr) {}

    explicit operator bool() const { return ptr_ && token_->alive; }
    bool valid() const { return bool(*this); }

    /// The target, or nullptr when there is none.
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    /// The target as U, or an empty handle when it is none or not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& deref() const {
        if (!*this) throw NullReference("empty handle to " + demangle(typeid(T)));
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime::Token> token_;
};

/// Handles without repeats that forget their targets once those are gone: the listeners and
/// members a system or a component keeps.
template <class T>
class RefList {
public:
    void add(T& target) {
        if (!contains(target)) items_.emplace_back(target);
    }
    void remove(const T& target) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == &target; });
    }
    bool contains(const T& target) const {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const Ref<T>& r) { return r.get() == &target; });
    }
    /// The live targets, copied so that the list may change while the caller walks them.
    std::vector<T*> live() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_) out.push_back(r.get());
        return out;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace zx

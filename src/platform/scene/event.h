// Events with many listeners: duplicates are kept, one handler is removed at a time, a raise runs
// over a snapshot, and handlers whose owner is gone are dropped.
#pragma once

#include "platform/scene/ref.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace zx {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a member function of an owner; remove it with the same pair.
    template <class C, class M>
    void add(C* owner, M method) {
        Entry e = entry(owner);
        e.key = keyOf(method);
        e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
        entries_.push_back(std::move(e));
    }
    /// Adds a function; returns an id for remove(id). An owner, when given, bounds its life.
    int add(Handler fn, const Lifetime* owner = nullptr) {
        Entry e = entry(owner);
        const int id = e.id = ++lastId_;
        e.fn = std::move(fn);
        entries_.push_back(std::move(e));
        return id;
    }
    /// Removes the most recently added matching handler.
    template <class C, class M>
    void remove(C* owner, M method) {
        const auto key = keyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->owner == static_cast<const void*>(owner) && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { entries_.clear(); }
    int count() const { return int(entries_.size()); }

    void operator()(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.token && !e.token->alive; });
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e.token || e.token->alive) e.fn(args...);
    }

private:
    struct Entry {
        const void* owner = nullptr;
        std::shared_ptr<Lifetime::Token> token;
        std::vector<char> key;
        int id = 0;
        Handler fn;
    };

    template <class O>
    static Entry entry(O* owner) {
        Entry e;
        e.owner = static_cast<const void*>(owner);
        if constexpr (std::is_base_of_v<Lifetime, std::remove_cv_t<O>>)
            if (owner) e.token = owner->lifeToken();
        return e;
    }
    template <class M>
    static std::vector<char> keyOf(M method) {
        std::vector<char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace zx

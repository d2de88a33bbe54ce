// A stack of scene objects over one list, last element on top (the level streamers' spawned items).
#pragma once

#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <algorithm>
#include <vector>

namespace game {

struct StackSerializable {
    std::vector<zx::Ref<zx::Object>> list;

    int Count() const { return int(list.size()); }
    void Push(zx::Object& o) { list.emplace_back(o); }
    /// The top element; callers check Count first.
    zx::Ref<zx::Object> Peek() const { return list.back(); }
    /// Returns the top element and removes the first occurrence of that object.
    zx::Ref<zx::Object> Pop() {
        zx::Ref<zx::Object> top = list.back();
        list.erase(std::find(list.begin(), list.end(), top));
        return top;
    }
    void Clear() { list.clear(); }
};

}  // namespace game

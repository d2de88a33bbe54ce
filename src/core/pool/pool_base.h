// A pool of inactive copies of object templates, keyed by template name: a free copy is handed
// out on request, and a name whose copies are all busy grows by one. The copies a name is filled
// with are made as they are first asked for, so that a race does not build at its start every
// effect it may never show.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PoolBase : public zx::Component {
public:
    /// One name of the pool with its copies, in a form that a scene can store.
    struct PoolClass {
        static constexpr std::string_view typeName = "PoolClass";
        std::string Name;
        std::vector<zx::Ref<zx::Object>> Objects;
        void fields(zx::Fields& f) { f("Name", Name)("Objects", Objects); }
    };

    /// Root under which every copy lives, in a holder "_NAME" per name.
    zx::Ref<zx::Object> poolObject;
    /// Template name -> every copy made from it, in creation order.
    std::map<std::string, std::vector<zx::Ref<zx::Object>>, std::less<>> objects;
    /// A stored copy of `objects`, from which a pool placed in a scene rebuilds it.
    std::vector<PoolClass> poolList;

    void fields(zx::Fields& f) override { f("poolObject", poolObject)("poolList", poolList); }

    void CreatePool(zx::Object& root);
    /// Fills the pool with `count` inactive copies of the template of that name from the resource
    /// store; the template is read now, each copy made when it is first handed out.
    void Add(std::string_view templateName, int count);
    /// The same from a template already in hand; the copies are keyed by its name.
    void Add(const zx::Object& prototype, int count);

    /// A free (inactive) copy, or a new one when all are busy; never activated. Nullptr when the
    /// pool holds no such name.
    zx::Object* GetObject(std::string_view name);
    zx::Object* GetObject(const zx::Object& like) { return GetObject(like.name()); }
    /// Every copy of that name (empty when the pool holds none).
    std::vector<zx::Object*> allObjectsWithName(std::string_view name) const;

    /// Takes a copy, puts it at the point and activates it; nullptr when there is none.
    virtual zx::Object* spawnAtPoint(std::string_view name, zx::Vec2 position);
    virtual zx::Object* spawnAtPoint(const zx::Object& like, zx::Vec2 position);
    /// The same, then keeps the copy on the followed object until either goes inactive.
    virtual zx::Object* spawnAtPoint(std::string_view name, zx::Object& follow);
    virtual zx::Object* spawnAtPoint(const zx::Object& like, zx::Object& follow);

    /// Deactivates every copy of every name.
    void Stop();
    void CopyToSerializedList();
    void ReadFromSerializedList();

private:
    /// Copies of a template that a name was filled with and has not made yet.
    struct Owed {
        const zx::Object* prototype = nullptr;
        zx::Ref<zx::Object> holder;
        int count = 0;
    };
    std::map<std::string, Owed, std::less<>> owed_;
    /// A switched-off holder that copies are made in, so that none starts playing as it is made.
    zx::Ref<zx::Object> making_;

    /// Makes one of the copies owed to that name; nullptr when none is owed.
    zx::Object* makeOwed(std::string_view name);
    zx::Object& holder(std::string_view name);
    void keep(std::string_view name, zx::Object& copy, zx::Object& under);
    zx::Routine followRoutine(zx::Ref<zx::Object> effect, zx::Ref<zx::Object> target);
};

/// Strips the suffix that instantiation appends from an object's name.
std::string withoutCloneSuffix(std::string_view name);

}  // namespace game

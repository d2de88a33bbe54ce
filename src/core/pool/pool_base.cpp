/*
 * Keeps lists of reusable objects by template name and treats an inactive object as free.
 * CreatePool must set the root first; Add by name then records a debt of copies, which GetObject
 * pays one at a time, while Add with a prototype makes its copies at once. The spawnAtPoint calls
 * place and activate what GetObject returns. An object goes back to the pool simply by being
 * deactivated.
 */
#include "core/pool/pool_base.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"

namespace game {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}

std::string withoutCloneSuffix(std::string_view name) {
    std::string out(name);
    // Removes repeated suffixes too, since a copy of a copy can carry several:
    // "gun_01(Clone)(Clone)" becomes "gun_01".
    for (size_t at = out.find(kCloneSuffix); at != std::string::npos; at = out.find(kCloneSuffix))
        out.erase(at, kCloneSuffix.size());
    return out;
}

// Forgets the lists and the debts but destroys no objects.
void PoolBase::CreatePool(zx::Object& root) {
    poolObject = root;
    objects.clear();
    owed_.clear();
}

zx::Object& PoolBase::holder(std::string_view name) {
    return poolObject->addChild(fmt::format("_{}", name));
}

void PoolBase::keep(std::string_view name, zx::Object& copy, zx::Object& under) {
    // The plain name matches the list's key, which lets spawnAtPoint look up a list by the name of
    // a similar object.
    copy.setName(withoutCloneSuffix(copy.name()));
    copy.setActive(false);
    copy.setParent(&under, false);
    objects[std::string(name)].emplace_back(copy);
}

void PoolBase::Add(std::string_view templateName, int count) {
    if (!poolObject) {
        zx::log::warn("Create Pool before adding objects to it.");
        return;
    }
    zx::Object& under = holder(templateName);
    auto& resources = zx::engine().system<zx::Resources>();
    const zx::Object* prototype =
        resources.hasTemplate(templateName) ? resources.loadTemplate(templateName) : nullptr;
    if (!prototype) {
        for (int i = 0; i < count; ++i) zx::log::error("Error loading {}", templateName);
        return;
    }
    // Creates an empty list on purpose: GetObject gives up on a name missing from objects before
    // it reaches makeOwed.
    objects[std::string(templateName)];
    Owed& owed = owed_[std::string(templateName)];
    owed.prototype = prototype;
    owed.holder = under;
    // Adding 5 and later 10 under one name leaves 15 owed, and the copies go under the latest
    // holder.
    owed.count += count;
}

zx::Object* PoolBase::makeOwed(std::string_view name) {
    auto it = owed_.find(name);
    if (it == owed_.end() || it->second.count <= 0 || !it->second.holder) return nullptr;
    // Copies are made under an inactive parent, so they are not active in the scene before keep
    // switches them off and moves them to their holder.
    if (!making_) {
        making_ = poolObject->addChild("_making");
        making_->setActive(false);
    }
    Owed& owed = it->second;
    --owed.count;
    zx::Object& copy = zx::engine().instantiate(*owed.prototype, making_.get());
    keep(name, copy, *owed.holder);
    return &copy;
}

void PoolBase::Add(const zx::Object& prototype, int count) {
    if (!poolObject) {
        zx::log::warn("Create Pool before adding objects to it.");
        return;
    }
    const std::string name = withoutCloneSuffix(prototype.name());
    zx::Object& under = holder(name);
    // Off while the copies are made, for the same reason as the inactive parent in makeOwed.
    under.setActive(false);
    for (int i = 0; i < count; ++i) keep(name, zx::engine().instantiate(prototype, &under), under);
    under.setActive(true);
}

// Tries a free copy, then one still owed, then a clone of the first in the list. With 5 owed and
// none given back, the sixth request clones. The result is inactive, and until the caller
// activates it another request can return the same object.
zx::Object* PoolBase::GetObject(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = objects.find(name);
    if (it == objects.end()) return nullptr;
    auto& list = it->second;
    // Must run before the loop below, which dereferences the entries without a check.
    std::erase_if(list, [](const zx::Ref<zx::Object>& o) { return !o || o->destroyPending(); });
    for (auto& o : list)
        if (!o->activeSelf()) return o.get();
    if (zx::Object* made = makeOwed(name)) return made;
    if (list.empty()) return nullptr;
    zx::log::info("!!!!!!!!!!!!!Create NEW! {}", name);
    zx::Object& first = *list.front();
    zx::Object* under = first.parent();
    zx::Object& copy = zx::engine().instantiate(first, under);
    keep(name, copy, under ? *under : *poolObject);
    return &copy;
}

std::vector<zx::Object*> PoolBase::allObjectsWithName(std::string_view name) const {
    std::vector<zx::Object*> out;
    if (auto it = objects.find(name); it != objects.end())
        for (auto& o : it->second)
            if (o) out.push_back(o.get());
    return out;
}

zx::Object* PoolBase::spawnAtPoint(std::string_view name, zx::Vec2 position) {
    zx::Object* o = GetObject(name);
    if (!o) return nullptr;
    // Position comes before activation, so the object does not appear for a moment where it was
    // last used.
    o->setPosition(position);
    o->setActive(true);
    return o;
}

zx::Object* PoolBase::spawnAtPoint(const zx::Object& like, zx::Vec2 position) {
    return spawnAtPoint(like.name(), position);
}

zx::Object* PoolBase::spawnAtPoint(std::string_view name, zx::Object& follow) {
    zx::Object* o = spawnAtPoint(name, follow.position());
    if (o) start(followRoutine(zx::Ref<zx::Object>(o), zx::Ref<zx::Object>(follow)));
    return o;
}

zx::Object* PoolBase::spawnAtPoint(const zx::Object& like, zx::Object& follow) {
    return spawnAtPoint(like.name(), follow);
}

// Holds references rather than pointers, because either object may be destroyed between frames. It
// ends when the effect goes inactive; if the target goes first, the effect is switched off and so
// becomes free.
zx::Routine PoolBase::followRoutine(zx::Ref<zx::Object> effect, zx::Ref<zx::Object> target) {
    while (effect && effect->activeInHierarchy()) {
        if (!target || !target->activeInHierarchy()) {
            effect->setActive(false);
            break;
        }
        effect->setPosition(target->position());
        co_await zx::nextFrame();
    }
}

void PoolBase::Stop() {
    for (auto& [name, list] : objects)
        for (auto& o : list)
            if (o) o->setActive(false);
}

// Appends to poolList, and takes just the copies that exist now; counts still owed are not
// recorded.
void PoolBase::CopyToSerializedList() {
    for (auto& [name, list] : objects) poolList.push_back({name, list});
}

void PoolBase::ReadFromSerializedList() {
    objects.clear();
    for (auto& entry : poolList) {
        // The list is created even if its objects are gone, and entries sharing a name are merged
        // into one list.
        auto& list = objects[entry.Name];
        for (auto& o : entry.Objects)
            if (o) list.push_back(o);
    }
}

}  // namespace game

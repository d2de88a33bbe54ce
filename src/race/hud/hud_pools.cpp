/*
 * Builds the label pool and the thumb pool on demand and lends out their entries. Init makes the
 * copies and stores references to their parts; the Get methods then scan that list for an inactive
 * object, which counts as free. The caller claims an entry by activating it, since nothing is
 * marked as taken here.
 */
#include "race/hud/hud_pools.h"

#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(LabelPool);
ZX_COMPONENT(ThumbsPool);

namespace {

/// The pool component on a new scene object of that name, its pool rooted there.
template <class Pool>
Pool& makePool(const char* name) {
    // With no active scene the pool goes to the persistent one, so it is made either way.
    zx::Scene* scene = zx::engine().scenes().active();
    zx::Object& o = scene ? scene->create(name) : zx::engine().scenes().persistent().create(name);
    Pool& pool = o.add<Pool>();
    pool.CreatePool(o);
    return pool;
}

/// Adds `count` copies of the pool's entry, wraps each while it is active (so that its parts are
/// found), then puts them all away.
template <class Pool, class Wrap>
void fill(Pool& pool, int count, Wrap wrap) {
    pool.Add(Pool::entryName, count);
    std::vector<zx::Object*> taken;
    for (int i = 0; i < count; ++i) {
        zx::Object* o = pool.GetObject(Pool::entryName);
        if (!o) break;
        o->setActive(true);
        wrap(*o);
        taken.push_back(o);
    }
    // The copies stay active until the loop ends, because inactive means free; one put away
    // earlier could be handed out again.
    for (zx::Object* o : taken) o->setActive(false);
}

}  // namespace

LabelPool& LabelPool::instance() {
    if (!instance_) instance_ = &makePool<LabelPool>(objectName);
    return *instance_;
}

void LabelPool::Init(int count) {
    LabelPool& pool = instance();
    fill(pool, count, [&pool](zx::Object& o) {
        pool.labelList.push_back({zx::Ref<zx::Object>(o), o.getInChildren<zx::Animation>(),
                                  o.getInChildren<zx::Text>()});
    });
}

// Before Init the list is empty and the result is null. The pointer leads into labelList, so do
// not keep it across another Init, which may move the entries.
LabelPool::LabelObject* LabelPool::GetLabelObject() {
    LabelPool& pool = instance();
    for (LabelObject& l : pool.labelList)
        if (l.transform && !l.transform->activeSelf()) return &l;
    zx::log::info("No free labels!!!");
    if (pool.labelList.empty()) return nullptr;
    LabelObject& first = pool.labelList.front();
    if (first.animation) first.animation->stop();
    return &first;
}

void LabelPool::onDestroy() {
    // The test leaves the pointer alone if it names a different pool. Once it is null, the next
    // instance() builds a new pool.
    if (instance_ == this) instance_ = nullptr;
}

ThumbsPool& ThumbsPool::instance() {
    if (!instance_) instance_ = &makePool<ThumbsPool>(objectName);
    return *instance_;
}

void ThumbsPool::Init(int count) {
    ThumbsPool& pool = instance();
    fill(pool, count, [&pool](zx::Object& o) {
        pool.thumbsList.push_back(
            {o.get<zx::RectTransform>(), zx::Ref<zx::Object>(o), o.getInChildren<zx::Image>()});
    });
}

// Unlike GetLabelObject, this takes no thumb back from use: with all of them active the caller
// gets null.
ThumbsPool::ThumbObject* ThumbsPool::GetThumbObject() {
    for (ThumbObject& t : instance().thumbsList)
        if (t.transform && !t.transform->activeSelf()) return &t;
    return nullptr;
}

void ThumbsPool::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace game

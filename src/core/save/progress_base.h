// Keeps one object of a save class alive for the run and stores each of its members in the
// settings store as XML text, one entry per member.
#pragma once

#include "platform/device/app_state.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/fields.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// One stored member of a save class, as the class lists it.
struct SaveMember {
    std::string_view name;      ///< The member's own name ("p_shop").
    std::string_view owner;     ///< The save class's name ("Progress").
    std::string_view typeName;  ///< The member's type name, the XML root ("Shop").
    std::function<void(zx::Fields&)> fields;
    std::function<void()> clear;  ///< Makes the member a fresh object.

    /// Storage key: the owner type, "+", the nested type, "+", the member ("Progress+Shop+p_shop").
    std::string key() const;
};

/// How one member came out of the store.
enum class LoadState { Missing, Read, Damaged };

/// The members' way to and from the settings store in their XML form.
namespace save_store {

/// Reads every member from the store, in order. A missing entry gives a fresh member; a damaged
/// one starts fresh alone, its text kept under the member's key with "+damaged" appended and a
/// warning logged.
std::vector<LoadState> load(const std::vector<SaveMember>& members);
/// Stores one member's XML text under its key (committed at the end of the frame).
void write(const SaveMember& member);
/// Commits what was written now, so that a killed process keeps it.
void flush();
/// Deletes every entry of the store.
void deleteAll();
/// The XML text of one member.
std::string toXml(const SaveMember& member);
/// Reads XML text into a member; on failure the member is fresh and the reason is returned.
std::string fromXml(const SaveMember& member, std::string_view text);

}  // namespace save_store

/// The generic half of the save: creation on first use, whole-save writes and the moments at which
/// the object writes itself. T lists its members with `std::vector<SaveMember> members()`.
template <class T>
class ProgressBase : public zx::Component {
public:
    /// The object, created and loaded on first use.
    static T& GetInstance() {
        if (!p_instance) create();
        return *p_instance;
    }
    static bool exists() { return p_instance != nullptr; }

    /// Writes every member and commits them at once: a whole save survives a killed process.
    static void Save() {
        for (const SaveMember& m : GetInstance().members()) save_store::write(m);
        save_store::flush();
    }
    /// Writes only the members of type U.
    template <class U>
    static void Save() {
        for (const SaveMember& m : GetInstance().members())
            if (m.typeName == U::typeName) save_store::write(m);
    }
    /// Writes one member by name; an unknown name writes nothing.
    static void SaveField(std::string_view name) {
        for (const SaveMember& m : GetInstance().members())
            if (m.name == name) return save_store::write(m);
    }
    /// Every member becomes a fresh object.
    void ClearAllFields() {
        for (const SaveMember& m : members()) m.clear();
    }
    /// Called once after loading.
    virtual void CheckForFirstSetup() {}

    /// Writes itself after every scene load, when the app goes to the background or comes back,
    /// and when it quits (a whole save is committed at once).
    void awake() override {
        sceneLoaded_ =
            zx::engine().scenes().sceneLoaded.add([](zx::Scene&, zx::LoadMode) { Save(); }, this);
        zx::AppState& app = zx::engine().system<zx::AppState>();
        paused_ = app.pauseChanged.add([](bool) { Save(); }, this);
        quitting_ = app.quitting.add([] { Save(); }, this);
    }
    void onDestroy() override {
        zx::engine().scenes().sceneLoaded.remove(sceneLoaded_);
        if (zx::AppState* app = zx::engine().findSystem<zx::AppState>()) {
            app->pauseChanged.remove(paused_);
            app->quitting.remove(quitting_);
        }
        if (p_instance == this) p_instance = nullptr;
    }

protected:
    static T& instance() { return GetInstance(); }
    /// How the member of that name came out of the store at creation.
    LoadState loadState(std::string_view name) {
        const std::vector<SaveMember> all = members();
        for (size_t i = 0; i < all.size() && i < loadStates_.size(); ++i)
            if (all[i].name == name) return loadStates_[i];
        return LoadState::Missing;
    }

private:
    std::vector<SaveMember> members() { return static_cast<T*>(this)->members(); }

    static void create() {
        zx::Scene* scene = zx::engine().scenes().active();
        zx::Object& object = scene ? scene->create("_progress")
                                   : zx::engine().scenes().persistent().create("_progress");
        zx::engine().scenes().keepAcrossLoads(object);
        p_instance = &object.add<T>();
        // Calls made while loading and setting up see this half-loaded object.
        p_instance->loadStates_ = save_store::load(p_instance->members());
        p_instance->CheckForFirstSetup();
        zx::engine().atShutdown([] { p_instance = nullptr; });
    }

    static inline T* p_instance = nullptr;
    std::vector<LoadState> loadStates_;
    int sceneLoaded_ = 0, paused_ = 0, quitting_ = 0;
};

}  // namespace game

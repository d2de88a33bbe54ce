/*
 * Serves the missions configuration and keeps its achievement table in step with the save. The
 * first call to instance runs SetupAchievements, which walks a blank achievement section with
 * MemberNames to learn its member names, then adds and removes table entries to match. Code that
 * needs the matched table should therefore get the configuration through instance.
 */
#include "race/missions/missions_config.h"

#include "core/config/config_object.h"
#include "core/save/achievements.h"

#include <algorithm>

namespace game {
namespace {

/// Collects the names of a record's own members, in their listed order.
class MemberNames : public zx::Fields {
public:
    std::vector<std::string> names;

    // The walk is declared as not reading, and the overrides ignore the value references, so
    // visiting a record leaves it unchanged.
    bool reading() const override { return false; }
    void field(std::string_view n, bool&) override { note(n); }
    void field(std::string_view n, int&) override { note(n); }
    void field(std::string_view n, int64_t&) override { note(n); }
    void field(std::string_view n, float&) override { note(n); }
    void field(std::string_view n, double&) override { note(n); }
    void field(std::string_view n, std::string&) override { note(n); }
    void field(std::string_view n, zx::Vec2&) override { note(n); }
    void field(std::string_view n, zx::Color&) override { note(n); }
    void enumField(std::string_view n, int&, std::span<const zx::EnumEntry>) override { note(n); }
    void ref(std::string_view n, zx::RefSlot&) override { note(n); }
    // Records and lists are not entered: only the top level's names are wanted.
    bool beginRecord(std::string_view n, std::string_view) override {
        note(n);
        return false;
    }
    void endRecord() override {}
    int beginList(std::string_view n, std::string_view, int) override {
        note(n);
        return -1;
    }
    void endList() override {}

private:
    void note(std::string_view n) { names.emplace_back(n); }
};

}  // namespace

MissionsConfig& MissionsConfig::instance() {
    // Matching happens once per engine run; the shutdown hook clears the flag so that the next
    // call afterwards matches the table again.
    static bool matched = false;
    MissionsConfig& config = configInstance<MissionsConfig>();
    if (!matched) {
        matched = true;
        config.SetupAchievements();
        zx::engine().atShutdown([] { matched = false; });
    }
    return config;
}

const MissionsConfig::PersetHeathForLevels& MissionsConfig::healthPercents(int pack,
                                                                           int level) const {
    static const PersetHeathForLevels builtIn;
    // Pack 1, level 2 gives index 1, while pack 2, level 2 gives 3. A list with only three entries
    // therefore leaves all the other levels on the built-in values.
    const size_t index = pack == 1 && level >= 1 && level <= 3 ? size_t(level - 1) : 3;
    return index < Percent.size() ? Percent[index] : builtIn;
}

void MissionsConfig::SetupAchievements() {
    // A default-made section is enough, as only its member names are used and no saved progress is
    // touched.
    save::Achievements section;
    MemberNames members;
    section.fields(members);
    auto& list = achievements.achievementsList;
    for (const std::string& name : members.names)
        if (std::none_of(list.begin(), list.end(),
                         [&](const Achievements::AchievementValue& a) { return a.name == name; }))
            list.push_back({name, "", "", 0, 0});
    // Entries are judged by name alone, so two entries with the same valid name both stay.
    std::erase_if(list, [&](const Achievements::AchievementValue& a) {
        return std::find(members.names.begin(), members.names.end(), a.name) == members.names.end();
    });
}

}  // namespace game

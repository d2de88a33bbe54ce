// The level's enemies: prepared from their nodes, and raised on the harder difficulties.
#include "world/legacy/node_activators.h"

#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "world/legacy/shadow.h"

#include <algorithm>

namespace game {

using namespace xmlClassTemplate;

ZX_COMPONENT(AIActivator);

// Empty pool slots are skipped, and getOrAdd reuses a Shadow that the enemy already carries
// instead of stacking a second one.
void AIActivator::CreateStack(int pack, zx::Object& holder) {
    pool = makePool("Enemy " + std::to_string(pack), holder, kPoolSize);
    for (const zx::Ref<zx::Object>& enemy : pool)
        if (enemy) enemy->getOrAdd<Shadow>().Set(kEnemyShadowSize, Shadow::ShadowType::FixedSize);
}

void AIActivator::Restart(std::vector<Node>& list) {
    // The base restart has to come first, because raiseKinds empties and refills rStack as it
    // stands at that point.
    NodeActivator::Restart(list);
    const auto& counts = LevelDifficultySettings::instance().countAI;
    switch (LevelDifficultyManager::instance().currentLevelDifficult()) {
        case LevelDifficult::Hard:
            raiseKinds(counts.hard);
            break;
        case LevelDifficult::Hightmare:
            raiseKinds(counts.hightmare);
            break;
        default:
            break;
    }
}

// Adds one to the type of randomly picked nodes until count raises are made. Every turn hands one
// node back to rStack, so there are at most as many turns as nodes, and the same node can be
// picked more than once.
void AIActivator::raiseKinds(int count) {
    if (count == 0) return;
    // Taken off the stack in stack order; the last of the list goes back after every pick.
    std::vector<Node*> list(rStack.rbegin(), rStack.rend());
    rStack.clear();
    int raised = 0;
    while (raised < count && !list.empty()) {
        Node* picked = list[size_t(engine().random().range(0, int(list.size())))];
        // A pick already at 3 raises nothing but still uses up a turn.
        if (picked->type < 3) {
            ++picked->type;
            ++raised;
        }
        // With rStack A, B, C the list is C, B, A, so A returns first and the old order survives.
        rStack.push_back(list.back());
        list.pop_back();
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) rStack.push_back(*it);
}

}  // namespace game

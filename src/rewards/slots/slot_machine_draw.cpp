// The slot machine's draw: a loss, or a win on one symbol picked by the symbols' weights.
#include "rewards/slots/slot_machine_camera_controller.h"

#include "platform/scene/engine.h"

#include <algorithm>

namespace game {

namespace {

/// Random integers for the loss draw come from [0, kPercent).
constexpr int kPercent = 100;

}  // namespace

int SlotMachineCameraController::symbolAt(std::span<const float> weights, float x) {
    float c = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
        const float next = c + weights[k] * kPercent;
        if (c <= x && x < next) return int(k);
        c = next;
    }
    return -1;
}

bool SlotMachineCameraController::RozrahunikWins(float loose, std::span<const float> weights,
                                                 size_t reels, zx::Random& random,
                                                 std::vector<int>& targets) {
    targets.resize(reels, 0);
    const int n = int(weights.size());
    float total = 0;
    for (float w : weights) total += std::max(w, 0.0f);
    const int r = random.range(0, kPercent);
    if (loose * kPercent > float(r) || total <= 0 || n == 0) {
        // Three equal symbols would read as a win that pays nothing.
        const auto allEqual = [&targets] {
            return std::all_of(targets.begin(), targets.end(),
                               [&targets](int t) { return t == targets.front(); });
        };
        do {
            for (int& t : targets) t = n > 0 ? random.range(0, n) : 0;
        } while (n > 1 && reels > 1 && allEqual());
        return false;
    }
    // The draw stays below the total, so that it always lands on a symbol.
    const int symbol = symbolAt(weights, random.range(0.0f, total * kPercent));
    std::fill(targets.begin(), targets.end(), symbol >= 0 ? symbol : n - 1);
    return true;
}

std::vector<float> SlotMachineCameraController::weights() const {
    std::vector<float> out;
    if (items.empty() || !items.front()) return out;
    for (const auto& symbol : items.front()->types) out.push_back(symbol ? symbol->probability : 0);
    return out;
}

}  // namespace game

// The race's pool of projectiles, effects, critters and debris sets: one per race scene, filled
// once at the race's set-up, with entry points that spawn effects and fling debris.
#pragma once

#include "core/pool/pool_base.h"
#include "core/pool/pool_kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Pool : public PoolBase {
public:
    using Bullets = PoolKind::Bullets;
    using Particle = PoolKind::Particle;
    using Explosion = PoolKind::Explosion;
    using Bombs = PoolKind::Bombs;
    using Bonus = PoolKind::Bonus;
    using Trash = PoolKind::Trash;
    using Scraps = PoolKind::Scraps;
    using ScrapDynamic = PoolKind::ScrapDynamic;

    bool init = false;
    /// The pool was found placed in the scene rather than made on first use.
    bool isCached = false;
    std::string defaultLayer = "Particles";
    /// Flying debris grows up to three times its size (a developer switch).
    static inline bool SCALESCRAPS = false;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onDestroy() override;
    void update() override;

    /// The pool of the current scene: the one placed in it, or a new object "Pool".
    static Pool& instance();
    static bool exists() { return instance_ != nullptr; }

    /// Fills the pool once with the fixed counts of every kind.
    void Init();

    /// The template name of a kind; empty when the kind has none (see the tables).
    static std::string Name(Bullets kind);
    static std::string Name(Particle kind);
    static std::string Name(Explosion kind);
    static std::string Name(Bombs kind);
    static std::string Name(Bonus kind);
    static std::string Name(Trash kind);
    static std::string Name(Scraps kind);

    /// Spawns an effect at a point, or following an object, on a sorting layer ("Particles"
    /// when none is given). Nullptr when the kind has no copies.
    static zx::Object* Animate(Explosion kind, zx::Vec2 position, std::string_view layer = {});
    static zx::Object* Animate(std::string_view templateName, zx::Vec2 position,
                               std::string_view layer = {});
    static zx::Object* Animate(Trash kind, zx::Vec2 position, std::string_view layer = {});
    static zx::Object* Animate(Bombs kind, zx::Vec2 position, std::string_view layer = {});
    static zx::Object* Animate(Explosion kind, zx::Object& follow, std::string_view layer = {});
    static zx::Object* Animate(Bonus kind, zx::Object& follow, std::string_view layer = {});

    /// Puts every renderer of an object and its descendants on a sorting layer, unless its own
    /// renderer is there already.
    static void SetParticleSystemSortingLayer(zx::Object* g, std::string_view layer = {});

    // ---- debris ----
    /// A prop breaks: the pieces of its variant `name` between the two fractions fly apart.
    static void ScrapObject(zx::Vec2 position, Scraps kind, std::string_view name,
                            float fromPercent, float toPercent);
    /// An enemy car breaks into the pieces of its kind (and look variant).
    static void ScrapEnemy(zx::Vec2 position, bool isCar, int carType, std::string_view carName,
                           int morph);
    /// A frozen enemy's ice shell breaks.
    static void ScrapIce(zx::Vec2 position);
    /// Shows the player car's wreck set there.
    static void ScrapPlayerCar(zx::Vec2 position);
    /// Flings the given parts of the player car.
    static void ScrapPlayerCar(zx::Vec2 position, const std::vector<zx::Object*>& parts);
    /// Launches a whole set as one piece, ballistic or by physics.
    static void Scrap(Scraps kind, zx::Vec2 startPosition, float angle, float force, float lifeTime,
                      bool rotate, float gravity);
    static void Scrap(Scraps kind, zx::Vec2 startPosition, zx::Vec2 force, float lifeTime);

    /// Maintenance: empties the pool and destroys its copies.
    void ClearAll();
    /// Maintenance: fills again and leaves the next Init to rebuild from the stored list.
    void ReCacheAll();

private:
    /// Spawns the template of a kind at a point or on a followed object, on a sorting layer.
    template <class Kind, class Where>
    static zx::Object* spawn(Kind kind, Where&& where, std::string_view layer);
    static inline Pool* instance_ = nullptr;
};

/// Moves its object's effects to the "Particles" layer when it first runs.
class ParticlesLayer : public zx::Component {
public:
    void onStart() override;
};

}  // namespace game

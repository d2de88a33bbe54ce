// The effect and projectile kinds of the race pool; guns, bombs and level objects store these
// numbers, so the values are data.
#pragma once

#include "platform/scene/fields.h"

namespace game::PoolKind {

// Numbered 0 to 17 without a gap and with no none entry, so a zero-initialised value already means
// PlayerCarBullet1. The numbers do not follow the digits in the names: PlayerCarBullet5 is 3.
enum class Bullets {
    PlayerCarBullet1 = 0,
    PlayerCarBullet2 = 1,
    PlayerCarBullet3 = 2,
    PlayerCarBullet5 = 3,
    PlayerCarRocket = 4,
    RayCastBullet = 5,
    HelicopterRocket = 6,
    HelicopterBullet = 7,
    ZeppelinBomb = 8,
    StingerBullet = 9,
    Ketchup = 10,
    Chilli = 11,
    Wasabi = 12,
    Mustarg = 13,
    Ketchupparticls = 14,
    Chilliparticls = 15,
    Wasabiparticls = 16,
    Mustargparticls = 17,
};

// Has no none entry either, so 0 is a real kind here; code that needs to say "no particle" must
// hold that apart from the value.
enum class Particle { RocketSmoke = 0, ZeppelinBombExplosion = 1 };

/// exp1 .. exp31 and the polymorph blast; 0 is none.
enum class Explosion {
    // Only the two ends carry a number. The entries between count up from here, so exp7 is 7, and
    // one inserted in the middle would shift those after it away from the stored data.
    none = 0,
    exp1,
    exp2,
    exp3,
    exp4,
    exp5,
    exp6,
    exp7,
    exp8,
    exp9,
    exp10,
    exp11,
    exp12,
    exp13,
    exp14,
    exp15,
    exp16,
    exp17,
    exp18,
    exp19,
    exp20,
    exp21,
    exp22,
    exp23,
    exp24,
    exp25,
    exp26,
    exp27,
    exp28,
    exp29,
    exp30,
    exp31,
    polymorph_explosion = 32,
};

// Counts up from bomb1 = 0, so names and values part early: bomb3_1 is 3, bomb4 is 4 and bomb8 is
// 10. The numbers written at bullet and aibullet are the ones the count reaches anyway.
enum class Bombs {
    bomb1 = 0,
    bomb2,
    bomb3,
    bomb3_1,
    bomb4,
    bomb4_1,
    bomb5,
    bomb5_1,
    bomb6,
    bomb7,
    bomb8,
    bullet = 11,
    tankrocket,
    meteor1,
    meteor2,
    meteor3,
    ice,
    aibullet = 17,
};

// The values have gaps (1 and 4 to 6 name nothing), so a loop from none to electro_effect meets
// numbers without an entry.
enum class Bonus {
    none = 0,
    health = 2,
    turbo = 3,
    bomb = 7,
    box_effect = 8,
    polymorph_effect = 9,
    electro = 10,
    flame = 11,
    flip = 12,
    boomb = 13,
    spark = 14,
    electro_effect = 15,
};

enum class Trash { none = 0, Balloon, UFO, Astroaut, AstroSheep, Orbiter, rocket };

// A stored number has a meaning only together with its enum: 3 is Barrel here but Astroaut in
// Trash.
enum class Scraps { none = 0, enemy, player, Barrel, Aztec, Box, Platform, Steel, Tree, Ice };

}  // namespace game::PoolKind

// The tables pair each name with a literal number, not with the enumerator, so a kind added or
// renumbered above must be changed here too.
ZX_ENUM_NAMES(game::PoolKind::Bullets, {"PlayerCarBullet1", 0}, {"PlayerCarBullet2", 1},
              {"PlayerCarBullet3", 2}, {"PlayerCarBullet5", 3}, {"PlayerCarRocket", 4},
              {"RayCastBullet", 5}, {"HelicopterRocket", 6}, {"HelicopterBullet", 7},
              {"ZeppelinBomb", 8}, {"StingerBullet", 9}, {"Ketchup", 10}, {"Chilli", 11},
              {"Wasabi", 12}, {"Mustarg", 13}, {"Ketchupparticls", 14}, {"Chilliparticls", 15},
              {"Wasabiparticls", 16}, {"Mustargparticls", 17});
ZX_ENUM_NAMES(game::PoolKind::Particle, {"RocketSmoke", 0}, {"ZeppelinBombExplosion", 1});
ZX_ENUM_NAMES(game::PoolKind::Explosion, {"none", 0}, {"exp1", 1}, {"exp2", 2}, {"exp3", 3},
              {"exp4", 4}, {"exp5", 5}, {"exp6", 6}, {"exp7", 7}, {"exp8", 8}, {"exp9", 9},
              {"exp10", 10}, {"exp11", 11}, {"exp12", 12}, {"exp13", 13}, {"exp14", 14},
              {"exp15", 15}, {"exp16", 16}, {"exp17", 17}, {"exp18", 18}, {"exp19", 19},
              {"exp20", 20}, {"exp21", 21}, {"exp22", 22}, {"exp23", 23}, {"exp24", 24},
              {"exp25", 25}, {"exp26", 26}, {"exp27", 27}, {"exp28", 28}, {"exp29", 29},
              {"exp30", 30}, {"exp31", 31}, {"polymorph_explosion", 32});
ZX_ENUM_NAMES(game::PoolKind::Bombs, {"bomb1", 0}, {"bomb2", 1}, {"bomb3", 2}, {"bomb3_1", 3},
              {"bomb4", 4}, {"bomb4_1", 5}, {"bomb5", 6}, {"bomb5_1", 7}, {"bomb6", 8},
              {"bomb7", 9}, {"bomb8", 10}, {"bullet", 11}, {"tankrocket", 12}, {"meteor1", 13},
              {"meteor2", 14}, {"meteor3", 15}, {"ice", 16}, {"aibullet", 17});
ZX_ENUM_NAMES(game::PoolKind::Bonus, {"none", 0}, {"health", 2}, {"turbo", 3}, {"bomb", 7},
              {"box_effect", 8}, {"polymorph_effect", 9}, {"electro", 10}, {"flame", 11},
              {"flip", 12}, {"boomb", 13}, {"spark", 14}, {"electro_effect", 15});
ZX_ENUM_NAMES(game::PoolKind::Trash, {"none", 0}, {"Balloon", 1}, {"UFO", 2}, {"Astroaut", 3},
              {"AstroSheep", 4}, {"Orbiter", 5}, {"rocket", 6});
ZX_ENUM_NAMES(game::PoolKind::Scraps, {"none", 0}, {"enemy", 1}, {"player", 2}, {"Barrel", 3},
              {"Aztec", 4}, {"Box", 5}, {"Platform", 6}, {"Steel", 7}, {"Tree", 8}, {"Ice", 9});

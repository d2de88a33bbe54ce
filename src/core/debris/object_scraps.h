// A prop's debris set: its variants, each a group of pieces ordered smallest first, and the pick
// of the pieces that fly for a share of the prop's damage.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace game {

class ObjectScraps : public zx::Component {
public:
    enum class ScrapType { Barrel = 0, Aztec = 1, Box = 2, Platform = 3, Steel = 4, Tree = 5 };
    enum class Barrel { dt = 0, forst = 1, m = 2, al = 3 };
    enum class Aztec { az1 = 0, az2 = 1, az3 = 2, az4 = 3, az5 = 4 };
    enum class Box { dt = 0, forest = 1, m = 2, al1 = 3, al2 = 4 };
    enum class Platform { dt = 0, forest = 1, m = 2 };
    enum class Steel { al = 0 };
    enum class Tree { forest = 0, al = 1, m = 2 };

    /// One variant of the set; its children are the pieces.
    struct ScrapTypeItem {
        static constexpr std::string_view typeName = "ScrapTypeItem";
        std::string name;
        zx::Ref<zx::Object> item;
        void fields(zx::Fields& f) { f("name", name)("item", item); }
    };

    std::vector<ScrapTypeItem> ScrapItems;
    ScrapType Type = ScrapType::Barrel;
    Barrel scrapBarrel = Barrel::dt;
    Aztec scrapAztec = Aztec::az1;
    Box scrapBox = Box::dt;
    Platform scrapPlatform = Platform::dt;
    Steel scrapSteel = Steel::al;
    Tree scrapTree = Tree::forest;
    /// Game seconds the set stays out before it returns to the pool.
    static constexpr float kLifetime = 2.0f;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// Shows the variant `name` and returns its pieces whose share of the set starts within
    /// the fractions [fromPercent, toPercent]; at least one piece.
    std::vector<zx::Object*> SetType(std::string_view name, float fromPercent, float toPercent);
    /// Shows the variant `name` and returns it (nullptr when no entry has that name).
    zx::Object* SetType(std::string_view name);
    /// Orders every variant's pieces by the area of their pictures, smallest first.
    void SortBySize();

private:
    zx::Routine countDown();
};

}  // namespace game

ZX_ENUM_NAMES(game::ObjectScraps::ScrapType, {"Barrel", 0}, {"Aztec", 1}, {"Box", 2},
              {"Platform", 3}, {"Steel", 4}, {"Tree", 5});
ZX_ENUM_NAMES(game::ObjectScraps::Barrel, {"dt", 0}, {"forst", 1}, {"m", 2}, {"al", 3});
ZX_ENUM_NAMES(game::ObjectScraps::Aztec, {"az1", 0}, {"az2", 1}, {"az3", 2}, {"az4", 3},
              {"az5", 4});
ZX_ENUM_NAMES(game::ObjectScraps::Box, {"dt", 0}, {"forest", 1}, {"m", 2}, {"al1", 3}, {"al2", 4});
ZX_ENUM_NAMES(game::ObjectScraps::Platform, {"dt", 0}, {"forest", 1}, {"m", 2});
ZX_ENUM_NAMES(game::ObjectScraps::Steel, {"al", 0});
ZX_ENUM_NAMES(game::ObjectScraps::Tree, {"forest", 0}, {"al", 1}, {"m", 2});

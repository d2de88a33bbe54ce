// Sprite geometry: pivots, flips, nine-slicing, tiling and texture offsets.
#include "render_fixture.h"

#include "platform/render/region_geometry.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <set>

namespace zx::testing {
namespace {

struct SpriteTest : RenderTest {
    /// A 40 x 20 pixel sprite at 10 pixels a unit, on the right half of an 80 x 20 page.
    void SetUp() override {
        Texture& page = store().create("page", 80, 20, std::vector<uint32_t>(size_t(80) * 20, ~0u));
        SpriteFrame f;
        f.name = "test/box";
        f.texture = &page;
        f.uvMin = {0.5f, 0.0f};
        f.uvMax = {1.0f, 1.0f};
        f.size = {40, 20};
        f.pixelsPerUnit = 10;
        f.pivot = {0.25f, 0.5f};
        f.border = {10, 5, 10, 5};
        store().addSprite(f);
        sprite = &scene().create("S").add<SpriteRenderer>();
        sprite->sprite = "test/box";
    }
    DrawList local() {
        DrawList list;
        sprite->drawLocal(list);
        return list;
    }
    static std::set<float> xs(const DrawList& list) {
        std::set<float> out;
        for (auto& v : list.vertices()) out.insert(std::round(v.position.x * 1000) / 1000);
        return out;
    }
    SpriteRenderer* sprite = nullptr;
};

TEST_F(SpriteTest, SimpleSpriteStandsOnItsPivotAndFlipsAboutIt) {
    auto list = local();
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(xs(list), (std::set<float>{-1.0f, 3.0f}));
    EXPECT_EQ(list.vertices()[0].position, Vec2(-1.0f, -1.0f));
    EXPECT_EQ(list.vertices()[0].uv, Vec2(0.5f, 1.0f));  // bottom left of the region
    EXPECT_EQ(list.vertices()[2].uv, Vec2(1.0f, 0.0f));
    sprite->flipX = true;
    EXPECT_EQ(xs(local()), (std::set<float>{-3.0f, 1.0f}));

    sprite->object().setPosition({10, 0});
    sprite->object().setLocalScale({2, 1});
    const Rect b = sprite->bounds();
    EXPECT_EQ(b.min, Vec2(8, -1));
    EXPECT_EQ(b.max, Vec2(16, 1));
}

TEST_F(SpriteTest, SlicedSpriteKeepsItsMarginsAndStretchesTheMiddle) {
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->size = {10, 4};
    auto list = local();
    EXPECT_EQ(list.indices().size(), 9u * 6u);
    // Pivot (0.25, 0.5) of 10 x 4: x from -2.5, margins of 1 unit at each end.
    EXPECT_EQ(xs(list), (std::set<float>{-2.5f, -1.5f, 6.5f, 7.5f}));
    std::set<float> us;
    for (auto& v : list.vertices()) us.insert(v.uv.x);
    EXPECT_EQ(us, (std::set<float>{0.5f, 0.625f, 0.875f, 1.0f}));

    sprite->size = {1, 4};  // narrower than both margins: they shrink evenly
    EXPECT_EQ(xs(local()), (std::set<float>{-0.25f, 0.25f, 0.75f}));
}

TEST_F(SpriteTest, TiledSpriteRepeatsTheMiddleAndCutsTheLastTile) {
    sprite->drawMode = SpriteDrawMode::Tiled;
    sprite->size = {9, 2};  // middle 7 units wide, the sprite's middle 2: 3.5 tiles
    auto list = local();
    EXPECT_EQ(xs(list), (std::set<float>{-2.25f, -1.25f, 0.75f, 2.75f, 4.75f, 5.75f, 6.75f}));
    for (auto& v : list.vertices()) {
        EXPECT_GE(v.uv.x, 0.5f - 1e-6f);  // never samples outside its region
        EXPECT_LE(v.uv.x, 1.0f + 1e-6f);
    }
}

TEST_F(SpriteTest, TextureOffsetAndScaleRepeatTheRegion) {
    sprite->textureScale = {2, 1};
    sprite->textureOffset = {0.5f, 0};
    auto list = local();
    // u runs 0.5 .. 2.5 region widths: cut at 1 and 2 into three pieces.
    EXPECT_EQ(xs(list), (std::set<float>{-1.0f, 0.0f, 2.0f, 3.0f}));
    for (auto& v : list.vertices()) {
        EXPECT_GE(v.uv.x, 0.5f - 1e-6f);
        EXPECT_LE(v.uv.x, 1.0f + 1e-6f);
    }
}

TEST_F(SpriteTest, UnknownSpriteIsReportedOnceAndDrawsNothing) {
    sprite->setSprite("test/nothing");
    EXPECT_TRUE(local().vertices().empty());
    local();
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

}  // namespace
}  // namespace zx::testing

/*
 * Computes sizes and positions for the active children of a row, column or grid and writes them
 * into their rectangles. Each arrange measures the block its children form, optionally resizes its
 * own rectangle to that block, asks alignedStart for the block's corner, and then places the
 * children one by one. The resize has to come before the alignment, which reads the rectangle's
 * current size. Layout works with y down from the top left, and place turns that into the y up of
 * the rectangles.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(HorizontalLayout);
ZX_COMPONENT(VerticalLayout);
ZX_COMPONENT(GridLayout);

void LayoutGroup::fields(Fields& f) {
    f("paddingLeft", paddingLeft)("paddingRight", paddingRight)("paddingTop", paddingTop)(
        "paddingBottom", paddingBottom)("childAlignment", childAlignment)("fitToChildren",
                                                                          fitToChildren);
}

// Inactive children and those without a rectangle are left out and take no space or spacing.
std::vector<RectTransform*> LayoutGroup::children() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < object().childCount(); ++i) {
        Object& c = object().child(i);
        if (!c.activeSelf()) continue;
        if (RectTransform* rt = c.get<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Anchors the child to its parent's top left and moves from the corner to the pivot, flipping y. A
// 100 by 40 child with a centred pivot at {10, 20} gets the anchored position {60, -40}.
void LayoutGroup::place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.setAnchors({0, 1}, {0, 1});
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -(topLeft.y + size.y * (1.0f - child.pivot.y))};
}

Vec2 LayoutGroup::alignedStart(Vec2 block) const {
    const Vec2 size = object().getOrAdd<RectTransform>().size();
    const Vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
    // Alignment runs row by row in threes, so its order matters: MiddleRight is 5, giving column 2
    // and row 1. Column 0, 1 or 2 takes none, half or all of the free width; a block larger than
    // the space makes this negative and sticks out on the near side.
    const int column = int(childAlignment) % 3;
    const int row = int(childAlignment) / 3;
    return {paddingLeft + (inner.x - block.x) * 0.5f * float(column),
            paddingTop + (inner.y - block.y) * 0.5f * float(row)};
}

void LayoutGroup::fit(Vec2 block, bool width, bool height) {
    RectTransform& rt = object().getOrAdd<RectTransform>();
    Vec2 size = rt.size();
    if (width) size.x = block.x + paddingLeft + paddingRight;
    if (height) size.y = block.y + paddingTop + paddingBottom;
    rt.setSize(size);
}

void LinearLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", spacing)("stretchAcross", stretchAcross);
}

void LinearLayout::arrange() {
    const auto kids = children();
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    RectTransform& self = object().getOrAdd<RectTransform>();
    // Stays valid after fit below, which changes only the size along the layout.
    const float innerAcross = vertical_ ? self.size().x - paddingLeft - paddingRight
                                        : self.size().y - paddingTop - paddingBottom;
    Vec2 block(0.0f);
    for (size_t i = 0; i < kids.size(); ++i) {
        const Vec2 s = kids[i]->size();
        // Spacing goes between children: three of 50 with spacing 10 make 170.
        block[along] += s[along] + (i > 0 ? spacing : 0.0f);
        block[across] = std::max(block[across], stretchAcross ? innerAcross : s[across]);
    }
    // After fitting there is no free space along the layout, so the alignment then matters only
    // across it.
    if (fitToChildren) fit(block, !vertical_, vertical_);
    const Vec2 start = alignedStart(block);
    float cursor = 0.0f;
    for (RectTransform* k : kids) {
        Vec2 size = k->size();
        if (stretchAcross) size[across] = innerAcross;
        Vec2 at = start;
        at[along] += cursor;
        // Children narrower than the block line up by the alignment too.
        const int side = vertical_ ? int(childAlignment) % 3 : int(childAlignment) / 3;
        at[across] += (block[across] - size[across]) * 0.5f * float(side);
        place(*k, at, size);
        cursor += size[along] + spacing;
    }
}

void GridLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

void GridLayout::arrange() {
    const auto kids = children();
    // An empty grid keeps its size even with fitToChildren set.
    if (kids.empty()) return;
    RectTransform& self = object().getOrAdd<RectTransform>();
    int perRow = columns;
    if (perRow <= 0) {
        const float inner = self.size().x - paddingLeft - paddingRight;
        // One spacing is added to the width because the last cell has none after it: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. A width too small for one cell still
        // gets one.
        perRow = std::max(1, int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
    }
    const int n = int(kids.size());
    // A single short row is aligned by the cells it really has, while the row count rounds up: 7
    // children at 3 per row make 3 rows.
    const int cols = std::min(perRow, n);
    const int rows = (n + perRow - 1) / perRow;
    const Vec2 block{float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                     float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    // Only the height is fitted, since the width decides how many cells go in a row.
    if (fitToChildren) fit(block, false, true);
    const Vec2 start = alignedStart(block);
    for (int i = 0; i < n; ++i) {
        const int column = i % perRow, row = i / perRow;
        const Vec2 cell{float(column), float(row)};
        place(*kids[size_t(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace zx

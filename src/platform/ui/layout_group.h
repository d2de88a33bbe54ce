// Layout groups: rows, columns and grids that place their children (shop pages, map cells,
// reward slots), laid out by the UI system every frame.
#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace zx {

class RectTransform;

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    /// Grows or shrinks this rectangle along the layout to hold every child (scroll content).
    bool fitToChildren = false;

    void fields(Fields& f) override;
    /// Places the active children.
    virtual void arrange() = 0;

protected:
    std::vector<RectTransform*> children() const;
    /// Puts a child's top left corner at `topLeft` (units from this rectangle's top left, y down)
    /// with the given size.
    static void place(RectTransform& child, Vec2 topLeft, Vec2 size);
    /// Offset of a block of that size inside the padded rectangle, by the alignment.
    Vec2 alignedStart(Vec2 block) const;
    /// Resizes this rectangle along the axes asked for, to a content size plus padding.
    void fit(Vec2 block, bool width, bool height);
};

/// Children side by side, left to right (or a column, top to bottom).
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Children take the full height of a row (the full width of a column).
    bool stretchAcross = false;

    void fields(Fields& f) override;
    void arrange() override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

/// Equal cells in rows from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f};
    /// Cells in a row; 0 fits as many as the width holds.
    int columns = 0;

    void fields(Fields& f) override;
    void arrange() override;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::Alignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
              {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
              {"LowerCenter", 7}, {"LowerRight", 8});

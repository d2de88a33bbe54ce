// The pupil of an enemy's painted eye: it slides from the eye's centre toward where the line to
// its target leaves the eye white's rectangle, the farther the farther the target is.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <glm/vec3.hpp>

namespace game {

class EnemyEye : public zx::Component {
public:
    /// The eye white's corners: a lower left, b lower right, c upper right, d upper left before
    /// the eye's rotation.
    struct MyRect {
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        glm::vec3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};

        MyRect() = default;
        MyRect(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
        /// Corners to two decimals (ties to even), z to 0.
        void RoundAll();
        /// On or near an edge's line, or inside by the four triangles' areas.
        bool ContainsPoint(glm::vec3 p) const;
        static float AreaOfTriangle(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    };

    float maxLength = 1;  ///< Target distance at which the pupil reaches the border.
    float minPercent = 0, maxPercent = 1;
    zx::Ref<zx::SpriteRenderer> rectSpriteRenderer;  ///< The eye white.
    zx::Ref<zx::Object> eye;                         ///< The pupil.
    zx::Ref<zx::Object> target;
    MyRect rct;

    void fields(zx::Fields& f) override;
    /// An eye with no target looks at the player's car once the race has one.
    void onEnable() override;
    void update() override;

    void Init(zx::Object* newTarget);
    /// Takes the race's player car as the target once there is one.
    zx::Routine WaitForTarget();

    /// The point rotated by `radians` about the eye's position; z becomes the eye's.
    glm::vec3 RotatePoint(glm::vec3 point, float radians) const;
    /// The first crossing of from-to with the edges a-b, b-c, c-d, d-a; zero when none.
    glm::vec3 GetLineIntersectsRect(MyRect& rect, glm::vec3 from, glm::vec3 to);
    glm::vec3 GetLineIntersectsLine(glm::vec3 from, glm::vec3 to, glm::vec3 edgeStart,
                                    glm::vec3 edgeEnd);
    static bool PointOnLineSegment(glm::vec3 p1, glm::vec3 p2, glm::vec3 point, float epsilon);
};

}  // namespace game

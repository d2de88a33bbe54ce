// The race HUD's two object pools, made on first use and gone with the race: labels of bonus
// messages and the thumbs of the older progress bar.
#pragma once

#include "core/pool/pool_base.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Animation;
class Image;
class RectTransform;
class Text;
}  // namespace zx

namespace game {

class LabelPool : public PoolBase {
public:
    static constexpr const char* objectName = "LabelPool";
    static constexpr const char* entryName = "BonusMessage";

    struct LabelObject {
        zx::Ref<zx::Object> transform;
        zx::Ref<zx::Animation> animation;
        zx::Ref<zx::Text> label;
    };
    std::vector<LabelObject> labelList;

    static LabelPool& instance();
    static void Init(int count);
    /// The first free label; with none free, the first label, its animation stopped.
    static LabelObject* GetLabelObject();
    void onDestroy() override;

private:
    static inline LabelPool* instance_ = nullptr;
};

class ThumbsPool : public PoolBase {
public:
    static constexpr const char* objectName = "ThumbsPool";
    static constexpr const char* entryName = "Thumb";

    struct ThumbObject {
        zx::Ref<zx::RectTransform> Rtransform;
        zx::Ref<zx::Object> transform;
        zx::Ref<zx::Image> sprite;
    };
    std::vector<ThumbObject> thumbsList;

    static ThumbsPool& instance();
    static void Init(int count);
    /// The first free thumb, or none.
    static ThumbObject* GetThumbObject();
    void onDestroy() override;

private:
    static inline ThumbsPool* instance_ = nullptr;
};

}  // namespace game

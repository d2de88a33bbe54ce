// The loading screen: a picture, a caption that tells what is loading (a level, the map, the
// encyclopedia, a mission or an arena fight) and a percentage. A level load shows that level's own
// picture the first time in a run that the newest opened level loads, else one of the levels
// reached so far.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zx {
class RectTransform;
class Text;
}  // namespace zx

namespace game {

class PreloaderCanvas : public zx::Component {
public:
    /// The global level numbers 0..36.
    static constexpr int kLevelSlots = 37;
    static constexpr const char* objectName = "Preloader";

    /// One level picture.
    struct cars {
        static constexpr std::string_view typeName = "cars";
        int Level = 0;  ///< The global level number it belongs to.
        std::string name;
        zx::Ref<zx::Object> picture;
        void fields(zx::Fields& f) { f("Level", Level)("name", name)("picture", picture); }
    };

    std::vector<zx::Ref<zx::Object>> premium;  ///< The general pictures.
    std::vector<cars> car;                     ///< The level pictures.
    /// The level caption: entry 0 its label, entry 1 the number.
    std::vector<zx::Ref<zx::Text>> levelText;
    zx::Ref<zx::Text> Level, Map, Monstro;  ///< Captions of a non-level, map and encyclopedia load.
    zx::Ref<zx::Object> Mission, arena;
    zx::Ref<zx::Text> Percent;
    zx::Ref<zx::RectTransform> target, lPoint, rPoint;
    std::vector<zx::Ref<zx::Text>> textPercent;
    zx::Ref<zx::Object> loadTextObject;
    int Levels = 0;
    int IndexForLoading = 0;
    float percentCurrent = 0;
    std::optional<std::string> originText;

    /// True: that level's own picture has not been shown in this run.
    static inline std::array<bool, kLevelSlots> lev{};
    static inline bool savecurentimage = false;
    static inline int curImage = -1;

    /// Once a run, at start-up: every level but the newest opened one counts as shown.
    static void MarkLevelPictures();

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;

    /// Moves the percentage to `percentTo` (a fraction), at once or counting over `timeBy` s.
    zx::Routine MoveToBy(float percentTo, float timeBy, bool anim);
    /// Puts the marker on its track.
    void MoveTo(float percent);
    void Hide();
    void Show(bool savecurentimage);
    void Init();
    void MakeNotLevelPreload();
    void MakeNotMapPreload();
    void PreloaderForMostroPedia();

private:
    void nonLevelLoad();
    void chooseLevelPicture();
    void showPicture(zx::Object* picture);
    /// The entries of `car` for one level.
    std::vector<zx::Object*> picturesOf(int level) const;
    zx::Routine captionNextFrame();
    void writeCaption();
    /// "99%" becomes "..." for loads that count nothing.
    void dotsForPercent();
    void showNotLevel(const zx::Ref<zx::Text>& caption);
    /// Shows one of the premium pictures at random and remembers which for the next level load.
    void showRandomPicture();
    void setPercentText(float fraction);

    bool activated_ = false;
};

}  // namespace game

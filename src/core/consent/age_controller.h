// The age picker of the first start: a list of ages that snaps to the entry at its centre, with
// step buttons and a confirm that either opens the advertising consent or moves on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <array>
#include <vector>

namespace zx {
class Button;
class CircularList;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace zx

namespace game {

class GDPR_Controller;

/// One entry of the age list: the age it stands for (0 on the blank entries) and its label.
class ItemAgeController : public zx::Component {
public:
    int id = 0;
    zx::Ref<zx::Text> txtAge;

    void fields(zx::Fields& f) override;
};

class AgeController : public zx::Component {
public:
    /// The first scene of the game, which asks the age and the consent.
    static constexpr const char* sceneName = "PreSplash";
    static constexpr int kPanels = 102;
    static constexpr int kBlankPanels = 3;
    static constexpr int kOldest = 99;
    /// Ages above this are asked for advertising consent; younger players get none.
    static constexpr int kConsentAge = 15;
    /// Scroll speed, canvas units a second, above which the list is left to glide.
    static constexpr float kSnapVelocity = 400.0f;

    float snapSpeed = 10.0f;  ///< Share of the way to the snap target per second.
    zx::Ref<zx::ScrollRect> scrollRect;
    zx::Ref<zx::RectTransform> contentRect;
    /// The list's panels from top to bottom; the content's children when left empty.
    std::vector<zx::Ref<zx::Object>> instPans;
    zx::Ref<zx::Button> btnUp, btnDown, btnOk, btnOkInactive;
    zx::Ref<GDPR_Controller> gdprController;
    zx::Ref<zx::Object> obj;
    zx::Ref<zx::CircularList> listPosition;
    /// The scene's own background, hidden when the scene is shown over another screen.
    zx::Ref<zx::Object> backdrop;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    /// Confirms the centred age.
    void Click();
    /// One snap step towards the older (up) or younger neighbour.
    void UpDown(bool up);
    /// The player starts or ends a drag of the list.
    void Scrolling(bool scrolling);

private:
    void stepUp() { UpDown(true); }
    void stepDown() { UpDown(false); }
    void bindButtons();
    void unbindButtons();
    void buildList();
    /// The centred entry's age, 0 on a blank one.
    int centredAge() const;
    /// Index of the panel that shows that age; the first blank one for 0.
    static int panelOf(int age) { return age > 0 ? kPanels - age : 0; }
    /// The content position that brings that panel to the centre.
    zx::Vec2 targetOf(int index) const;
    void moveTowards(zx::Vec2 target, float share);

    std::array<zx::Vec2, kPanels + 1> _pansPos{};
    zx::Vec2 _contentVector{0.0f};
    int _selectedPanID = 0;
    bool _isScrolling = false;
    bool _init = false;
};

}  // namespace game

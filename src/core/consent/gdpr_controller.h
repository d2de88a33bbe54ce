// The advertising consent window and the terms panel of the menus.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class Button;
class Camera;
}  // namespace zx

namespace game {

/// Asks whether adverts may be personalised and stores the answer ("1" yes, "0" no).
class GDPR_Controller : public zx::Component {
public:
    zx::Ref<zx::Object> _GdprWindow;
    zx::Ref<zx::Button> _yesGdprBtn, _noGdprBtn;
    zx::Ref<zx::Button> _showGdprBtn;  ///< Shows the window again; none in the first scene.
    zx::Ref<zx::Button> _link;         ///< Opens `URL`.
    std::string URL;
    zx::Ref<zx::Object> cahs;  ///< The window, kept for showing again.
    zx::Ref<zx::Camera> cam;   ///< The scene's own camera, off while shown over another screen.
    bool NeedCheckRegion = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    void YesGDPR() { answer("1"); }
    void NoGDPR() { answer("0"); }
    void ShowWindow();
    void Link();

private:
    void answer(const char* consent);
    void switchCameraOff();
    zx::Routine showNextFrame();
};

/// The terms panel: offers the terms of service and the privacy policy until dismissed.
class GDPR : public zx::Component {
public:
    zx::Ref<zx::Object> Go;
    zx::Ref<zx::Button> Clics;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    void Clic();
    static void Terms_of_use();
    static void PrivacyPolicy();
};

}  // namespace game

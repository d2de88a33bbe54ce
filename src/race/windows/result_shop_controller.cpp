#include "race/windows/result_shop_controller.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/windows/gate_way.h"
#include "race/windows/result_view.h"

namespace game {

ZX_COMPONENT(ResultShopController);

void ResultShopController::fields(zx::Fields& f) {
    f("imageObj", imageObj)("labRoot", labRoot)("resultView", resultView)("gateWay", gateWay);
}

void ResultShopController::OpenShop() {
    if (labRoot) labRoot->setActive(true);
    if (gateWay) gateWay->object().setActive(false);
    if (resultView) resultView->Hide();
    if (imageObj) imageObj->setActive(false);
    engine().time().setTimeScale(1.0f);
}

void ResultShopController::CloseShop() {
    if (gateWay) gateWay->object().setActive(true);
    if (labRoot) labRoot->setActive(false);
    if (resultView) resultView->Show();
    if (imageObj) imageObj->setActive(true);
}

}  // namespace game

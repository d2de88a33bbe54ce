#include "services/promotion/promo_documents.h"

#include "platform/scene/engine.h"
#include "platform/storage/service_settings.h"

namespace game {

std::string promoDocumentAddress(std::string_view path) {
    const zx::ServiceSettings* s =
        zx::Engine::exists() ? zx::engine().findSystem<zx::ServiceSettings>() : nullptr;
    std::string base = s ? s->get("crossPromotion.configService") : std::string();
    if (base.empty()) return base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

}  // namespace game

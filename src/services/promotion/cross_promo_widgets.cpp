/*
 * Runs the promo widgets: each picks what to show when it is enabled, and a press opens a store
 * address through one shared helper. The header controller asks ConfigResultsCross for a game
 * name, turns it into an index into its headers and uses that index both for display and for the
 * link. The tiles and the single store button take their addresses from LinkToZorbix2 and log an
 * analytics event before opening them. Click handlers are added on enabling and removed on
 * disabling.
 */
#include "services/promotion/cross_promo_widgets.h"

#include "core/save/progress.h"
#include "platform/device/url_opener.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
#include "services/promotion/config_results_cross.h"

#include <algorithm>
#include <charconv>

namespace game {

ZX_COMPONENT(CrossPromoUIController);
ZX_COMPONENT(CrossPromoScaler);
ZX_COMPONENT(CrossPromoRes);
ZX_COMPONENT(linkZbx2);

namespace {

// An address that is not configured is an empty string, and a press then opens nothing.
void open(const std::string& url) {
    if (!url.empty()) zx::openUrl(url);
}

/// The analytics action of a promo press: the level map or the result screen.
EventAction where() {
    const zx::Scene* active = zx::engine().scenes().active();
    // Any active scene whose name contains "Levels" counts as the map; everything else, including
    // no active scene, is reported as the results screen.
    const bool map = active && active->name().find("Levels") != std::string::npos;
    return map ? EventAction::map : EventAction::results;
}

}  // namespace

LinkToZorbix2& LinkToZorbix2::instance() {
    static std::optional<LinkToZorbix2> links;
    // The settings are read once and the addresses kept, so a setting changed later is not seen.
    // If the settings system is absent at that first call, the addresses stay empty until
    // shutdown.
    if (!links) {
        links.emplace();
        if (const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>()) {
            links->link.Link_Android = s->get("crossPromotion.links.zbx1");
            links->ZBX3_Link_Android = s->get("crossPromotion.links.zbx3");
            links->ZBX4_Link_Android = s->get("crossPromotion.links.zbx4");
        }
        // Empties the holder when the engine shuts down, so a call after that reads the settings
        // afresh.
        zx::engine().atShutdown([] { links.reset(); });
    }
    return *links;
}

// ---- header ----

void CrossPromoUIController::fields(zx::Fields& f) {
    f("headers", headers)("crossPromoBtn", crossPromoBtn)("useOnlyOneHeader", useOnlyOneHeader);
}

std::optional<size_t> CrossPromoUIController::headerFor(const std::string& gameName) const {
    std::string_view rest(gameName);
    // The prefix is optional: "ZBX3" and "3" both give index 2.
    if (rest.starts_with("ZBX")) rest.remove_prefix(3);
    int n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The number must take up all the remaining text, so "ZBX3b" is refused, as is "ZBX" with no
    // digits.
    if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    // A downloaded name may number a header the screen does not have.
    if (n < 1 || size_t(n) > headers.size()) return std::nullopt;
    return size_t(n - 1);
}

void CrossPromoUIController::choose() {
    // Cleared first, so that a choice from an earlier enabling does not survive when no header can
    // be chosen now.
    selectGame.reset();
    if (useOnlyOneHeader) {
        // The last header is never drawn, unless it is the only one.
        const int drawn = std::max(1, int(headers.size()) - 1);
        // Five headers make `drawn` 4, so the index is one of 0 to 3; the upper bound is not
        // itself drawn.
        if (!headers.empty()) selectGame = size_t(engine().random().range(0, drawn));
        return;
    }
    selectGame = headerFor(ConfigResultsCross::instance().GetRandomGameName());
}

void CrossPromoUIController::onEnable() {
    // The choice must come before EnableCorrectHeader, which shows the header that selectGame
    // points to.
    choose();
    if (crossPromoBtn) clickId_ = crossPromoBtn->clicked.add([this] { CrossPromoPress(); }, this);
    EnableCorrectHeader();
}

void CrossPromoUIController::onDisable() {
    if (crossPromoBtn) crossPromoBtn->clicked.remove(clickId_);
}

void CrossPromoUIController::EnableCorrectHeader() {
    // All children of the first header's parent are hidden, not just the listed headers, so
    // anything else placed under that parent disappears as well. In the one-header mode nothing is
    // hidden here.
    if (!useOnlyOneHeader && !headers.empty() && headers[0].header)
        if (zx::Object* parent = headers[0].header->parent())
            for (int i = 0; i < parent->childCount(); ++i) parent->child(i).setActive(false);
    // Comes after the hiding, which would otherwise switch the chosen header off again. The index
    // was checked against the list when it was chosen, so `headers` must not shrink while a choice
    // stands.
    if (selectGame && headers[*selectGame].header) headers[*selectGame].header->setActive(true);
}

void CrossPromoUIController::CrossPromoPress() {
    if (!selectGame) return;
    const std::string& own = headers[*selectGame].crossPromoLink;
    // The index counts from 0 and the games from 1, so the header at index 2 falls back to the
    // setting "crossPromotion.links.zbx3".
    open(own.empty() ? gameLink(int(*selectGame) + 1) : own);
}

std::string CrossPromoUIController::gameLink(int game) {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    return s ? s->get("crossPromotion.links.zbx" + std::to_string(game)) : std::string();
}

// ---- scaler ----

float CrossPromoScaler::scaleFor(float aspect, float max, float min) {
    // `t` is the share of the way from `max` down to `min`. With limits 1 and 0.45, an aspect of
    // 1.5 gives 0.5 / 0.67, about 0.75, and so a scale of about 0.59. Aspects above 2 are cut to
    // 2, which keeps the scale from passing `max`.
    const float t = aspect >= 1.33f ? (2 - std::min(aspect, 2.0f)) / 0.67f : 0.99999994f;
    return max - (max - min) * t;
}

void CrossPromoScaler::CalculateScale() {
    const zx::UiSystem* ui = engine().findSystem<zx::UiSystem>();
    if (!ui || !_transform) return;
    const zx::Vec2 screen = ui->screenSize();
    // Guards the division below against a screen that has no height.
    if (screen.y <= 0) return;
    const float s = scaleFor(screen.x / screen.y, _max, _min);
    _transform->setLocalScale({s, s});
}

// ---- tiles ----

void CrossPromoRes::onEnable() {
    const Progress::Levels& levels = Progress::levels();
    // Pack 0 shows no tiles at any level; in other packs level 4 is the first with them. The
    // return also comes before any click handler is added.
    if (levels.active_pack == 0 || levels.active_level <= 3) {
        object().setActive(false);
        return;
    }
    // All tiles are switched off first, because those shown at the last enabling may still be
    // active.
    for (const zx::Ref<zx::Object>& item : items)
        if (item) item->setActive(false);
    const int count = int(items.size());
    if (count > 0) {
        const int first = engine().random().range(0, count);
        if (items[size_t(first)]) items[size_t(first)]->setActive(true);
        // With one tile there is no second to draw.
        if (count > 1) {
            // The draw covers one place fewer and steps over the first tile, which gives two
            // different tiles without redrawing. With three tiles and `first` at 1, a draw of 0
            // stays 0 and a draw of 1 becomes 2.
            int second = engine().random().range(0, count - 1);
            if (second >= first) ++second;
            if (items[size_t(second)]) items[size_t(second)]->setActive(true);
        }
    }
    for (size_t i = 0; i < Buttons.size() && i < 3; ++i)
        if (Buttons[i])
            clickIds_.push_back(Buttons[i]->clicked.add([this, i] { Links(int(i)); }, this));
}

void CrossPromoRes::onDisable() {
    for (size_t i = 0; i < clickIds_.size() && i < Buttons.size(); ++i)
        if (Buttons[i]) Buttons[i]->clicked.remove(clickIds_[i]);
    clickIds_.clear();
}

void CrossPromoRes::Links(int NumberZBX) {
    const LinkToZorbix2& links = LinkToZorbix2::instance();
    const char* labels[] = {"zorbix1", "zorbix3", "zorbix4"};
    const std::string* urls[] = {&links.link.Link_Android, &links.ZBX3_Link_Android,
                                 &links.ZBX4_Link_Android};
    // The argument is a position in the arrays above, not a game number: 1 stands for "zorbix3".
    // Numbers outside 0 to 2 are dropped before anything is logged.
    if (NumberZBX < 0 || NumberZBX > 2) return;
    // The press is logged even when the address turns out to be empty and no page opens.
    AnalyticsManager::LogEvent(EventCategory::crosspromo, where(), labels[NumberZBX]);
    open(*urls[NumberZBX]);
}

// ---- store button ----

void linkZbx2::onEnable() {
    if (_btn_ZBX2) clickId_ = _btn_ZBX2->clicked.add([this] { OpenStore(); }, this);
}

void linkZbx2::onDisable() {
    if (_btn_ZBX2) _btn_ZBX2->clicked.remove(clickId_);
}

void linkZbx2::OpenStore() {
    const LinkToZorbix2& links = LinkToZorbix2::instance();
    // The label and the address must be chosen by the same flag, so that the log names the game
    // whose page opens.
    AnalyticsManager::LogEvent(EventCategory::crosspromo, where(), ZBX3 ? "zorbix3" : "zorbix1");
    open(ZBX3 ? links.ZBX3_Link_Android : links.link.Link_Android);
}

}  // namespace game

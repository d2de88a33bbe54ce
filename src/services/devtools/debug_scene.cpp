/*
 * Runs the screen on which developers fetch configuration files, and checks whether two data packs
 * are out of date. On start the view connects its buttons and launches a routine that waits for
 * both file lists and then clones one row per available file. A row's button calls back into the
 * view, which starts the download and keeps the loader visible while any is open. The data pack
 * check stands apart from this and compares file times directly.
 */
#include "services/devtools/debug_scene.h"

#include "core/game/game.h"
#include "platform/device/log.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/service_settings.h"
#include "services/devtools/config_settings.h"

namespace game {

namespace {

constexpr zx::Color kOn{0, 1, 0, 1};
constexpr zx::Color kOff{0.5f, 0.5f, 0.5f, 1};
/// Real seconds a data-pack question may take.
constexpr double kPackTimeout = 10;

}  // namespace

// ---- the placeholder model ----

void DebugSceneModel::awake() {
    _isUse = true;
    _hasNewVersion = true;
    _currentVersion = "11.02.15";
}

void DebugSceneModel::setIsUse(bool value) {
    _isUse = value;
    zx::log::info("used: {}", value ? "True" : "False");
}

void DebugSceneModel::UpdateNode(std::function<void(bool)> callback) {
    _hasNewVersion = false;
    RunAfterTime(0.3, [callback = std::move(callback)] {
        if (callback) callback(false);
    });
}

void DebugSceneModel::RunAfterTime(double seconds, std::function<void()> action) {
    start(after(seconds, std::move(action)));
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// outlive what it refers to.
zx::Routine DebugSceneModel::after(double seconds, std::function<void()> action) {
    co_await zx::realSeconds(seconds);
    if (action) action();
}

// ---- a row ----

void DebugSceneConfigNode::fields(zx::Fields& f) {
    f("nameText", nameText)("cacheDateText", cacheDateText)("loadButton", loadButton)(
        "loadButtonText", loadButtonText);
}

// Meant to run once for a row, as each call adds another click listener.
void DebugSceneConfigNode::Init(std::function<void(const std::string&)> onUpdate,
                                const std::string& name, const std::string& cacheDate,
                                const std::string& serverDate) {
    load = std::move(onUpdate);
    _name = name;
    _cacheDate = cacheDate;
    _serverDate = serverDate;
    if (nameText) nameText->text = name;
    if (cacheDateText) cacheDateText->text = cacheDate;
    buttonEnable(serverDate);
    if (loadButton) loadButton->clicked.add([this] { Load(); }, &object());
}

// The text doubles as the state: a server date makes the button green and clickable, an empty text
// makes it grey and dead.
void DebugSceneConfigNode::buttonEnable(const std::string& text) {
    if (!loadButton) return;
    loadButton->interactable = !text.empty();
    if (auto* image = loadButton->object().get<zx::Graphic>())
        image->color = text.empty() ? kOff : kOn;
    if (loadButtonText) loadButtonText->text = text;
}

void DebugSceneConfigNode::Load() {
    if (load) load(_name);
    // The row changes as soon as the download is requested and does not wait for its result. With
    // the button off, neither a second press nor loadAll requests the file again.
    _cacheDate = _serverDate;
    if (cacheDateText) cacheDateText->text = _cacheDate;
    buttonEnable({});
}

// ---- the scene ----

void DebugSceneView::fields(zx::Fields& f) {
    f("model", model)("backButton", backButton)("loadAllButton", loadAllButton)("toggle", toggle)(
        "clearButton", clearButton)("loader", loader)("configNodeView", configNodeView)(
        "rectScroll", rectScroll)("emptyNote", emptyNote);
}

void DebugSceneView::onStart() {
    if (toggle) {
        // The stored value goes in before the listener is attached, so showing it does not count
        // as the developer's choice.
        toggle->setOnQuietly(ConfigSettings::Instance().useCache);
        toggle->valueChanged.add([](bool on) { ConfigSettings::Instance().useCache = on; },
                                 &object());
    }
    if (backButton) backButton->clicked.add([] { Game::LoadLevel("Levels", false); }, &object());
    if (loadAllButton) loadAllButton->clicked.add([this] { start(loadAll()); }, &object());
    if (clearButton)
        clearButton->clicked.add(
            [this] {
                if (loader) loader->setActive(true);
                if (config) config->ClearCache();
                // Loading the scene again builds a new DebugConfig, which scans the emptied
                // folder; the present one would still hold its cached marks.
                Game::LoadLevel(object().scene() ? object().scene()->name() : "DebugScene", false);
            },
            &object());
    start(initialise());
}

zx::Routine DebugSceneView::initialise() {
    if (loader) loader->setActive(true);
    co_await zx::endOfFrame();
    if (loader) loader->setActive(false);
    config = std::make_unique<DebugConfig>();
    // The flag is shared because the callback may run inside Init, when the network is out of
    // reach, or much later, when this routine may already have been dropped; the lambda keeps it
    // alive by itself.
    auto listed = std::make_shared<bool>(false);
    config->Init([listed] { *listed = true; });
    while (!*listed) co_await zx::nextFrame();
    co_await zx::endOfFrame();
    buildRows();
}

void DebugSceneView::buildRows() {
    if (!configNodeView || !config) return;
    zx::Object& model = configNodeView->object();
    const auto available = config->GetAvailableConfigs();
    if (emptyNote) emptyNote->setActive(available.empty());
    // The list is one step taller than its rows need: three files give four steps.
    if (rectScroll)
        rectScroll->setSize({rectScroll->size().x, kRowStep * float(available.size()) + kRowStep});
    int index = 0;
    for (const auto& [name, pair] : available) {
        zx::Object& row = engine().instantiate(model, model.parent());
        row.setName(name);
        row.setLocalScale(model.localScale());
        // Rows go down from the template's own place: the first covers it, the third lies two
        // steps lower. The index advances even if the clone turns out to have no node, which
        // leaves its place empty.
        row.setLocalPosition(model.localPosition() - zx::Vec2(0, kRowStep * float(index++)));
        auto* node = row.get<DebugSceneConfigNode>();
        if (!node) continue;
        const bool newer = pair.server.lastModified > pair.local.lastModified;
        // A cached file that is not newer on the server still gets a row, with its local date and
        // a dead button. One that is not cached shows no local date.
        node->Init([this](const std::string& file) { LoadFromServer(file); }, name,
                   pair.local.cached ? pair.local.text() : std::string(),
                   newer ? pair.server.text() : std::string());
        allNodes.emplace_back(node);
    }
    // Hidden only after the loop, because the clones are made from it while it is still active.
    model.setActive(false);
}

void DebugSceneView::LoadFromServer(const std::string& name) {
    if (!config) return;
    if (loader) loader->setActive(true);
    // Counted before the request, since UpdateFile may call back at once, for instance without a
    // network.
    ++loading_;
    config->UpdateFile(name, [this](bool) {
        // With several downloads open, the loader goes only when the last one reports, whether it
        // succeeded or failed.
        if (--loading_ == 0 && loader) loader->setActive(false);
    });
}

zx::Routine DebugSceneView::loadAll() {
    // The loop runs over a copy, so a change to allNodes during a load cannot invalidate it.
    for (auto& node : std::vector(allNodes))
        if (node && node->loadButton && node->loadButton->interactable) node->Load();
    co_await zx::nextFrame();
    // Covers the case where no download is open after a frame; otherwise the last callback hides
    // the loader.
    if (loader && loading_ == 0) loader->setActive(false);
}

// ---- the data packs ----

void DataUpdater::onStart() {
    if (!zx::networkReachable() && label) label->text = "no i-net";
}

void DataUpdater::UpdateData() {
    Game::LoadLevel("DebugScene", false);
}

// Both packs must be there; one alone counts as no data.
bool DataUpdater::hasData() const {
    std::error_code ec;
    return std::filesystem::exists(zx::dataFolder() / "Pack1.bytes", ec) &&
           std::filesystem::exists(zx::dataFolder() / "Pack2.bytes", ec);
}

// Blocks the caller until the server has answered or the request has ended, one pack after the
// other, so it can take up to about twice kPackTimeout. The first newer pack settles the answer
// and the second is then not asked about.
bool DataUpdater::isOldData() const {
    if (!zx::networkReachable()) return false;
    const auto* settings = engine().findSystem<zx::ServiceSettings>();
    const std::string server = settings ? settings->get("developer.dataPacks") : std::string();
    auto& http = engine().system<zx::HttpClient>();
    for (int pack = 1; pack <= 2; ++pack) {
        zx::HttpOptions options;
        options.fileTimeOnly = true;
        options.timeout = kPackTimeout;
        auto request =
            http.get(server + "/xml/Pack" + std::to_string(pack) + ".bytes", {}, options);
        // The question is asked and waited for on the spot, as the check is a yes or no.
        while (!request->done()) http.poll();
        const zx::HttpReply& reply = request->reply();
        const auto local = zx::dataFolder() / ("Pack" + std::to_string(pack) + ".bytes");
        std::error_code ec;
        // A pack that has no local copy or no server time is passed over and does not count as
        // old; hasData is what tells of missing packs.
        if (!reply.ok || !reply.fileTime || !std::filesystem::exists(local, ec)) continue;
        const zx::DateTime here = DebugConfig::writeTime(local);
        // Fractions of a second are cut off before comparing: a local time of 100.7 becomes 100,
        // so a server time of 100 is not newer and 101 is.
        const auto localSeconds = int64_t(here.secondsSince(zx::DateTime::fromUnix(0)));
        if (*reply.fileTime > localSeconds) return true;
    }
    return false;
}

void DataUpdater::DownloadCallback(zx::Object& o) {
    o.destroy();
    // The label's parent is switched off, not just the label, so everything else under that parent
    // disappears with it.
    if (label && label->object().parent()) label->object().parent()->setActive(false);
}

ZX_COMPONENT(DebugSceneModel);
ZX_COMPONENT(DebugSceneConfigNode);
ZX_COMPONENT(DebugSceneView);
ZX_COMPONENT(DataUpdater);

}  // namespace game

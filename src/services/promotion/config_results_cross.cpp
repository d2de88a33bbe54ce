/*
 * Decides which game a promo header shows, from weights fetched over HTTP. Enable starts the
 * download, which replaces the weight list and, when the document names one, the first game to
 * show. GetRandomGameName reads whatever the list holds at that moment, so it works before, during
 * and after the download. With no weights at hand the draw falls back to "ZBX5".
 */
#include "services/promotion/config_results_cross.h"

#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/net/http_client.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/json.h"
#include "services/promotion/promo_documents.h"

#include <cmath>
#include <memory>

namespace game {

ZX_COMPONENT(ConfigResultsCross);

namespace {

// Set by instance() and cleared in onDestroy, so that it does not point to a destroyed component;
// the next instance() call then creates a new one.
ConfigResultsCross* current = nullptr;

constexpr const char* kGames[] = {"ZBX1", "ZBX3", "ZBX4", "ZBX5"};

zx::HttpClient& http() {
    zx::Engine& e = zx::engine();
    // The client is added to the engine on first need, and later calls share it.
    if (!e.findSystem<zx::HttpClient>()) e.addSystem(std::make_unique<zx::HttpClient>());
    return e.system<zx::HttpClient>();
}

/// A weight: a JSON number with a whole part from 0 to the int range.
std::optional<int> weight(const zx::Value& v) {
    if (!v.as<int64_t>() && !v.as<double>()) return std::nullopt;
    const double d = *v.number();
    // Written as !(d >= 0) so that NaN is refused along with negative numbers. The upper bound
    // keeps the conversion to int defined; it drops any fraction, so 15.9 counts as 15.
    if (!(d >= 0) || d > double(std::numeric_limits<int>::max())) return std::nullopt;
    return int(d);
}

}  // namespace

ConfigResultsCross& ConfigResultsCross::instance() {
    if (current) return *current;
    zx::Object& o = zx::engine().scenes().persistent().create(objectName);
    current = &o.add<ConfigResultsCross>();
    return *current;
}

void ConfigResultsCross::onDestroy() {
    if (current == this) current = nullptr;
}

void ConfigResultsCross::Enable() {
    start(download());
}

void ConfigResultsCross::useDefaults() {
    listPercents = {{"ZBX1", 15}, {"ZBX3", 15}, {"ZBX4", 15}, {"ZBX5", 55}};
}

std::optional<ConfigResultsCross::Document> ConfigResultsCross::readDocument(
    std::string_view text) {
    zx::Value tree;
    if (!zx::parseJson(text, tree)) return std::nullopt;
    const zx::ValueMap* members = tree.as<zx::ValueMap>();
    if (!members) return std::nullopt;
    Document doc;
    // Names are matched by what they contain, so a member called "weight_ZBX3" sets the weight of
    // "ZBX3". Members that match nothing are skipped, but one bad value under a matching name
    // refuses the whole document.
    for (const auto& [name, value] : *members) {
        // Each test is made on its own: a member may count for several games.
        for (const char* game : kGames)
            if (name.find(game) != std::string::npos) {
                const std::optional<int> w = weight(value);
                if (!w) return std::nullopt;
                doc.weights.push_back({game, *w});
            }
        if (name.find("FirstShow") != std::string::npos) {
            const std::string* game = value.as<std::string>();
            if (!game) return std::nullopt;
            doc.firstShow = *game;
        }
    }
    return doc;
}

zx::Routine ConfigResultsCross::download() {
    // Old weights go before the request is sent, so a draw made while it runs finds an empty list
    // and yields "ZBX5".
    listPercents.clear();
    zx::HttpOptions options;
    options.maxBytes = maxReplyBytes;
    const std::shared_ptr<zx::HttpRequest> request =
        http().get(promoDocumentAddress(kHeaderWeightsPath), {}, options);
    while (!request->done()) co_await zx::nextFrame();
    // A failed request brings in the fixed weights, unlike a reply that arrives but cannot be
    // read, which leaves the list empty.
    if (!request->reply().ok) {
        useDefaults();
        co_return;
    }
    std::optional<Document> doc = readDocument(request->reply().text);
    if (!doc) {
        zx::log::warn("The promotion weights are not a document of weights; none are used");
        co_return;
    }
    zx::log::info("Promotion weights: {}", request->reply().text.substr(0, 2000));
    listPercents = std::move(doc->weights);
    // A document that names no first game leaves the earlier value untouched.
    if (doc->firstShow) firstShow = *doc->firstShow;
}

std::string ConfigResultsCross::GetRandomGameName() {
    // A reference into the saved settings, so clearing it below changes the player's flag itself.
    // The flag is used up by the first call even when no first game is known, and that call goes
    // on to the draw.
    bool& first = Progress::settings().showFirstCrossPromo;
    if (first) {
        first = false;
        if (!firstShow.empty()) return firstShow;
    }
    int64_t sum = 0;
    // The sum is 64 bits wide because several weights near the int limit would overflow an int.
    for (const PercentCrossPromoResults& p : listPercents) sum += p.percent;
    // With weights 15, 15, 15 and 55 the sum is 100; a random value of 0.42 gives 42, which falls
    // in the third range, 30 to 45.
    const int64_t r =
        sum > 0 ? int64_t(std::floor(double(engine().random().value()) * double(sum))) : 0;
    return pickByWeight(listPercents, r);
}

std::string ConfigResultsCross::pickByWeight(const std::vector<PercentCrossPromoResults>& list,
                                             int64_t r) {
    int64_t start = 0;
    for (const PercentCrossPromoResults& p : list) {
        const int64_t end = start + p.percent;
        // Neighbouring ranges share an end and the earlier entry wins: with 15 and 15, an `r` of
        // 15 picks the first entry and 16 the second.
        if (start <= r && r <= end) return p.namePrj;
        start = end;
    }
    // Reached when the list is empty or `r` lies outside the ranges.
    return "ZBX5";
}

}  // namespace game

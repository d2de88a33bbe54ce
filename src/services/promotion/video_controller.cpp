/*
 * Loads the promo video list and its weights into one persistent controller, which then decides
 * whether a request plays a promo and which video it gets. The loader fills the two lists over
 * several frames, the list document first and the weights second. Show() only counts requests and
 * hands accepted ones to the overlay, which itself waits for both lists and then calls weightSum()
 * and choose().
 */
#include "services/promotion/video_controller.h"

#include "platform/net/http_client.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/storage/json.h"
#include "services/promotion/promo_documents.h"
#include "services/promotion/video_show_on_canvas.h"

#include <memory>

namespace game {

namespace {

// A missing member or one that is not a number reads as 0, so an incomplete entry is kept, not
// rejected.
int wholeMember(const zx::Value& o, std::string_view key) {
    const zx::Value* v = o.find(key);
    const auto n = v ? v->number() : std::nullopt;
    return n ? int(*n) : 0;
}

std::string textMember(const zx::Value& o, std::string_view key) {
    const zx::Value* v = o.find(key);
    const std::string* s = v ? v->as<std::string>() : nullptr;
    return s ? *s : std::string();
}

// The returned list lives inside `tree`, so the caller must keep `tree` alive for as long as it
// reads the list.
const zx::ValueList* listMember(std::string_view json, std::string_view key, zx::Value& tree) {
    if (!zx::parseJson(json, tree)) return nullptr;
    const zx::Value* list = tree.find(key);
    return list ? list->as<zx::ValueList>() : nullptr;
}

}  // namespace

// awake() sets the pointer, so the dereference relies on add() having run awake() by the time it
// returns.
Video_Controller& Video_Controller::instance() {
    if (!instance_) zx::engine().scenes().persistent().create(objectName).add<Video_Controller>();
    return *instance_;
}

void Video_Controller::awake() {
    instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void Video_Controller::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// With ShowRate 1 the first request returns false and raises the counter to 1, and the second
// plays and resets it to 0. A `mast` request plays at once and also restarts the count. When this
// returns false neither callback is called.
bool Video_Controller::Show(bool interstitional, std::function<void()> act,
                            std::function<void()> actNoVideo, bool mast) {
    if (_showerIterator < ShowRate && !mast) {
        ++_showerIterator;
        return false;
    }
    Video_ShowOnCanvas::instance().Show(interstitional, std::move(act), std::move(actNoVideo));
    _showerIterator = 0;
    return true;
}

std::vector<VideoInfo> Video_Controller::parseVideos(std::string_view json) {
    std::vector<VideoInfo> out;
    zx::Value tree;
    const zx::ValueList* list = listMember(json, "Videos", tree);
    if (!list) return out;
    for (const zx::Value& v : *list)
        out.push_back({wholeMember(v, "Id"), wholeMember(v, "VideoSec"),
                       textMember(v, "DownloadLink"), textMember(v, "VideoLink"),
                       textMember(v, "BanerLink"), textMember(v, "IcoLink"),
                       textMember(v, "NameText"), textMember(v, "QuorvelText")});
    return out;
}

// An object {"IdVideo_1": 30, "IdVideo_2": 70, "ShowRate": 2} yields the pairs (1, 30) and (2, 70)
// and sets the rate to 2. Only ids 0 to 9 are looked for. Without a readable list `showRate` keeps
// the caller's value.
std::vector<PercentInfo> Video_Controller::parseWeights(std::string_view json, int& showRate) {
    std::vector<PercentInfo> out;
    zx::Value tree;
    const zx::ValueList* list = listMember(json, "Percents", tree);
    if (!list) return out;
    for (const zx::Value& v : *list) {
        for (int id = 0; id <= 9; ++id) {
            const std::string key = "IdVideo_" + std::to_string(id);
            if (v.find(key)) out.push_back({id, wholeMember(v, key)});
        }
        showRate = wholeMember(v, "ShowRate");
    }
    return out;
}

int Video_Controller::weightSum() const {
    int sum = 0;
    for (const PercentInfo& p : VideosPercentList) sum += p.Percent;
    return sum;
}

// Lays the weights end to end and finds the span that holds `r`: with 30 for id 1 and 70 for id 2,
// r = 29 picks id 1 and r = 30 picks id 2. A weight of 0 has an empty span and is never picked.
// The pointer goes into VideosInfoList and is valid only until that list changes.
const VideoInfo* Video_Controller::choose(int r) const {
    int id = 0, start = 0;
    for (const PercentInfo& p : VideosPercentList) {
        if (start <= r && r < start + p.Percent) {
            id = p.Id;
            break;
        }
        start += p.Percent;
    }
    for (const VideoInfo& v : VideosInfoList)
        if (v.Id == id) return &v;
    return VideosInfoList.empty() ? nullptr : &VideosInfoList.front();
}

void VideoConfig_Loader::onEnable() {
    start(loading());
}

zx::Routine VideoConfig_Loader::loading() {
    Video_Controller& controller = Video_Controller::instance();
    auto& http = engine().system<zx::HttpClient>();
    auto videos = http.get(promoDocumentAddress(kVideosPath));
    while (!videos->done()) co_await zx::nextFrame();
    // A failed list download leaves the video list as it was, and the weights are still requested.
    if (videos->reply().ok)
        for (VideoInfo& v : Video_Controller::parseVideos(videos->reply().text))
            controller.VideosInfoList.push_back(std::move(v));
    auto weights = http.get(promoDocumentAddress(kVideoWeightsPath));
    while (!weights->done()) co_await zx::nextFrame();
    if (!weights->reply().ok) co_return;
    int rate = controller.ShowRate;
    for (const PercentInfo& p : Video_Controller::parseWeights(weights->reply().text, rate))
        controller.VideosPercentList.push_back(p);
    controller.ShowRate = rate;
}

ZX_COMPONENT(Video_Controller);
ZX_COMPONENT(VideoConfig_Loader);

}  // namespace game

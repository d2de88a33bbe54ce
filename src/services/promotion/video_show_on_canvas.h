// The full-screen promotion video: it picks a video by weight, plays it with a countdown and ends
// on a banner with the promoted game's icon, name and a store button. As a rewarded video the
// caller's action runs when the player closes the banner; an interstitial can be skipped after
// five seconds.
#pragma once

#include "platform/render/video_player.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animator;
}

namespace game {

class Video_ShowOnCanvas : public zx::Component {
public:
    static constexpr const char* templateName = "Video_container_rawImage";
    /// Seconds of game time to wait for the documents, and of real time for the player.
    static constexpr double kTimeout = 10;
    /// Seconds into the countdown at which the store button lights and the skip shows.
    static constexpr int kSkipAfter = 5;

    zx::Ref<zx::Object> ContainerObj, PreloaderObj, BanerObj, SoundIco_ON, SoundIco_OFF;
    zx::Ref<zx::Image> RawForVideo, TimerFill, VideoDownloadIco, BanerImg, BanerIco;
    zx::Ref<zx::VideoPlayer> Video;
    zx::Ref<zx::Button> CloseBut, GoToBanerBut, SoundBut, VideoDownload, BanerDownloadBut;
    zx::Ref<zx::Text> TimerText, BunerNameText, BunerQuorvelText;
    zx::Ref<zx::Animator> VideoDownloadAnim;
    zx::Color ColorElements;
    std::vector<zx::Ref<zx::Image>> ColorPikerList;

    bool _soundOn = true;
    bool _interstOff = false;
    std::string _downloadLink;
    std::function<void()> _rewardAction, noVideo;
    bool Interstitional = false;
    bool soundInGame = true;

    void fields(zx::Fields& f) override;
    void onDestroy() override;

    /// The overlay in use, made from its template when there is none.
    static Video_ShowOnCanvas& instance();
    static bool exists() { return instance_ != nullptr; }

    void Show(bool interstitional, std::function<void()> act, std::function<void()> NoVideo);
    void ClosePress();
    void NoVideo();
    void GoToBanerPress() { _interstOff = true; }
    void SoundPress();
    void DownloadPress();
    /// The countdown's whole seconds still to show.
    int remaining() const { return remaining_; }

private:
    zx::Routine showing();
    void close();
    void analytics(const std::string& what) const;
    static inline Video_ShowOnCanvas* instance_ = nullptr;
    int remaining_ = 0;
    int videoSec_ = 0;
};

/// The buttons of the promotion video's test scene.
class VideoScene_forTests : public zx::Component {
public:
    void handlers(zx::Handlers& h) override;
    void Press();
    void PressInterst();
    static void TestCallback();
};

}  // namespace game

// The game's own promotion videos for the studio's other games: the list of videos and their
// weights, downloaded from the studio's configuration service, and the show-rate counter that
// decides whether a request plays one.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct VideoInfo {
    int Id = 0;
    int VideoSec = 0;  ///< Seconds of the countdown.
    std::string DownloadLink, VideoLink, BanerLink, IcoLink, NameText, QuorvelText;
};

struct PercentInfo {
    int Id = 0;
    int Percent = 0;
};

class Video_Controller : public zx::Component {
public:
    static constexpr const char* objectName = "Video_Quorvel";

    std::vector<VideoInfo> VideosInfoList;
    std::vector<PercentInfo> VideosPercentList;
    int ShowRate = 1;
    int _showerIterator = 0;

    static Video_Controller& instance();
    void awake() override;
    void onDestroy() override;

    /// Plays a promo unless the show rate declines this request (`mast` bypasses it).
    bool Show(bool interstitional, std::function<void()> act, std::function<void()> actNoVideo,
              bool mast);

    /// The videos of a list document, in its order; none when it does not read.
    static std::vector<VideoInfo> parseVideos(std::string_view json);
    /// The weights of a weights document, and its last object's show rate.
    static std::vector<PercentInfo> parseWeights(std::string_view json, int& showRate);
    /// The video a uniform number `r` in 0..sum-1 picks: weighted by id, else the first.
    const VideoInfo* choose(int r) const;
    int weightSum() const;

private:
    static inline Video_Controller* instance_ = nullptr;
};

/// Downloads both documents when enabled and adds their entries to the controller's lists.
class VideoConfig_Loader : public zx::Component {
public:
    void onEnable() override;

private:
    zx::Routine loading();
};

}  // namespace game

/*
 * Steps a clip through its states: update() completes a pending Prepare(), Play() does nothing
 * before that, and the clock adds unscaled time while playing.
 */
#include "platform/render/video_player.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace zx {

void VideoPlayer::Prepare() {
    prepared_ = false;
    preparing_ = !url.empty();
}

void VideoPlayer::update() {
    if (preparing_) {
        preparing_ = false;
        prepared_ = true;
    }
    if (playing_) time_ += engine().time().unscaledDeltaTime();
}

void VideoPlayer::Play() {
    if (prepared_) playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
}

ZX_COMPONENT(VideoPlayer);

}  // namespace zx

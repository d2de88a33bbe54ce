// A video player as the game sees one: it is given a clip or an address, is prepared, plays with
// a sound volume of its own and reports its clock. On the desktop it is the stand-in of the
// design: the clip's poster stands still on its picture while the clock runs.
#pragma once

#include "platform/scene/component.h"

#include <string>

namespace zx {

class VideoPlayer : public Component {
public:
    /// The clip's address (or its name in the assets).
    std::string url;
    /// What the picture shows while the clip "plays".
    std::string poster;
    float volume = 1;

    void fields(Fields& f) override { f("url", url)("poster", poster)("volume", volume); }
    void update() override;

    /// Starts preparing; a clip with an address is ready on the next frame.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Real seconds played.
    double time() const { return time_; }
    void SetVolume(float v) { volume = v; }

private:
    bool preparing_ = false, prepared_ = false, playing_ = false;
    double time_ = 0;
};

}  // namespace zx

// The game's version, as the device's app package information reports it.
namespace game {
extern const char* const kVersionName = "0.1.0";
extern const int kVersionCode = 1;
}  // namespace game

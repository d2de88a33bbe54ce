// The test driver's access to the save model: get, set and expect a field by path.
#include "core/save/save_paths.h"
#include "platform/device/drive.h"

#include <ostream>

namespace game {
namespace {

zx::DriveResult verdict(const SaveFieldResult& r) {
    return r.ok ? zx::DriveResult{} : zx::DriveResult::fail(r.value);
}

zx::DriveResult get(zx::Driver& d, const std::vector<std::string>& args) {
    const SaveFieldResult r = getSaveField(args[0]);
    if (r.ok) d.out() << r.value << "\n";
    return verdict(r);
}

zx::DriveResult set(zx::Driver&, const std::vector<std::string>& args) {
    return verdict(setSaveField(args[0], args[1]));
}

zx::DriveResult expect(zx::Driver&, const std::vector<std::string>& args) {
    return verdict(expectSaveField(args[0], args[1]));
}

const zx::DriveCommand getCommand{"get", "get FIELD", 1, 1, &get};
const zx::DriveCommand setCommand{"set", "set FIELD VALUE", 2, 2, &set};
const zx::DriveCommand expectCommand{"expect", "expect FIELD VALUE", 2, 2, &expect};

}  // namespace
}  // namespace game

// The developers' configuration scene "DebugScene": one row a configuration file that the server
// offers, with the date of the copy here and a button that fetches the server's newer one.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/devtools/debug_config.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A placeholder for version questions: every answer is fixed.
class DebugSceneModel : public zx::Component {
public:
    bool _isUse = false, _hasNewVersion = false;
    std::string _currentVersion;

    void awake() override;
    bool isUse() const { return true; }
    void setIsUse(bool value);
    bool hasNewVersion() const { return _hasNewVersion; }
    const std::string& currentVersion() const { return _currentVersion; }
    void UpdateNode(std::function<void(bool)> callback);
    void RunAfterTime(double seconds, std::function<void()> action);

private:
    zx::Routine after(double seconds, std::function<void()> action);
};

class DebugSceneConfigNode : public zx::Component {
public:
    zx::Ref<zx::Text> nameText, cacheDateText;
    zx::Ref<zx::Button> loadButton;
    zx::Ref<zx::Text> loadButtonText;
    std::string _name, _cacheDate, _serverDate;
    std::function<void(const std::string&)> load;

    void fields(zx::Fields& f) override;
    void Init(std::function<void(const std::string&)> onUpdate, const std::string& name,
              const std::string& cacheDate, const std::string& serverDate);
    /// The load button is on only with a newer server copy, green then and grey otherwise.
    void buttonEnable(const std::string& text);
    /// The load button's press.
    void Load();
};

class DebugSceneView : public zx::Component {
public:
    static constexpr float kRowStep = 47;

    zx::Ref<DebugSceneModel> model;
    zx::Ref<zx::Button> backButton, loadAllButton, clearButton;
    zx::Ref<zx::Toggle> toggle;
    zx::Ref<zx::Object> loader;
    zx::Ref<DebugSceneConfigNode> configNodeView;
    zx::Ref<zx::RectTransform> rectScroll;
    /// Shown in place of the list while the server offers no file to fetch.
    zx::Ref<zx::Object> emptyNote;
    std::unique_ptr<DebugConfig> config;
    std::vector<zx::Ref<DebugSceneConfigNode>> allNodes;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void LoadFromServer(const std::string& name);

private:
    zx::Routine initialise();
    zx::Routine loadAll();
    void buildRows();
    int loading_ = 0;
};

/// Checks the data server for newer data packs and opens the configuration scene.
class DataUpdater : public zx::Component {
public:
    zx::Ref<zx::Text> label;

    void fields(zx::Fields& f) override { f("label", label); }
    void onStart() override;
    void UpdateData();
    /// The files of packs 1 and 2 are in the data folder.
    bool hasData() const;
    /// Whether the data server has a pack newer than the copy here; asks and waits.
    bool isOldData() const;
    void DownloadCallback(zx::Object& o);
};

}  // namespace game

// The developer tools' dialog manager: text boxes with a grid of named buttons over a dimmed
// screen, one on screen at a time and the rest queued in the order they were asked for.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/selectable.h"
#include "services/devtools/button_info.h"
#include "services/devtools/input_handler.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class ModalWindow : public zx::Component {
public:
    static constexpr const char* canvasTemplate = "devtools/CanvasDebug";
    static constexpr const char* objectName = "Canvas Debug";

    enum class DialogType { DialogBox = 0, InfoPopUp = 1 };

    struct DialogObject {
        DialogType Type = DialogType::DialogBox;
        zx::Ref<zx::Object> Object;
        std::map<int, zx::Ref<zx::Button>> ButtonList;
        std::vector<std::function<void()>> BackgroundClickActionList;
    };

    std::string ButtonPrefab = "devtools/DialogBoxButtonPrefab";
    std::string QuestionDialogPrefab = "devtools/DialogBoxPrefab";
    zx::Ref<zx::Object> panel;
    int resID = 0;
    zx::Ref<InputHandler> inputHandler;
    std::map<int, DialogObject> dialogMap;
    std::vector<int> queueWindows;
    int activeWindow = -1;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onDestroy() override;

    /// The manager, made from its canvas template on first use after every scene change.
    static ModalWindow& instance();
    static bool exists() { return _instance != nullptr; }

    int CreateDialogBox(const std::string& text, const std::vector<ButtonInfo>& buttons);
    int Show(const std::string& text, const std::vector<ButtonInfo>& buttons);
    void Show(int id, bool show);
    void ForceShow(int id, bool show);
    void ExecuteLastInQueue();
    bool HasWindow(int id) const { return dialogMap.contains(id); }
    void SetBackgroundClick(int id, std::vector<std::function<void()>> actions);
    void SetDialogLinesCount(int id, int count);
    void MakePartOfDialog(int id, zx::Object& part);
    bool DestroyDialog(int id);
    void DestroyAll();
    void HideAllDialogs();
    void EnableButtons(int id, bool enable, const std::vector<int>& buttonIds);
    void EnableDialogBoxButtons(zx::Object& dialog, bool enable,
                                const std::vector<std::string>& names);

private:
    void UpdateInputHandler(int id);
    static inline ModalWindow* _instance = nullptr;
};

}  // namespace game

/*
 * Builds the developer dialogs from prefabs and shows them one at a time on a shared panel.
 * CreateDialogBox stores a hidden dialog under a new id, and the other calls work through that id.
 * Show opens it at once if the panel is free and queues it otherwise; closing the active dialog
 * opens the next in the queue. ForceShow does the actual switching and keeps the panel, the active
 * id and the background click in step.
 */
#include "services/devtools/modal_window.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// A missing child or label is skipped, so a prefab without it still gives a working dialog.
void setText(zx::Object& holder, std::string_view child, const std::string& text) {
    if (zx::Object* o = holder.findChild(child))
        if (auto* label = o->get<zx::Text>()) label->text = text;
}

}  // namespace

void ModalWindow::fields(zx::Fields& f) {
    f("ButtonPrefab", ButtonPrefab)("QuestionDialogPrefab", QuestionDialogPrefab)("panel", panel)(
        "inputHandler", inputHandler);
}

void ModalWindow::awake() {
    _instance = this;
    zx::engine().atShutdown([] { _instance = nullptr; });
}

void ModalWindow::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

ModalWindow& ModalWindow::instance() {
    if (_instance) return *_instance;
    zx::Object* canvas = zx::engine().system<zx::Resources>().instantiate(canvasTemplate);
    if (!canvas) throw std::runtime_error("the developer dialogs' canvas cannot be made");
    canvas->setName(objectName);
    // The template holds the manager; a canvas without one still gets it, as the tools need it.
    if (!_instance) canvas->add<ModalWindow>();
    return *_instance;
}

int ModalWindow::CreateDialogBox(const std::string& text, const std::vector<ButtonInfo>& buttons) {
    const int id = ++resID;
    auto& resources = engine().system<zx::Resources>();
    zx::Object* dialog = resources.instantiate(QuestionDialogPrefab, panel.get());
    DialogObject record;
    // A failed prefab still gets a record and an id, so callers need no special case; the dialog
    // just has nothing to show.
    if (dialog) {
        setText(*dialog, "QuestionText", text);
        dialog->setName("QuestionDialog");
        dialog->setLocalScale({1, 1});
        dialog->setActive(false);
        record.Object = zx::Ref<zx::Object>(dialog);
    }
    // By default a click on the background closes the dialog; SetBackgroundClick replaces this.
    record.BackgroundClickActionList.push_back([this, id] { Show(id, false); });
    zx::Object* row = dialog ? dialog->findChild("ButtonPanel") : nullptr;
    for (const ButtonInfo& info : buttons) {
        zx::Object* made = row ? resources.instantiate(ButtonPrefab, row) : nullptr;
        if (!made) continue;
        made->setName(info.Name);
        setText(*made, "Text", info.Name);
        made->setLocalScale({1, 1});
        auto* button = made->get<zx::Button>();
        if (!button) continue;
        // The button's own action is added before the closing one. A dialog opened by that action
        // is therefore queued behind this one and appears once it closes.
        if (info.OnClickEvent) button->clicked.add(info.OnClickEvent, &object());
        button->clicked.add([this, id] { Show(id, false); }, &object());
        record.ButtonList[info.ID] = zx::Ref<zx::Button>(button);
    }
    dialogMap[id] = std::move(record);
    return id;
}

int ModalWindow::Show(const std::string& text, const std::vector<ButtonInfo>& buttons) {
    const int id = CreateDialogBox(text, buttons);
    Show(id, true);
    return id;
}

// With 1 open, Show(2, true) makes the queue [2]. Closing 1 opens 2, which stays in the queue
// while visible. Closing 2 then removes it, and the panel stays hidden.
void ModalWindow::Show(int id, bool show) {
    const auto removeFromQueue = [this, id] {
        if (auto it = std::find(queueWindows.begin(), queueWindows.end(), id);
            it != queueWindows.end())
            queueWindows.erase(it);
    };
    if (show) {
        if (panel && panel->activeSelf())
            queueWindows.push_back(id);
        else
            ForceShow(id, true);
        return;
    }
    if (id == activeWindow) {
        // The order matters: the panel must be off before the next dialog is tried, or Show would
        // queue it again, and this id must leave the queue first, or it would reopen itself.
        ForceShow(id, false);
        removeFromQueue();
        ExecuteLastInQueue();
        return;
    }
    // A dialog that is not on screen is only withdrawn from the queue; the visible one stays.
    removeFromQueue();
}

void ModalWindow::ForceShow(int id, bool show) {
    activeWindow = show ? id : -1;
    UpdateInputHandler(id);
    if (panel) panel->setActive(show);
    // Everything is hidden first, so that at most one dialog is left active on the panel.
    HideAllDialogs();
    if (auto it = dialogMap.find(id); it != dialogMap.end() && it->second.Object)
        it->second.Object->setActive(show);
}

void ModalWindow::ExecuteLastInQueue() {
    // Takes the front of the queue, so dialogs appear in the order they were asked for.
    if (!queueWindows.empty()) Show(queueWindows.front(), true);
}

void ModalWindow::UpdateInputHandler(int id) {
    if (!inputHandler) return;
    // The actions are looked up at the click, so a list set while the dialog is open takes effect.
    // Closing may open another dialog and replace this very function while it runs, which works
    // because InputHandler calls a copy.
    inputHandler->SetPointerUpAction([this, id] {
        auto it = dialogMap.find(id);
        if (it == dialogMap.end()) return;
        // An action may hide the dialog and so change the list: run a copy.
        const auto actions = it->second.BackgroundClickActionList;
        for (const auto& action : actions)
            if (action) action();
    });
}

// The new list replaces the default closing action, so it must hide the dialog itself if a
// background click should still close it.
void ModalWindow::SetBackgroundClick(int id, std::vector<std::function<void()>> actions) {
    if (auto it = dialogMap.find(id); it != dialogMap.end())
        it->second.BackgroundClickActionList = std::move(actions);
}

void ModalWindow::SetDialogLinesCount(int id, int count) {
    auto it = dialogMap.find(id);
    if (it == dialogMap.end() || !it->second.Object) return;
    zx::Object* row = it->second.Object->findChild("ButtonPanel");
    auto* grid = row ? row->get<zx::GridLayout>() : nullptr;
    // Counts outside 1 to 9 are pulled in: 0 becomes 1 and 12 becomes 9.
    if (grid) grid->columns = std::clamp(count, 1, 9);
}

void ModalWindow::MakePartOfDialog(int id, zx::Object& part) {
    auto it = dialogMap.find(id);
    if (it == dialogMap.end() || !it->second.Object) return;
    const zx::Vec2 scale = part.localScale();
    part.setParent(it->second.Object.get());
    // Restores the part's own scale, whatever the change of parent did to it.
    part.setLocalScale(scale);
}

bool ModalWindow::DestroyDialog(int id) {
    auto it = dialogMap.find(id);
    if (it == dialogMap.end()) return false;
    if (it->second.Object) it->second.Object->destroy();
    dialogMap.erase(it);
    return true;
}

void ModalWindow::DestroyAll() {
    for (auto& [id, dialog] : dialogMap)
        if (dialog.Object) dialog.Object->destroy();
    dialogMap.clear();
    // Numbering starts at 1 again, so an id kept from before may later name a different dialog and
    // must be dropped.
    resID = 0;
}

void ModalWindow::HideAllDialogs() {
    for (auto& [id, dialog] : dialogMap)
        if (dialog.Object && dialog.Object->activeSelf()) dialog.Object->setActive(false);
}

// Goes by ButtonInfo ID; an id with no live button is passed over.
void ModalWindow::EnableButtons(int id, bool enable, const std::vector<int>& buttonIds) {
    auto it = dialogMap.find(id);
    if (it == dialogMap.end()) return;
    for (int b : buttonIds)
        if (auto button = it->second.ButtonList.find(b);
            button != it->second.ButtonList.end() && button->second)
            button->second->interactable = enable;
}

// Goes by object name, which CreateDialogBox sets to ButtonInfo's Name, and needs no dialog id.
// Buttons that share a name all change together.
void ModalWindow::EnableDialogBoxButtons(zx::Object& dialog, bool enable,
                                         const std::vector<std::string>& names) {
    zx::Object* row = dialog.findChild("ButtonPanel");
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) {
        zx::Object& child = row->child(i);
        if (std::find(names.begin(), names.end(), child.name()) == names.end()) continue;
        if (auto* button = child.get<zx::Button>()) button->interactable = enable;
    }
}

ZX_COMPONENT(ModalWindow);

}  // namespace game

/*
 * Shows the window that lists achievements or leaderboards and fills it with rows supplied by the
 * caller. Show wakes the window's root object or asks for its scene, then leaves the filling to a
 * routine that can wait for the scene to arrive. Fill replaces the previous texts and rows, and
 * Close only deactivates the object, so a later Show can use it again. The click handler is held
 * just while the component is enabled.
 */
#include "services/gameservices/game_services_window.h"

#include "core/game/game.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(GameServicesWindow);

namespace {

constexpr zx::Color kLit{1, 1, 1, 1};
constexpr zx::Color kDim{0.55f, 0.5f, 0.62f, 1};

// A template without this child, or with a child that has no text component, is left as it is.
void setText(zx::Object& row, const char* child, const std::string& text) {
    if (zx::Object* o = row.findChild(child))
        if (zx::Text* t = o->get<zx::Text>()) t->text = text;
}

}  // namespace

void GameServicesWindow::fields(zx::Fields& f) {
    f("title", title)("subtitle", subtitle)("list", list)("closeButton", closeButton)("rowTemplate",
                                                                                      rowTemplate);
}

void GameServicesWindow::Show(std::string heading, std::string line, std::vector<Row> rows) {
    zx::Object* root = zx::engine().scenes().find(rootName, true);
    if (!root)
        Game::LoadLevelAdditive(sceneName);
    else
        root->setActive(true);
    IsOpened = true;
    // The routine runs on the Game object because the window itself may not exist yet. The texts
    // and rows are moved into it, since they must outlive this call.
    Game::instance().start(fillLater(std::move(heading), std::move(line), std::move(rows)));
}

zx::Routine GameServicesWindow::fillLater(std::string heading, std::string line,
                                          std::vector<Row> rows) {
    // A scene asked for outside a frame arrives at the end of the next one.
    zx::Object* root = zx::engine().scenes().find(rootName, true);
    // A root that is already present skips the wait and is filled without a frame's delay.
    // Otherwise it is looked for again after each of at most two frames, and if it is still absent
    // nothing is filled.
    for (int frame = 0; frame < 2 && !root; ++frame) {
        co_await zx::nextFrame();
        root = zx::engine().scenes().find(rootName, true);
    }
    if (GameServicesWindow* window = root ? root->get<GameServicesWindow>() : nullptr)
        window->Fill(heading, line, rows);
}

void GameServicesWindow::Fill(const std::string& heading, const std::string& line,
                              const std::vector<Row>& rows) {
    if (title) title->text = heading;
    if (subtitle) subtitle->text = line;
    if (!list) return;
    zx::Object& holder = list->object();
    // Destruction waits for the frame's end; hidden at once, old rows take no room meanwhile.
    for (int i = 0; i < holder.childCount(); ++i) {
        // As destroyed children stay in place until the frame ends, the index and the child count
        // hold good throughout this loop.
        holder.child(i).setActive(false);
        holder.child(i).destroy();
    }
    for (const Row& row : rows) {
        zx::Object* o = engine().system<zx::Resources>().instantiate(rowTemplate, &holder);
        // All rows share one template, so when it gives no object the remaining rows are given up
        // too.
        if (!o) return;
        setText(*o, "Title", row.title);
        setText(*o, "Value", row.value);
        if (zx::Object* icon = o->findChild("Icon"))
            if (zx::Image* image = icon->get<zx::Image>()) image->color = row.lit ? kLit : kDim;
        // The lock is searched for among all descendants, so it may sit deeper in the template
        // than the texts. It is set both ways, whatever state the template was saved in.
        if (zx::Object* lock = o->findDescendant("Lock")) lock->setActive(row.locked);
    }
}

void GameServicesWindow::onEnable() {
    // The id is kept for onDisable, which takes the handler off again; without that pairing, each
    // reopening would add one more Close to the button.
    if (closeButton) clickId_ = closeButton->clicked.add([this] { Close(); }, this);
}

void GameServicesWindow::onDisable() {
    if (closeButton) closeButton->clicked.remove(clickId_);
}

void GameServicesWindow::update() {
    if (const zx::Input* input = engine().findSystem<zx::Input>())
        if (input->keyPressed("Escape")) Close();
}

void GameServicesWindow::handlers(zx::Handlers& h) {
    h("Close", [this] { Close(); });
}

void GameServicesWindow::Close() {
    IsOpened = false;
    object().setActive(false);
}

}  // namespace game

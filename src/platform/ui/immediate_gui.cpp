/*
 * Runs the registered passes inside a private ImGui context once a frame and copies the resulting
 * triangles into draw commands that a render overlay replays. lateFrame feeds screen size, time
 * and one pointer to ImGui, calls the passes, then converts ImGui's draw lists. During a pass the
 * gui functions draw and also report button and window rectangles back to the system. Those
 * reports are gathered in one pair of lists and published in a second pair at the end of the
 * frame, so queries such as covers answer from the last finished frame.
 */
#include "platform/ui/immediate_gui.h"

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/font.h"

#include <fmt/format.h>

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace zx {

namespace {

/// Pixel height the font is baked at; items scale it to their own size.
constexpr float kBakedFont = 40.0f;

// Splits a 0xRRGGBB number into channels of 0..1: 0xffc83d gives 255/255, 200/255 and 61/255, or
// about 1.0, 0.78 and 0.24. Alpha is separate and not part of the number.
ImVec4 rgb(uint32_t hex, float alpha = 1.0f) {
    return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f,
            float(hex & 0xff) / 255.0f, alpha};
}

/// The game's kit: ink outlines, panels of violet, buttons of the action yellow with ink text.
void applyStyle(ImGuiStyle& s) {
    s.WindowRounding = 10;
    s.FrameRounding = 8;
    s.WindowBorderSize = 3;
    s.FrameBorderSize = 2;
    s.WindowPadding = {4, 4};
    s.ItemSpacing = {4, 4};
    s.Colors[ImGuiCol_WindowBg] = rgb(0x3b2a55, 0.88f);
    s.Colors[ImGuiCol_Border] = rgb(0x2a1535);
    s.Colors[ImGuiCol_Text] = rgb(0xfffaf0);
    s.Colors[ImGuiCol_Button] = rgb(0xffc83d);
    s.Colors[ImGuiCol_ButtonHovered] = rgb(0xffd86a);
    s.Colors[ImGuiCol_ButtonActive] = rgb(0xe0a820);
    s.Colors[ImGuiCol_FrameBg] = rgb(0x2a1535, 0.7f);
}

/// Non-zero when the pass changed the tint, so that the style stack is popped at its end.
thread_local int g_tints = 0;

}  // namespace

struct ImmediateGui::Impl {
    ImGuiContext* context = nullptr;
    Texture* font = nullptr;
    struct Entry {
        int id;
        Pass pass;
    };
    // Kept in order of adding, which is the order they run and so the order they draw.
    std::vector<Entry> passes;
    int nextId = 1;
    int overlay = 0;
    /// What the last pass drew, one entry per ImGui draw command.
    struct Command {
        const Texture* texture;
        Rect clip;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    // Filled by lateFrame and read by the overlay callback at render time, so it holds copies and
    // no pointers into ImGui's buffers, which the next frame reuses.
    std::vector<Command> drawn;
    // The first list grows while passes run; the second is what the queries read. A query made in
    // the middle of a pass therefore sees the whole previous frame and not half of this one.
    std::vector<std::pair<std::string, Rect>> items, lastItems;
    std::vector<Rect> windows, lastWindows;
};

ImmediateGui::ImmediateGui() : impl_(std::make_unique<Impl>()) {
    // ImGui keeps one current context per process, so the one found here is put back at the end of
    // the constructor.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    impl_->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui neither reads nor writes a settings or log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Taps in quick succession are separate presses; nothing here answers a double tap.
    io.MouseDoubleClickTime = 0;
    applyStyle(ImGui::GetStyle());
    const FontFile file = locateFont(FontLibrary::kFamilies[0]);
    if (file.path.empty() || !io.Fonts->AddFontFromFileTTF(file.path.c_str(), kBakedFont))
        io.Fonts->AddFontDefault();
    // The pixels belong to ImGui's font atlas, so they are copied into a vector that the texture
    // store can take over.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    std::vector<uint32_t> rgba(size_t(w) * size_t(h));
    std::memcpy(rgba.data(), pixels, rgba.size() * 4);
    impl_->font = &engine().system<TextureStore>().create("imgui/font", w, h, std::move(rgba));
    // ImGui hands this pointer back as the TextureId of its draw commands, where lateFrame casts
    // it to a Texture again.
    io.Fonts->SetTexID(impl_->font);
    // The callback captures this, so the overlay must be removed before the object dies; the
    // destructor does that first.
    impl_->overlay = engine().system<RenderSystem>().addOverlay(1000, [this](DrawList& out) {
        for (const auto& cmd : impl_->drawn) {
            out.pushClip(cmd.clip);
            out.add(cmd.texture, BlendMode::Alpha, cmd.vertices, cmd.indices);
            out.popClip();
        }
    });
    ImGui::SetCurrentContext(previous);
}

ImmediateGui::~ImmediateGui() {
    // At shutdown the render system may be gone already, and then there is no overlay left to
    // remove.
    if (auto* render = engine().findSystem<RenderSystem>()) render->removeOverlay(impl_->overlay);
    ImGui::DestroyContext(impl_->context);
}

int ImmediateGui::add(Pass pass) {
    impl_->passes.push_back({impl_->nextId, std::move(pass)});
    return impl_->nextId++;
}

void ImmediateGui::remove(int id) {
    // An unknown id removes nothing.
    std::erase_if(impl_->passes, [id](const Impl::Entry& e) { return e.id == id; });
}

// The input must be set before NewFrame, the passes must run between NewFrame and Render, and the
// draw data can be read only after Render.
void ImmediateGui::lateFrame() {
    impl_->drawn.clear();
    impl_->items.clear();
    impl_->windows.clear();
    // With no passes the published lists are emptied too; otherwise covers would go on blocking
    // the UI under windows that are no longer drawn.
    if (impl_->passes.empty()) {
        impl_->lastItems.clear();
        impl_->lastWindows.clear();
        return;
    }
    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = engine().system<Input>();
    io.DisplaySize = {float(input.screenWidth()), float(input.screenHeight())};
    // ImGui needs a time step above zero, and the unscaled time can be zero, so it is held to at
    // least 0.0001 s.
    io.DeltaTime = std::max(engine().time().unscaledDeltaTime(), 1e-4f);
    // This position is ImGui's mark for no mouse at all, so nothing is hovered unless a pointer
    // below qualifies.
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    io.MouseDown[0] = false;
    for (const Pointer& p : input.pointers()) {
        // The first pointer that is down, was just released or is a mouse stands for ImGui's
        // mouse. A finger lifted this frame still counts, with its position and the button up,
        // because ImGui reports a click on release over the pressed button; without it the
        // position would vanish and the tap would be lost.
        if (!p.pressed && !p.releasedThisFrame && !p.isMouse) continue;
        io.MousePos = {p.position.x, p.position.y};
        io.MouseDown[0] = p.pressed;
        break;
    }
    ImGui::NewFrame();
    // A pass may add or remove passes; those run from the next frame on.
    const auto passes = impl_->passes;
    for (const auto& entry : passes) {
        engine().guarded(nullptr, entry.pass);
        // Each setColor pushed two colours, so two are popped per tint. Doing it after every pass
        // keeps a tint from leaking into the next one and leaves ImGui's stack balanced before
        // Render.
        for (; g_tints > 0; --g_tints) ImGui::PopStyleColor(2);
    }
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    std::vector<Vertex> vertices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmds = data->CmdLists[n];
        // The buffer is reused for all lists; each command below takes its own copy of the whole
        // list's vertices.
        vertices.resize(size_t(cmds->VtxBuffer.Size));
        for (int i = 0; i < cmds->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = cmds->VtxBuffer[i];
            const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            vertices[size_t(i)] = {{v.pos.x, v.pos.y}, {c.x, c.y, c.z, c.w}, {v.uv.x, v.uv.y}};
        }
        for (const ImDrawCmd& cmd : cmds->CmdBuffer) {
            // Callback commands and empty ones carry no triangles to draw.
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            Impl::Command out{static_cast<const Texture*>(cmd.TextureId),
                              {{cmd.ClipRect.x, cmd.ClipRect.y}, {cmd.ClipRect.z, cmd.ClipRect.w}},
                              vertices,
                              {}};
            // Indices are relative to the command's vertex offset, while the copied vertices start
            // at the list's first. Index 5 of a command with VtxOffset 100 thus becomes 105.
            out.indices.resize(cmd.ElemCount);
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                out.indices[i] = uint32_t(cmds->IdxBuffer[int(cmd.IdxOffset + i)]) + cmd.VtxOffset;
            impl_->drawn.push_back(std::move(out));
        }
    }
    // Published only now, when every pass has run; the moved-from lists are cleared at the start
    // of the next frame.
    impl_->lastItems = std::move(impl_->items);
    impl_->lastWindows = std::move(impl_->windows);
}

std::optional<Rect> ImmediateGui::itemRect(std::string_view label) const {
    // When several buttons share a caption, the first one drawn is found.
    for (const auto& [name, rect] : impl_->lastItems)
        if (name == label) return rect;
    return std::nullopt;
}

std::vector<std::string> ImmediateGui::labels() const {
    std::vector<std::string> out;
    for (const auto& item : impl_->lastItems) out.push_back(item.first);
    return out;
}

bool ImmediateGui::covers(Vec2 screen) const {
    return std::any_of(impl_->lastWindows.begin(), impl_->lastWindows.end(),
                       [&](const Rect& r) { return r.contains(screen); });
}

void ImmediateGui::noteItem(std::string label, Rect rect) {
    impl_->items.emplace_back(std::move(label), rect);
}

void ImmediateGui::noteWindow(Rect rect) {
    impl_->windows.push_back(rect);
}

namespace gui {

namespace {

// NoSavedSettings goes with the null settings file: places are not remembered between runs.
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                                    ImGuiWindowFlags_NoSavedSettings;

// Must be called between Begin and End, since it asks ImGui for the current window's place and
// size.
void noteWindow() {
    const ImVec2 p = ImGui::GetWindowPos(), s = ImGui::GetWindowSize();
    engine().system<ImmediateGui>().noteWindow({{p.x, p.y}, {p.x + s.x, p.y + s.y}});
}

}  // namespace

// The window's ImGui identity is made from its corner, so two areas with the same corner in one
// frame are one window to ImGui, and the second adds to the first. The ## prefix keeps the name
// from being shown.
void beginArea(const Rect& screen, bool boxed) {
    ImGui::SetNextWindowPos({screen.min.x, screen.min.y});
    ImGui::SetNextWindowSize({screen.size().x, screen.size().y});
    if (!boxed) ImGui::SetNextWindowBgAlpha(0.0f);
    const std::string name = fmt::format("##area{}_{}", screen.min.x, screen.min.y);
    // A bare area is only a place on the screen: what is drawn in it starts at its corner and
    // may fill it, where a box keeps its content off its rim.
    if (!boxed) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(name.c_str(), nullptr,
                 kFixed | ImGuiWindowFlags_NoMove | (boxed ? 0 : ImGuiWindowFlags_NoBackground));
    // Begin has already taken the padding, so the style can be restored at once and endArea has
    // nothing to pop.
    if (!boxed) ImGui::PopStyleVar();
    noteWindow();
}

void endArea() {
    ImGui::End();
}

void beginWindow(int id, Rect& rect, bool draggable) {
    // The position is applied only the first time this id appears; after that ImGui owns it, and
    // changing rect.min from outside does not move the window. The size is applied every frame.
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({rect.size().x, rect.size().y});
    const std::string name = fmt::format("##window{}", id);
    ImGui::Begin(name.c_str(), nullptr, kFixed | (draggable ? 0 : ImGuiWindowFlags_NoMove));
    const ImVec2 p = ImGui::GetWindowPos();
    // Copies a drag back to the caller. The new rectangle is built in full before it is assigned,
    // so size() still reads the old corners.
    rect = {{p.x, p.y}, {p.x + rect.size().x, p.y + rect.size().y}};
    noteWindow();
}

void endWindow() {
    ImGui::End();
}

void sameLine() {
    ImGui::SameLine();
}

// The font scale belongs to the window and stays set, which is why each drawing call with text
// sets its own: size 20 on the 40 pixel font gives 0.5. The ink text colour is pushed over any
// tint, so setColor does not change button captions.
bool button(std::string_view label, Vec2 size, float fontSize) {
    ImGui::SetWindowFontScale(fontSize / kBakedFont);
    ImGui::PushStyleColor(ImGuiCol_Text, rgb(0x2a1535));
    // ImGui wants a terminated string, which a string_view does not promise.
    const std::string text(label);
    const bool clicked = ImGui::Button(text.c_str(), {size.x, size.y});
    ImGui::PopStyleColor();
    // These return the last item's rectangle, so they must follow the button directly.
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    engine().system<ImmediateGui>().noteItem(text, {{a.x, a.y}, {b.x, b.y}});
    return clicked;
}

void label(const Rect& local, std::string_view text, float fontSize) {
    ImGui::SetWindowFontScale(fontSize / kBakedFont);
    const std::string s(text);
    const ImVec2 size = ImGui::CalcTextSize(s.c_str());
    // Centred in its place; a text wider or taller than the place runs on past its far side
    // rather than out of the window's near edge, where it would be cut off.
    const ImVec2 inset = ImGui::GetStyle().WindowPadding;
    // Coordinates are local to the window. A 60 wide text in a place starting at 10 and 100 wide
    // begins at 10 + 20 = 30; a 140 wide one would begin at -10 and is held at the padding
    // instead.
    ImGui::SetCursorPos({std::max(local.min.x + (local.size().x - size.x) * 0.5f, inset.x),
                         std::max(local.min.y + (local.size().y - size.y) * 0.5f, inset.y)});
    ImGui::TextUnformatted(s.c_str());
}

void textArea(std::string_view text, Vec2 size, float fontSize) {
    ImGui::SetWindowFontScale(fontSize / kBakedFont);
    // A field of its own, dark under the light text, as an input field is drawn.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetStyleColorVec4(ImGuiCol_FrameBg));
    // EndChild must follow whatever BeginChild returns. Text larger than the field scrolls inside
    // it.
    ImGui::BeginChild("##text", {size.x, size.y}, true);
    const std::string s(text);
    ImGui::TextUnformatted(s.c_str());
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

// Nothing is popped here: the colours hold until the pass ends, and a later call covers an earlier
// one.
void setColor(Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{color.r, color.g, color.b, color.a});
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4{color.r, color.g, color.b, color.a});
    ++g_tints;
}

}  // namespace gui
}  // namespace zx

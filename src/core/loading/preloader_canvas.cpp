/*
 * Chooses the picture and caption of the loading screen and counts its percentage. When first
 * enabled, the screen reads chekPreloader from the shop progress: true picks a level picture,
 * false prepares a non-level load. The MakeNot methods and PreloaderForMostroPedia switch a screen
 * to a non-level caption, and indexImage carries their general picture over to later screens. The
 * static lev array is shared by all instances and steers whether a level gets its own picture or
 * one from the earlier entries.
 */
#include "core/loading/preloader_canvas.h"

#include "core/save/progress.h"
#include "core/ui/shown.h"
#include "core/util/utilities.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

ZX_COMPONENT_NAMED(game::PreloaderCanvas, "PreloaderCanvas", PreloaderCanvas);

namespace game {

namespace {

int randomIndex(size_t count) {
    // The count must be above 0; the callers check for an empty list before asking.
    return zx::engine().cosmeticRandom().range(0, int(count));
}

}  // namespace

void PreloaderCanvas::fields(zx::Fields& f) {
    f("premium", premium)("car", car)("levelText", levelText)("Level", Level)("Map", Map)(
        "Monstro", Monstro)("Mission", Mission)("arena", arena)("Percent", Percent)(
        "target", target)("lPoint", lPoint)("rPoint", rPoint)("textPercent", textPercent)(
        "loadTextObject", loadTextObject)("Levels", Levels)("IndexForLoading", IndexForLoading)(
        "percentCurrent", percentCurrent);
}

void PreloaderCanvas::handlers(zx::Handlers& h) {
    h("MakeNotLevelPreload", [this] { MakeNotLevelPreload(); });
    h("MakeNotMapPreload", [this] { MakeNotMapPreload(); });
    h("PreloaderForMostroPedia", [this] { PreloaderForMostroPedia(); });
    h("Hide", [this] { Hide(); });
    h("Init", [this] { Init(); });
}

void PreloaderCanvas::MarkLevelPictures() {
    lev.fill(true);
    int open = 0;
    const save::Levels& levels = Progress::levels();
    // Slot 0 of the pack list and of each level list is skipped, and null entries count as not
    // open.
    for (size_t p = 1; p < levels._pack.size(); ++p) {
        if (!levels._pack[p]) continue;
        const auto& pack = levels._pack[p]->_level;
        for (size_t l = 1; l < pack.size(); ++l) open += pack[l] && pack[l]->isOpen;
    }
    // With 5 levels open, slots 0 to 4 become false and 5 to 36 stay true. The min keeps the loop
    // inside the array.
    for (int i = 0; i < std::min(open, kLevelSlots); ++i) lev[size_t(i)] = false;
}

void PreloaderCanvas::onEnable() {
    // The choice is made once per component, so hiding and enabling the screen again keeps its
    // picture.
    if (activated_) return;
    activated_ = true;
    save::Shop& shop = Progress::shop();
    if (!shop.chekPreloader) {
        shop.chekPreloader = true;
        nonLevelLoad();
    } else {
        chooseLevelPicture();
        // chooseLevelPicture clears this flag, so it has to be set after the call; the other way
        // round it would end up false.
        shop.chekPreloader = true;
    }
    start(captionNextFrame());
}

void PreloaderCanvas::nonLevelLoad() {
    save::Shop& shop = Progress::shop();
    if (shop.GoToShop) {
        if (shop.indexImage >= 0 && shop.indexImage < int(premium.size()))
            showPicture(premium[size_t(shop.indexImage)].get());
        // The request is used up even when indexImage was out of range and no picture was shown.
        shop.GoToShop = false;
    }
    for (auto& t : levelText) setShown(t, false);
    setShown(Map, false);
    setShown(Monstro, false);
    setShown(Level, false);
    dotsForPercent();
    setShown(Mission, false);
}

std::vector<zx::Object*> PreloaderCanvas::picturesOf(int level) const {
    std::vector<zx::Object*> out;
    for (const cars& c : car)
        if (c.Level == level && c.picture) out.push_back(c.picture.get());
    return out;
}

void PreloaderCanvas::chooseLevelPicture() {
    for (auto& p : premium) setShown(p, false);
    const save::Levels& levels = Progress::levels();
    // Arena fights count past the last level; their picture is one of the levels'.
    Levels = std::clamp(Utilities::LevelNumberGlobal(levels.active_level, levels.active_pack), 0,
                        kLevelSlots - 1);
    IndexForLoading = Levels;
    // A level without a picture borrows from the nearest lower one: if 12 and 11 have none and 10
    // has two, one of those two is drawn and Levels becomes 10. If nothing is found down to 0, no
    // picture is switched on.
    if (lev[size_t(Levels)]) {
        int level = Levels;
        std::vector<zx::Object*> candidates = picturesOf(level);
        while (candidates.empty() && level > 0) candidates = picturesOf(--level);
        Levels = IndexForLoading = level;
        if (!candidates.empty()) showPicture(candidates[size_t(randomIndex(candidates.size()))]);
        lev[size_t(level)] = false;
    } else {
        // This goes by position in car, not by the Level field: level 3 draws from entries 0 to 2,
        // and level 0 from none. The list therefore has to be in level order for the draw to stay
        // among earlier levels.
        const size_t count = std::min(car.size(), size_t(Levels));
        std::vector<zx::Object*> candidates;
        for (size_t i = 0; i < count; ++i)
            if (car[i].picture) candidates.push_back(car[i].picture.get());
        if (!candidates.empty()) showPicture(candidates[size_t(randomIndex(candidates.size()))]);
    }
    Progress::shop().chekPreloader = false;
}

void PreloaderCanvas::showPicture(zx::Object* picture) {
    if (!picture) return;
    // The whole tree is switched on, because a child that is itself inactive would stay hidden
    // under an active parent.
    picture->forEachInTree([](zx::Object& o) { o.setActive(true); });
}

zx::Routine PreloaderCanvas::captionNextFrame() {
    // The caption is chosen a frame later, so mission and arena flags set in the same frame as the
    // enabling still count.
    co_await zx::nextFrame();
    writeCaption();
}

void PreloaderCanvas::writeCaption() {
    save::Shop& shop = Progress::shop();
    zx::Text* label = !levelText.empty() ? levelText[0].get() : nullptr;
    zx::Text* number = levelText.size() > 1 ? levelText[1].get() : nullptr;
    // A mission takes precedence over an arena fight. Its flag is cleared here and so serves one
    // caption, while the arena flag is only read.
    if (shop.MissionPlayedNowPreloader) {
        if (label) label->object().setActive(false);
        setShown(Mission, true);
        shop.MissionPlayedNowPreloader = false;
    } else if (shop.arena) {
        if (label) label->object().setActive(false);
        setShown(Mission, false);
        setShown(arena, true);
        if (number) number->text = std::to_string(shop.ArenaNumber);
    } else {
        if (label && !originText) originText = label->text;
        // The level being loaded, also when its picture is a lower level's.
        const save::Levels& levels = Progress::levels();
        if (number)
            number->text = std::to_string(
                Utilities::LevelNumberGlobal(levels.active_level, levels.active_pack));
    }
}

void PreloaderCanvas::dotsForPercent() {
    if (!Percent) return;
    std::string& text = Percent->text;
    if (const size_t at = text.find("99%"); at != std::string::npos) text.replace(at, 3, "...");
}

void PreloaderCanvas::showNotLevel(const zx::Ref<zx::Text>& caption) {
    Progress::shop().chekPreloader = false;
    dotsForPercent();
    for (auto& t : levelText) setShown(t, false);
    // The captions are compared by the object they point to, so the one passed in is shown and the
    // others are hidden.
    setShown(Level, caption.get() == Level.get());
    setShown(Map, caption.get() == Map.get());
    setShown(Monstro, caption.get() == Monstro.get());
}

void PreloaderCanvas::MakeNotMapPreload() {
    showNotLevel(Map);
    showRandomPicture();
}

void PreloaderCanvas::PreloaderForMostroPedia() {
    showNotLevel(Monstro);
    showRandomPicture();
}

void PreloaderCanvas::showRandomPicture() {
    for (auto& p : premium) setShown(p, false);
    if (!premium.empty()) {
        const int index = randomIndex(premium.size());
        showPicture(premium[size_t(index)].get());
        Progress::shop().indexImage = index;
    }
    Progress::shop().chekPreloader = true;
}

void PreloaderCanvas::MakeNotLevelPreload() {
    showNotLevel(Level);
    // This reuses the index that showRandomPicture stored, so the picture stays the same from one
    // loading screen to the next. An index outside the list hides every general picture.
    const int index = Progress::shop().indexImage;
    for (size_t i = 0; i < premium.size(); ++i) setShown(premium[i], int(i) == index);
    if (index >= 0 && index < int(premium.size())) showPicture(premium[size_t(index)].get());
    Progress::shop().chekPreloader = true;
}

void PreloaderCanvas::setPercentText(float fraction) {
    // The fraction is rounded to a whole percentage: 0.5 gives "50%" and 0.996 gives "100%".
    if (Percent) Percent->text = fmt::format("{:.0f}%", double(fraction) * 100.0);
}

zx::Routine PreloaderCanvas::MoveToBy(float percentTo, float timeBy, bool anim) {
    // A duration of 0 or less also jumps straight to the end, which keeps the division by timeBy
    // below valid.
    if (!anim || timeBy <= 0) {
        setPercentText(percentTo);
        percentCurrent = percentTo;
        co_return;
    }
    float t = 0;
    while (t < 1) {
        t += zx::engine().time().deltaTime() / timeBy;
        // percentCurrent stays at the starting value until the loop ends, as the base of the
        // interpolation. From 0.2 to 0.8 over 2 s, the text reads "50%" after 1 s; the clamp makes
        // the last step land exactly on percentTo.
        setPercentText(percentCurrent + std::clamp(t, 0.0f, 1.0f) * (percentTo - percentCurrent));
        if (t < 1) co_await zx::nextFrame();
    }
    percentCurrent = percentTo;
}

void PreloaderCanvas::MoveTo(float percent) {
    if (!target || !lPoint || !rPoint) return;
    const zx::Vec2 from = lPoint->canvasPosition(), to = rPoint->canvasPosition();
    // A fraction of 0 puts the marker on lPoint, 1 on rPoint and 0.25 a quarter of the way; values
    // outside that range stop at the ends.
    target->setCanvasPosition(from + std::clamp(percent, 0.0f, 1.0f) * (to - from));
}

void PreloaderCanvas::Hide() {
    object().setActive(false);
}

void PreloaderCanvas::Show(bool saveCurrentImage) {
    savecurentimage = saveCurrentImage;
    // This must be set before the object is activated: onEnable then returns at once, and the
    // picture and caption are chosen only by the calls below.
    activated_ = true;
    object().setActive(true);
    chooseLevelPicture();
    start(captionNextFrame());
}

void PreloaderCanvas::Init() {
    setShown(loadTextObject, true);
}

}  // namespace game

/*
 * Builds the list of enemies, swaps the model on show and pays out kill rewards. onEnable copies
 * the reward table, builds one entry per model and opens the saved one; a press goes to showEnemy,
 * which starts modelRoutine, and that coroutine moves the models and fills the card through
 * SetInfo. play, lastActive and nextIndex tie these together: one swap runs at a time, and the
 * latest choice made meanwhile is served when it ends. The take buttons and the video meet in
 * payReward, which checks the kill counter, sets it to -1 as paid and refreshes the card.
 */
#include "menus/monstropedia/monstropedia_view.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "garage/lab/lab_view.h"
#include "menus/monstropedia/monstro_rew_info.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The row number is the entry index used for EnemyList, Revards, KilledMaxs and the saved kill
// counters too, so moving a row would pair an enemy with another one's progress. Name, Damage,
// Attack and Speed are translation keys, while HP is shown as written. The last number is the
// level that opens the entry: Matt opens once monstro_max_level_played reaches 3.
const std::array<MonstropediaView::EnemyInfo, MonstropediaView::kEntries> kTable{{
    {"Smarty", "100", "SMALL", "TEETH", "FAST", 1},
    {"Matt", "200", "SMALL", "TEETH", "MEDIUM", 3},
    {"Ketchup", "100", "SMALL", "BULLETS", "MEDIUM", 5},
    {"Airship", "5000", "LARGE", "BOMBS", "SLOW", 5},
    {"Om-Nom-nom", "120", "LARGE", "TEETH", "MEDIUM", 5},
    {"Archiver", "250", "MEDIUM", "PLIERS", "MEDIUM", 6},
    {"Bomber", "1", "MEDIUM", "KAMIKAZE", "MEDIUM", 7},
    {"Stinger", "300", "SMALL", "STING", "MEDIUM", 7},
    {"Copter", "30", "MEDIUM", "ROCKETS", "FAST", 8},
    {"Driller", "1000", "LARGE", "DRILL", "MEDIUM", 9},
    {"Gator", "400", "SMALL", "TEETH", "MEDIUM", 10},
    {"Mustard", "200", "SMALL", "BULLETS", "MEDIUM", 11},
    {"Bigfoot", "120", "MEDIUM", "TEETH", "MEDIUM", 13},
    {"Chewer", "350", "MEDIUM", "JAWS", "MEDIUM", 14},
    {"Compactor", "500", "MEDIUM", "ROLLER", "MEDIUM", 17},
    {"Sawcar", "1500", "LARGE", "SAW", "MEDIUM", 17},
    {"Spike", "45", "SMALL", "SPIKES", "FAST", 19},
    {"Wasabi", "300", "SMALL", "BULLETS", "MEDIUM", 20},
    {"Harvester", "400", "MEDIUM", "SCREW", "MEDIUM", 22},
    {"Wick", "35", "LARGE", "KAMIKAZE", "MEDIUM", 23},
    {"Excavator", "2000", "LARGE", "BALL", "MEDIUM", 27},
    {"School Bus", "90", "MEDIUM", "TEETH", "MEDIUM", 28},
    {"Chili", "400", "SMALL", "BULLETS", "MEDIUM", 30},
    {"Tank", "200", "LARGE", "BARREL", "MEDIUM", 32},
    {"Mammoth", "3000", "LARGE", "TUSKS", "MEDIUM", 36},
}};

/// Clips a model's players never pick for the show.
constexpr std::array<std::string_view, 3> kNotShown{"sleep_1", "miniBOS_06_jaw_open",
                                                    "miniBOS_06_jaw_close"};

// A key absent from the current language gives an empty string, so the label goes blank instead of
// showing the key.
std::string translated(const std::string& key) {
    const auto& db = LocalizationManager::instance().currentlyLanguageDatabase();
    auto it = db.find(key);
    return it == db.end() ? std::string() : it->second;
}

void setText(const zx::Ref<zx::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void setActive(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Gives null outside the list, so callers can pass lastActive while it is still -1 and just test
// the result.
zx::Object* at(const std::vector<zx::Ref<zx::Object>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].get() : nullptr;
}

}  // namespace

void MonstropediaView::fields(zx::Fields& f) {
    f("Name", Name)("HP", HP)("Damage", Damage)("Attack", Attack)("Speed", Speed)(
        "KilledNum", KilledNum)("KilledMax", KilledMax)("Rubins", Rubins)("PanelInst", PanelInst)(
        "EnemyList", EnemyList)("Teleport", Teleport)("Scrol", Scrol)("buttonBack", buttonBack)(
        "animButtonBack", animButtonBack)("Take", Take)("TakeX2", TakeX2)("Bar", Bar)(
        "ProgressCars", ProgressCars)("Check", Check)("Revard", Revard)("Revards", Revards)(
        "KilledMaxs", KilledMaxs)("lastActive", lastActive)("nextIndex", nextIndex)(
        "startPos", startPos)("play", play)("dt", dt);
}

std::optional<MonstropediaView::EnemyInfo> MonstropediaView::GetEnemyInfo(int index) {
    if (index < 0 || index >= kEntries) return std::nullopt;
    return kTable[size_t(index)];
}

void MonstropediaView::awake() {
    // The models stand for show: no physics moves them.
    for (const auto& model : EnemyList)
        if (model)
            if (auto* ai = model->get<Car2DAIController>()) ai->setKinematic(true);
}

// An index past the list needs 0 kills, which earned() refuses, so an entry without a row in the
// reward table cannot be paid.
int MonstropediaView::killsNeeded(int index) const {
    return index >= 0 && index < int(KilledMaxs.size()) ? KilledMaxs[size_t(index)] : 0;
}

int MonstropediaView::rewardOf(int index) const {
    return index >= 0 && index < int(Revards.size()) ? Revards[size_t(index)] : 0;
}

void MonstropediaView::onEnable() {
    Game::OnStateChange(Game::gameState::Monstropedia);
    lastActive = nextIndex = -1;
    startPos = {0, 0};
    // If play stayed true, showEnemy below would only queue the saved entry, with no swap running
    // to pick it up.
    play = false;
    leaving_ = false;
    paying_.clear();
    if (buttonBack) buttonBack->clicked.add([this] { OnButtonBackClick(); }, this);
    if (Take) Take->clicked.add([this] { OnTakeClick(); }, this);
    if (TakeX2) TakeX2->clicked.add([this] { OnTakeClickX2(); }, this);
    MonstroRewInfo& info = MonstroRewInfo::instance();
    // These copies must be in place before showEnemy runs, as SetInfo, earned and payReward read
    // them and not the shared table.
    Revards = info.Revards;
    KilledMaxs = info.KilledMaxs;
    buildList();
    start(scrollToStart());
    save::Levels& levels = Progress::levels();
    // At 0 the whole table is still closed, since the lowest opening level is 1; no entry is
    // chosen then and lastActive stays -1.
    if (levels.monstro_max_level_played != 0) {
        // A saved entry outside the table (an older or a damaged save) opens the first.
        int last = levels.monstro_last_enemy_openned;
        if (last < 0 || last >= kEntries) last = 0;
        showEnemy(last);
        levels.monstro_last_level_openned = levels.active_level;
    }
    Game::setCurrentState(Game::gameState::Monstropedia);
}

void MonstropediaView::buildList() {
    // Starts at 1 because entry 0 is PanelInst itself, the template for the copies; destroying it
    // would leave nothing to build the next list from.
    for (size_t i = 1; i < PanelsList.size(); ++i)
        if (PanelsList[i].obj) PanelsList[i].obj->destroy();
    PanelsList.clear();
    if (!PanelInst) return;
    const int played = Progress::levels().monstro_max_level_played;
    for (int i = 0; i < int(EnemyList.size()); ++i) {
        zx::Object* entry = PanelInst.get();
        if (i > 0) {
            entry = &zx::engine().instantiate(*PanelInst, PanelInst->parent());
            entry->setLocalScale(PanelInst->localScale());
            entry->setName(PanelInst->name() + "_" + std::to_string(i));
        }
        PanelField field;
        field.obj = zx::Ref<zx::Object>(entry);
        // An entry without this component is still added, with empty references, so that positions
        // in PanelsList keep matching those in EnemyList.
        if (auto* content = entry->get<MonstropediaSellContent>()) {
            field.but = content->But;
            field.select = content->Select;
            field.close = content->Close;
            field.marker = content->Marker;
            field.markerComplete = content->MarkerComplete;
            field.anim = content->Anim;
            field.Icos = content->Icos;
            field.IcosClose = content->IcosClose;
        }
        setActive(field.select, false);
        // By the time copies are made, entry 0 may already show its own icon, and a copy inherits
        // that. All icons go off first, then the one at this entry's index comes on.
        for (const auto& icon : field.Icos) setActive(icon, false);
        for (const auto& icon : field.IcosClose) setActive(icon, false);
        // With more models than table rows, the extra entries use the last row: i = 25 reads row
        // 24 and opens at level 36, instead of reading past the end.
        const bool open = played >= kTable[size_t(std::min(i, kEntries - 1))].LevelToOpen;
        // Copies are made of the first entry as it has been set up already.
        setActive(field.close, !open);
        // Only an open entry gets a listener, so pressing a closed one chooses nothing.
        if (open) {
            if (zx::Object* icon = at(field.Icos, i)) icon->setActive(true);
            if (field.but) field.but->clicked.add([this, i] { showEnemy(i); }, this);
        } else if (zx::Object* icon = at(field.IcosClose, i)) {
            icon->setActive(true);
        }
        PanelsList.push_back(std::move(field));
    }
}

zx::Routine MonstropediaView::scrollToStart() {
    co_await zx::nextFrame();
    co_await zx::nextFrame();
    if (Scrol) Scrol->setValue(1);
}

// Chooses an entry, for a press, for the opening of the screen and for modelRoutine's queue.
// During a swap the index is just stored and a later one replaces it: pressing 5 and then 7 while
// a model moves leads to 7, and 5 is skipped.
void MonstropediaView::showEnemy(int index) {
    if (index == lastActive) return;
    Audio::Play("gui_button_02_sn");
    // Stored before the test of play, so a choice that is only queued already counts as the entry
    // to reopen.
    Progress::levels().monstro_last_enemy_openned = index;
    if (play) {
        nextIndex = index;
        return;
    }
    // lastActive still names the previous entry here. modelRoutine overwrites it, so the old
    // highlight must be removed before that routine starts.
    if (lastActive >= 0 && lastActive < int(PanelsList.size()))
        setActive(PanelsList[size_t(lastActive)].select, false);
    if (index >= 0 && index < int(PanelsList.size()))
        setActive(PanelsList[size_t(index)].select, true);
    start(modelRoutine(index));
}

// Runs a whole swap over many frames: the old model rises and is switched off, the card changes,
// the new model comes down, then a roar plays and a queued choice is served. play is true
// throughout, which keeps a second swap from moving the same models.
zx::Routine MonstropediaView::modelRoutine(int index) {
    play = true;
    // The models' own height is counted here: a body's drawn position trails its physics.
    if (zx::Object* old = at(EnemyList, lastActive)) {
        const zx::Vec2 from = old->position();
        float risen = 0;
        const double begun = zx::engine().time().time();
        while (zx::engine().time().time() - begun < kPhase) {
            // The move counts frames, not time: 5 units at 0.1 a frame take about 50 frames, or
            // some 0.8 s at 60 frames a second. kPhase bounds the loop when frames are slow.
            risen += kStep;
            old->setPosition(from + zx::Vec2(0, risen));
            if (risen >= kRise) {
                // The model goes back to its resting place before it is switched off, because the
                // next showing reads startPos from wherever it stands.
                old->setPosition(from);
                old->setActive(false);
                break;
            }
            co_await zx::nextFrame();
        }
    }
    // From here the take buttons act for the new entry: they read lastActive, and SetInfo sets
    // their visibility for the same index with no wait in between.
    lastActive = index;
    SetInfo(index);
    if (Teleport) {
        Teleport->play("teleport_to_lab");
        Teleport->setSpeed("teleport_to_lab", 1.5f);
    }
    if (zx::Object* model = at(EnemyList, index)) {
        model->setActive(true);
        // A model on show stands still and has no health to report; its bodies are reached
        // only now that it is on.
        if (auto* ai = model->get<Car2DAIController>()) {
            ai->setKinematic(true);
            if (zx::Object* bar = ai->HealthLabel()) bar->setActive(false);
        }
        // The resting place is read before the model is lifted by kRise; the descent below is
        // measured from it and ends on it.
        startPos = model->position();
        model->setPosition(startPos + zx::Vec2(0, kRise));
        for (zx::Animation* player : model->getAllInChildren<zx::Animation>(true)) {
            std::vector<std::string> shown;
            // Every clip is rewound, even those in kNotShown, but only the others are candidates
            // for the random pick. A player with no candidate starts nothing.
            for (const std::string& clip : player->clips) {
                player->setTime(clip, 0);
                if (std::ranges::find(kNotShown, clip) == kNotShown.end()) shown.push_back(clip);
            }
            if (!shown.empty())
                player->play(shown[size_t(zx::engine().random().range(0, int(shown.size())))]);
        }
        float above = kRise;
        const double begun = zx::engine().time().time();
        while (zx::engine().time().time() - begun < kPhase) {
            above -= kStep;
            // Repeated subtraction of 0.1 can end slightly below 0; the clamp makes the last step
            // land exactly on startPos.
            model->setPosition(startPos + zx::Vec2(0, std::max(above, 0.0f)));
            if (above <= 0) break;
            co_await zx::nextFrame();
        }
    }
    roar();
    // play has to be false before the queued call, or showEnemy would store the index again with
    // no swap left to serve it.
    play = false;
    if (nextIndex != -1) {
        const int queued = nextIndex;
        nextIndex = -1;
        showEnemy(queued);
    }
}

// Maps the random number to one of eight sounds in steps of ten: 0 to 10 give 1, 11 to 20 give 2,
// and 71 upwards gives 8. The first step is one number wider than the next ones.
void MonstropediaView::roar() {
    const int r = zx::engine().random().range(0, 80);
    const int n = r <= 10 ? 1 : std::min(8, (r - 1) / 10 + 1);
    Audio::Play("actor_roar_0" + std::to_string(n) + "_sn");
}

// A counter of -1 means the reward was already paid. With 10 kills needed, 9 is not enough, 10 and
// 12 are, and -1 is refused. The test of k keeps an entry with no requirement from paying at once.
bool MonstropediaView::earned(int index) const {
    const int c = Progress::shop().GetMonstroCarInfo(index);
    const int k = killsNeeded(index);
    return c >= 0 && k > 0 && c >= k;
}

// Fills the card and picks one of three states from the kill counter c: paid (-1) shows the check
// mark, enough kills show the reward with both take buttons, and fewer show the reward alone. An
// index outside the table leaves the card as it was.
void MonstropediaView::SetInfo(int index) {
    const std::optional<EnemyInfo> row = GetEnemyInfo(index);
    if (!row) return;
    const int c = Progress::shop().GetMonstroCarInfo(index);
    const int k = killsNeeded(index);
    const int g = rewardOf(index);
    // Extra kills and the paid mark both read as the full count: with k = 10, a counter of 12 or
    // -1 shows 10, followed by "/10".
    setText(KilledNum, std::to_string(c >= 0 && c <= k ? c : k));
    setText(KilledMax, "/" + std::to_string(k));
    setText(Rubins, "+" + std::to_string(g));
    // The share of kills becomes the bar's horizontal scale: 3 of 10 gives 0.3, and 12 of 10 is
    // capped at 1. Testing k first avoids a division by zero.
    const float share = c == -1 ? 1.0f : k > 0 ? std::min(1.0f, float(c) / float(k)) : 1.0f;
    if (Bar) Bar->setLocalScale({share, 1});
    for (int i = 0; i < int(ProgressCars.size()); ++i)
        setActive(ProgressCars[size_t(i)], i == index);
    setActive(Check, false);
    setActive(Revard, false);
    if (Take) Take->object().setActive(false);
    if (TakeX2) TakeX2->object().setActive(false);
    for (int i = 0; i < int(PanelsList.size()); ++i) {
        PanelField& p = PanelsList[size_t(i)];
        if (Progress::shop().GetMonstroCarInfo(i) == -1)
            setActive(p.markerComplete, true);
        else
            setActive(p.marker, false);
    }
    // The list has one entry per model, not per table row, so a valid row may have no entry; the
    // card is then filled without touching a marker.
    PanelField* entry = index < int(PanelsList.size()) ? &PanelsList[size_t(index)] : nullptr;
    if (c == -1) {
        setActive(Check, true);
        if (entry) setActive(entry->markerComplete, true);
    } else if (c >= k) {
        if (entry) setActive(entry->markerComplete, false);
        if (Take) Take->object().setActive(true);
        if (TakeX2) TakeX2->object().setActive(true);
        setActive(Revard, true);
    } else {
        setActive(Revard, true);
    }
    setText(Name, translated(row->Name));
    setText(HP, row->HP);
    setText(Damage, translated(row->Damage));
    setText(Attack, translated(row->Attack));
    setText(Speed, translated(row->Speed));
}

void MonstropediaView::OnTakeClick() {
    Audio::Play("gui_shop_purchase_01_sn");
    Audio::Play("gui_button_02_sn");
    // lastActive is read now, so the payment a frame later still goes to the entry that was
    // tapped.
    start(payReward(lastActive, 1));
}

void MonstropediaView::OnTakeClickX2() {
    Audio::Play("gui_button_02_sn");
    // Unscaled time keeps the gap in real seconds. With kVideoGap at 0.2, a tap at 10.0 asks for a
    // video, one at 10.1 is dropped and one at 10.3 passes. A negative dt means nothing has been
    // asked for yet.
    const double now = zx::engine().time().unscaledTime();
    if (dt >= 0 && now - dt < kVideoGap) return;
    dt = now;
    // The reward belongs to the entry shown when the video was asked for.
    const int index = lastActive;
    // The video may end after the player has left the screen.
    zx::Ref<MonstropediaView> self = refAs<MonstropediaView>();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GetCoinsAndFuel",
        [self, index](bool watched) {
            if (!watched || !self) return;
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched,
                                       "monstropedia_x2");
            Audio::ResumeBackgroundMusic();
            Audio::Resume();
            self->start(self->payReward(index, 2));
        },
        [] {});
}

// Pays double for the entry on show when this is called, whereas the callback above keeps the
// index from the time of the request.
void MonstropediaView::VideoAdsIsWatched() {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
    start(payReward(lastActive, 2));
}

zx::Routine MonstropediaView::payReward(int index, int factor) {
    // One payment per entry, however many taps or videos arrive before it is recorded.
    if (!earned(index) || std::ranges::find(paying_, index) != paying_.end()) co_return;
    paying_.push_back(index);
    co_await zx::nextFrame();
    std::erase(paying_, index);
    // Checked again because the counter may have changed during the frame of waiting.
    if (!earned(index)) co_return;
    const int g = rewardOf(index) * factor;
    // Once the counter is -1, earned() refuses this entry, so later calls pay nothing. A reward of
    // 20 adds 20 rubies, or 40 with factor 2.
    Progress::shop().SetMonstroCarInfo(index, -1);
    Progress::shop().currency += g;
    sdk::Gevo::OnWalletUpdate(g, "monstropedia", 0);
    AnalyticsManager::LogEvent(EventCategory::monstropedia, EventAction::reward_received,
                               kTable[size_t(index)].Name);
    // The card is redrawn for the entry now on show, which may differ from the one paid if the
    // player chose another during the video.
    SetInfo(lastActive);
}

void MonstropediaView::OnButtonBackClick() {
    if (leaving_) return;
    // The back button and Escape both arrive here; the flag lets the first one start leave() and
    // holds until the next onEnable.
    leaving_ = true;
    Audio::Play("gui_button_02_sn");
    RaceLogic::DontBlockMusic = true;
    start(leave());
}

// Lets the push animation finish before the level map is loaded. The reference is tested again
// each frame, as the animation may disappear during the wait.
zx::Routine MonstropediaView::leave() {
    if (animButtonBack) {
        animButtonBack->play("button_push");
        while (animButtonBack && animButtonBack->isPlaying()) co_await zx::nextFrame();
    }
    LabView::OnClickAct();
    Game::LoadLevel("Levels", false);
}

void MonstropediaView::update() {
    if (!zx::engine().system<zx::Input>().keyPressed("Escape")) return;
    OnButtonBackClick();
    Game::setCurrentState(Game::gameState::Levels);
}

ZX_COMPONENT(MonstropediaView);
ZX_COMPONENT(MonstropediaSellContent);

}  // namespace game

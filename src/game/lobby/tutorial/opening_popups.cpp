#include "game/lobby/tutorial/opening_popups.h"

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/records/daily_mission_table.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr int kSundayNumber = 7;  // The texts and the animations count the days from Monday.

// Closed first, since the lobby step opens the lesson's word of its own, which the lesson lives on.
void CloseForLobbyStep(FrizoOutGamePopUpUIBase& popup) {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(&popup, true);
}

}  // namespace

COMPONENT(FrizoOutGameTutorialOpening) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(ani);
    HANDLERS(EndOpen);
}

REGISTER_COMPONENT(FrizoOutGameTutorialCrownRush);
REGISTER_COMPONENT(FrizoOutGameTutorialZubkinsParty);
REGISTER_COMPONENT(FrizoOutGameTutorialEvilSpiderOpen);

COMPONENT(FrizoOutGameTutorialDailyMission) {
    schema.Inherit<FrizoOutGameTutorialOpening>();
    FIELDS(uiTitle, uiDesc);
}

COMPONENT(ZubkinsTutoAniController) {
    HANDLERS(EndAni);
}

void FrizoOutGameTutorialOpening::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    state = TutoState_Open;
    if (!OpenState().empty()) {
        ani->Play(OpenState());
    }
}

void FrizoOutGameTutorialOpening::EndOpen() {
    if (state == TutoState_Open) {
        state = TutoState_WaitForTouch;
    }
}

bool FrizoOutGameTutorialOpening::IsTapped() const {
    return Input::PointerDown();
}

// The loop counts as well as the event, so that the popup never waits on an event that did not come.
void FrizoOutGameTutorialOpening::Update() {
    FrizoOutGamePopUpUIBase::Update();
    if (state > TutoState_WaitForTouch) {
        return;
    }
    const bool waiting = state == TutoState_WaitForTouch || ani->IsInState(LoopState());
    if (waiting && IsTapped()) {
        OnTap();
    }
}

void FrizoOutGameTutorialCrownRush::OnTap() {
    CloseForLobbyStep(*this);
    FrizoOutGameTutorialManager::I()->InitCrownRushLobby();
}

void FrizoOutGameTutorialZubkinsParty::OnTap() {
    CloseForLobbyStep(*this);
    FrizoOutGameTutorialManager::I()->InitZubkinsPartyLobby();
}

void FrizoOutGameTutorialEvilSpiderOpen::OnTap() {
    CloseForLobbyStep(*this);
    FrizoOutGameTutorialManager::I()->InitEvilSpiderLobby();
}

void FrizoOutGameTutorialDailyMission::OnOpened(UIOption option) {
    strDay.clear();
    FrizoOutGameTutorialOpening::OnOpened(std::move(option));
}

void FrizoOutGameTutorialDailyMission::OnTap() {
    ShowDay();
}

void FrizoOutGameTutorialDailyMission::ShowDay() {
    state = TutoState_DayOpen;
    const FrizoDailyMissionData mission = Table<FrizoDailyMissionTable>().GetTodaysMission();
    const int day = mission.dayOfWeek == kSunday ? kSundayNumber : mission.dayOfWeek;
    if (mission.dayOfWeek >= kSunday && mission.dayOfWeek <= kSaturday) {
        uiTitle->SetText(Localized(Contents, Format("DailyMission_Title{0}", day)));
        uiDesc->SetText(Localized(Contents, Format("DailyMission_Desc{0}", day), mission.missionTargetFigure));
    }
    strDay = Format("DailyMission_Opening_day{0}", day);
    ani->Play(strDay);
}

// A day that has no animation counts as shown, so that the popup cannot stall on it.
bool FrizoOutGameTutorialDailyMission::IsDayShown() const {
    return !ani->IsInState(strDay) || ani->NormalisedTime() >= kDayShown;
}

void FrizoOutGameTutorialDailyMission::Update() {
    FrizoOutGameTutorialOpening::Update();
    if (state == TutoState_DayOpen && IsDayShown() && IsTapped()) {
        FrizoOutGameTutorialManager::I()->InitDailyMissionLobby();
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    }
}

}  // namespace frizo

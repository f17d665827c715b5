/*
 * Runs three team screens: a form that creates a team, a badge picker, and a popup that edits an
 * existing team. The create form and the edit popup share the helpers below for character checks,
 * the name length check and the level steps, and both keep the required level only as the text of
 * a label. The picker gets the current badge and a callback in its option, and reports the choice
 * when it closes. Creating goes from the local checks to a server request, and the gold is spent
 * in the answer. Saving an edit closes the popup, fetches the team again and then picks the tab to
 * show.
 */
#include "game/teams/team_create.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/episode_table.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/name_limits.h"
#include "game/teams/badge_toggle.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_display.h"
#include "game/teams/team_popups.h"
#include "game/teams/team_price.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

constexpr size_t kMinNameLength = NameLimits::kShortestName;
constexpr int kNamePlaceholderRow = 259;
constexpr int kDescriptionPlaceholderRow = 261;
// Both ends belong to the gap: 91 and 100 have no badge, while 90 lies outside it.
constexpr int kFirstMissingBadge = 91;
constexpr int kLastMissingBadge = 100;

// Only what shows is counted, as the server counts: neither the spaces around a name nor characters that draw nothing.
bool IsLongEnoughTeamName(const std::string& text) {
    return VisibleCharacterCount(text) >= kMinNameLength;
}

// The field stops at the longest text the server takes.
void LimitField(TextField& field, size_t longest) {
    field.limit = static_cast<int>(longest);
}

// The returned function captures nothing, so it may outlive the form that installs it. It judges
// one character at a time; the length and the wording of the whole text are checked elsewhere.
std::function<bool(char32_t)> TeamTextValidator() {
    return [](char32_t character) {
        if (IsTeamTextCharacter(character)) {
            return true;
        }
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_NotSupported");
        return false;
    };
}

// The label is the only store of the required level, so its text must stay a bare number. Text
// that cannot be parsed counts as level 0.
int ParsedLevel(const Label& label) {
    return ParseInt(label.Text()).value_or(0);
}

// These codes go to the server and also into TeamTypeText, so the label and the request agree.
std::string TypeName(bool open) {
    return open ? "O" : "C";
}

// The field needs a node named "Placeholder"; only the label on that node is optional.
void SetPlaceholder(TextField& field, int row) {
    if (const Handle<Label> placeholder = field.GetNode().Find("Placeholder")->GetComponent<Label>()) {
        placeholder->SetText(Localized(OutGame, row));
    }
}

}  // namespace

COMPONENT(FrizoUITeamCreate) {
    FIELDS(teamName, teamDescription, teamType, teamReqLevel, teamBadgeSprite, createEnabledButton,
           createDisabledButton);
    HANDLERS(CheckTeamNameTextCount, OnClickTeamType, OnClickLvUp, OnClickLvDown, OnClickCreate, OnClickBadgeSelect);
}

COMPONENT(FrizoUITeamSelectBadge) {
    FIELDS(table, badgeToggle);
    HANDLERS(SelectBadge, OnClickClose);
}

COMPONENT(FrizoUITeamEdit) {
    FIELDS(badge, teamName, desc, type, reqLv, editButton, editDisabledButton);
    HANDLERS(OnClickTeamType, OnClickLvUp, OnClickLvDown, OnClickSave, OnClickClose, CheckTeamNameTextCount);
}

// Accented letters, Thai, punctuation and line breaks all fail. For example, U+00E9 lies above 'z'
// and matches no range.
bool IsTeamTextCharacter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// Returns the next level, or nothing when the caller should leave its label alone. The flag
// decides whether the final step may overshoot: with a last stage of 95 and a step of, say, 10,
// going up from 90 gives 100 when it is true and is refused when it is false. That refusal is
// silent.
std::optional<int> TeamLevelStep::Up(int shown, bool mayPassLastStage) {
    const int lastStage = Table<FrizoEpisodeTable>().GetLastStage();
    const int next = shown + kStep;
    const bool within = mayPassLastStage ? shown < lastStage : next <= lastStage;
    if (!within) {
        return std::nullopt;
    }
    // Applies in both modes, so even a permitted overshoot needs a player of that level. A player
    // exactly at the next level passes.
    if (PlayerLevel() < next) {
        FrizoUIToastMessage::Instance()->ShowToastMessage(FrizoUIToastMessage::kBottom,
                                                          Localized(ToastMsg, "Toast_RequiredLevel", next));
        return std::nullopt;
    }
    return next;
}

void OpenTeamEdit(const TeamInfoData& team) {
    auto option = std::make_shared<FrizoUITeamEditOption>();
    option->team = team;
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_Edit, option);
}

// Every enable starts a blank form, so a draft does not survive the form being disabled and
// enabled again.
void FrizoUITeamCreate::OnEnable() {
    teamName->validator = TeamTextValidator();
    teamDescription->validator = TeamTextValidator();
    LimitField(*teamName, NameLimits::kLongestTeamName);
    LimitField(*teamDescription, NameLimits::kLongestTeamDescription);
    // Must match the "O" shown below, because the request is built from the flag and not from the
    // label.
    teamTypeFlag = true;
    teamName->SetText("");
    teamDescription->SetText("");
    SetPlaceholder(*teamName, kNamePlaceholderRow);
    SetPlaceholder(*teamDescription, kDescriptionPlaceholderRow);
    teamType->SetText(TeamTypeText("O"));
    teamReqLevel->SetText("0");
    SetBadge(1);
    // Called directly so that the two buttons match the emptied name without relying on SetText to
    // report a change.
    CheckTeamNameTextCount("");
}

void FrizoUITeamCreate::CheckTeamNameTextCount(const std::string& text) {
    const bool isLongEnough = IsLongEnoughTeamName(text);
    createEnabledButton->SetActive(isLongEnough);
    createDisabledButton->SetActive(!isLongEnough);
}

void FrizoUITeamCreate::OnClickTeamType() {
    // Flipped first, so the label and the event both carry the new type.
    teamTypeFlag = !teamTypeFlag;
    teamType->SetText(TeamTypeText(TypeName(teamTypeFlag)));
    FrizoFirebaseManager::LogCustomEvent("Create_SetTeamType", {{"Type", teamTypeFlag ? "Open" : "Closed"}});
}

int FrizoUITeamCreate::RequiredLevel() const {
    return ParsedLevel(*teamReqLevel);
}

void FrizoUITeamCreate::OnClickLvUp() {
    if (const std::optional<int> next = TeamLevelStep::Up(RequiredLevel(), true)) {
        teamReqLevel->SetText(std::to_string(*next));
    }
    // The label is read again here, so a refused step is logged too, with the level unchanged.
    FrizoFirebaseManager::LogCustomEvent("Create_SetLevel", {{"RequiredLevel", int64_t{RequiredLevel()}}});
}

void FrizoUITeamCreate::OnClickLvDown() {
    teamReqLevel->SetText(std::to_string(TeamLevelStep::Down(RequiredLevel())));
    FrizoFirebaseManager::LogCustomEvent("Create_SetLevel", {{"RequiredLevel", int64_t{RequiredLevel()}}});
}

void FrizoUITeamCreate::OnClickCreate() {
    // Gold exactly equal to the price is enough.
    if (Player().GoodsInfo.GetGold() < kTeamPrice) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_OutGameShop);
        return;
    }
    if (!IsSafeText(teamName->Text()) || !IsSafeText(teamDescription->Text())) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        return;
    }
    const TeamCreateParam parameter{teamName->Text(), badgeNum, teamDescription->Text(), TypeName(teamTypeFlag),
                                    RequiredLevel()};
    // Noted before the request is sent, so the note is already in place when the answer arrives.
    NoteTeamPriceDue(parameter.name);
    FrizoInteractionManager::Instance()->CreateTeam(
        parameter, Bind([this](const TeamCreateResponse& answer) { OnCreated(answer); }));
    FrizoFirebaseManager::LogCustomEvent("CreateTeam", {{"Create", 1}});
}

// The server does not take the gold: the game spends it once the team exists.
void FrizoUITeamCreate::OnCreated(const TeamCreateResponse& answer) {
    LogDebug("Team created: {0}", answer.teamSeq);
    PayTeamPrice();
    FrizoUITeam::Instance()->Initialize(false);
}

void FrizoUITeamCreate::OnClickBadgeSelect() {
    auto option = std::make_shared<FrizoUITeamSelectBadgeOption>();
    option->badge = badgeNum;
    // Runs when the picker closes, so the form keeps its old badge while the player browses.
    option->OnSelected = Bind([this](int chosen) { SetBadge(chosen); });
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_Badge, option);
}

// Keeps the number that is sent and the picture that is shown in step; change the badge only
// through here.
void FrizoUITeamCreate::SetBadge(int badge) {
    badgeNum = badge;
    teamBadgeSprite->SetSprite(TeamBadgeSprite(badge));
}

std::vector<int> FrizoUITeamSelectBadge::BadgeNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= kLastBadge; ++n) {
        if (n < kFirstMissingBadge || n > kLastMissingBadge) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

void FrizoUITeamSelectBadge::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    const auto chosen = OptionAs<FrizoUITeamSelectBadgeOption>(option);
    // Overwritten on every opening, so a callback from an earlier opener cannot linger. Without a
    // matching option there is no callback and badge 1 is preselected.
    OnSelected = chosen ? chosen->OnSelected : nullptr;
    StartRoutine(Build(chosen ? chosen->badge : 1));
}

Routine FrizoUITeamSelectBadge::Build(int current) {
    table->GetNode().DestroyChildren();
    // The old handles point at the nodes just destroyed, and SelectBadge searches this list.
    badgeToggles.clear();
    for (const int n : BadgeNumbers()) {
        const Handle<Node> node = Instantiate(badgeToggle.Get(), &table->GetNode());
        node->SetName("Badge_" + std::to_string(n));
        node->GetComponent<FrizoUIBadgeToggle>()->SetBadgeSprite(n);
        const Handle<Toggle> toggle = node->GetComponent<Toggle>();
        // The name is captured by value because the listener outlives this pass of the loop.
        toggle->changed.Add(this, [this, name = node->Name()](bool on) {
            // Switching badges also turns the old toggle off; only the one turned on counts.
            if (on) {
                SelectBadge(name);
            }
        });
        badgeToggles.push_back(toggle);
    }
    co_await NextFrame();
    table->Reposition();
    // Set apart from the toggles, so it holds even when none matches: with 95 no toggle is turned
    // on, and closing hands 95 back unless another is picked.
    selectedBadge = current;
    const std::string name = "Badge_" + std::to_string(current);
    for (const Handle<Toggle>& toggle : badgeToggles) {
        if (toggle->GetNode().Name() == name) {
            toggle->SetValue(true);
        }
    }
}

// The toggle's node is named after its badge.
void FrizoUITeamSelectBadge::SelectBadge(const std::string& name) {
    const auto found =
        std::ranges::find_if(badgeToggles, [&](const Handle<Toggle>& t) { return t->GetNode().Name() == name; });
    // Names without a toggle, and toggles that are off, leave the selection as it was.
    if (found == badgeToggles.end() || !(*found)->Value()) {
        return;
    }
    // For "Badge_12" the underscore is at index 5, so the text from index 6, "12", is parsed. A
    // failed parse keeps the previous badge.
    selectedBadge = ParseInt(name.substr(name.find('_') + 1)).value_or(selectedBadge);
    FrizoFirebaseManager::LogCustomEvent("Create_SelectBadge", {{"BadgeNumber", int64_t{selectedBadge}}});
}

// Closing is what confirms the choice; there is no separate cancel. The callback runs before the
// popup is closed.
void FrizoUITeamSelectBadge::OnClickClose() {
    if (OnSelected) {
        OnSelected(selectedBadge);
    }
    FrizoFirebaseManager::LogCustomEvent("Create_CloseBadge", {{"CloseBadgeSelect", 1}});
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

// Only the description is set up for typing: the name is just displayed, and OnClickSave does not
// send it.
void FrizoUITeamEdit::OnEnable() {
    desc->validator = TeamTextValidator();
    LimitField(*desc, NameLimits::kLongestTeamDescription);
}

void FrizoUITeamEdit::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto edit = OptionAs<FrizoUITeamEditOption>(option)) {
        Initialize(edit->team);
    }
}

void FrizoUITeamEdit::Initialize(const TeamInfoData& team) {
    // Kept so that OnClickClose can reopen the team's popup with the same data.
    shown = team;
    badge->SetSprite(TeamBadgeSprite(team.badge));
    teamName->SetText(team.name);
    desc->SetText(team.description);
    SetPlaceholder(*desc, kDescriptionPlaceholderRow);
    type->SetText(TeamTypeText(team.type));
    // Any code other than "O" counts as closed and would be saved as "C".
    teamTypeFlag = team.type == "O";
    reqLv->SetText(std::to_string(team.reqLv));
    CheckTeamNameTextCount(team.name);
}

void FrizoUITeamEdit::OnClickTeamType() {
    teamTypeFlag = !teamTypeFlag;
    type->SetText(TeamTypeText(TypeName(teamTypeFlag)));
    FrizoFirebaseManager::LogCustomEvent("Edit_SetTeamType", {{"Type", teamTypeFlag ? "Open" : "Closed"}});
}

int FrizoUITeamEdit::RequiredLevel() const {
    return ParsedLevel(*reqLv);
}

void FrizoUITeamEdit::OnClickLvUp() {
    if (const std::optional<int> next = TeamLevelStep::Up(RequiredLevel(), false)) {
        reqLv->SetText(std::to_string(*next));
    }
    FrizoFirebaseManager::LogCustomEvent("Edit_SetLevel", {{"RequireLevel", int64_t{RequiredLevel()}}});
}

void FrizoUITeamEdit::OnClickLvDown() {
    reqLv->SetText(std::to_string(TeamLevelStep::Down(RequiredLevel())));
    FrizoFirebaseManager::LogCustomEvent("Edit_SetLevel", {{"RequireLevel", int64_t{RequiredLevel()}}});
}

void FrizoUITeamEdit::CheckTeamNameTextCount(const std::string& text) {
    const bool isLongEnough = IsLongEnoughTeamName(text);
    editButton->SetActive(isLongEnough);
    editDisabledButton->SetActive(!isLongEnough);
}

void FrizoUITeamEdit::OnClickSave() {
    if (!IsSafeText(desc->Text())) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        return;
    }
    FrizoInteractionManager::Instance()->EditTeam(
        desc->Text(), RequiredLevel(), TypeName(teamTypeFlag), Bind([this] {
            // The team's own popup waits under this one, with the team as it was before the edit.
            FrizoOutGameUIManager::Instance()->ForgetPrevUI(eOutGamePopUpUIType_Team_MyTeamInfo);
            // Must follow ForgetPrevUI, or closing could bring back the popup with the old data.
            FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
            // This callback captures nothing, since the popup is already closed when the answer
            // comes. It ignores its argument and reads the result from the manager.
            FrizoInteractionManager::Instance()->GetMyTeam(Bind([](const std::optional<TeamInfoDetailResponse>&) {
                const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
                // A failed fetch has put its notice on the tab already.
                const Handle<FrizoUITeam> team = FrizoUITeam::Instance();
                if (team && !client->isMyTeamUnknown) {
                    // Without a team, for instance when the player no longer belongs to one, the
                    // tab falls back to the list of teams.
                    team->ShowTab(client->myTeam ? TeamTabType::MyTeam : TeamTabType::Teams);
                }
            }));
        }));
}

// Leaves without saving: the team's popup opens again with the data this one was given, and
// changes made here are dropped.
void FrizoUITeamEdit::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    OpenMyTeamPopUp(shown);
}

}  // namespace frizo

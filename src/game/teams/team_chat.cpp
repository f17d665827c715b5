#include "game/teams/team_chat.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/ui_font.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/popups/warning_popup.h"
#include "game/screens/ui_manager.h"
#include "game/server/name_limits.h"
#include "game/server/sync_time_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_display.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

constexpr int64_t kAskHeartCooldownMs = 4LL * 60 * 60 * 1000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kMostGiftHearts = 10;
constexpr int kPlentyOfLivesRow = 7;
constexpr int kHelpsForARequest = 5;
// The heights of a cell's parts, as the cell template draws them.
constexpr float kNoticeHeight = 56;
constexpr float kLifeRequestHeight = 170;
constexpr float kJoinRequestHeight = 134;
constexpr float kBubbleTop = 34;
constexpr float kBubbleMinHeight = 80;
constexpr float kBubblePadding = 54;
constexpr float kTimeInset = 26;
constexpr float kCellGap = 8;
// How far beyond the middle of the view, in views, a cell lies when a scroll away from it refills it: wholly out of
// sight.
constexpr float kRecycleDistance = 0.6f;

// Minutes until hearts may be asked for again; never less than one while the wait lasts.
int64_t MinutesLeft(int64_t askedAt) {
    const int64_t left = askedAt + kAskHeartCooldownMs - ServerSyncTimeManager::NowMs();
    return std::max<int64_t>(1, (left + kMsPerMinute - 1) / kMsPerMinute);
}

// Shows a node for as long as it lives, however the routine that holds it ends.
class ShownWhileAlive {
  public:
    explicit ShownWhileAlive(Handle<Node> shown) : node(shown) { node->SetActive(true); }
    ~ShownWhileAlive() {
        if (node) {
            node->SetActive(false);
        }
    }
    ShownWhileAlive(const ShownWhileAlive&) = delete;
    ShownWhileAlive& operator=(const ShownWhileAlive&) = delete;

  private:
    Handle<Node> node;
};

int GiftHearts() {
    return static_cast<int>(Player().GoodsInfo.heartBoxes.size());
}

}  // namespace

bool HasThai(std::string_view text) {
    constexpr char32_t kFirstThai = 0x0E00;
    constexpr char32_t kLastThai = 0x0E7F;
    const std::u32string points = ToCodePoints(text);
    return std::ranges::any_of(points, [](char32_t c) { return c >= kFirstThai && c <= kLastThai; });
}

COMPONENT(FrizoUITeamChatMsg) {
    FIELDS(myChat, myChatBG, myName, myChatMsg, myChatTime, memberChat, memberChatBG, memberName, memberChatMsg,
           memberChatTime, noticeJoin, joinMsg, noticeLeft, leftMsg, requestJoin, requestJoinName, requestLife,
           requestLifeName, requestLifeCount, requestedLife, helpBtn, helpBtnDimmed, myHelpMark, btnReportUp,
           btnReportDown);
    HANDLERS(OnClickMemberChat, OnClickBlockChat, OnClickAllow, OnClickReject, OnClickHelpHeart,
             OnClickHelpHeartDimmed);
}

COMPONENT(FrizoUITeamChat) {
    FIELDS(scroll, table, rowTemplate, askHeartBtn, askHeartBtnDimmed, askHeartRemained, emptyNotice, compose);
    HANDLERS(OnClickSendChat, OnClickAskHeartHelp, ShowToast);
}

// --- A cell ---

void FrizoUITeamChatMsg::SetChat(const TeamChat& message, Handle<FrizoUITeamChat> panel) {
    targetUI = panel;
    chatData = message;
    // A recycled cell may have been hidden for a chat text while chat was off.
    GetNode().SetActive(true);
    for (const Handle<Node>& part : {myChat, memberChat, requestLife, requestJoin, noticeJoin, noticeLeft}) {
        part->SetActive(false);
    }
    HideReportBtn();
    const std::string& kind = message.msgType;
    if (kind == "C") {
        if (!Player().SettingInfo.bChat) {
            GetNode().SetActive(false);
            return;
        }
        ShowBubble(IsPlayer(message.userSeq));
    } else if (kind == "R") {
        ShowLifeRequest();
    } else if (kind == "N") {
        ShowNotice();
    } else if (kind == "RJ") {
        const auto& team = FrizoInteractionManager::Instance()->myTeam;
        const bool leads =
            team && (IsPlayer(team->teamData().leaderUserSeq) || IsPlayer(team->teamData().coLeaderUserSeq));
        requestJoin->SetActive(leads);
        requestJoinName->SetText(ShownName(message.nickname));
        FitHeight(leads ? kJoinRequestHeight : 0);
    } else {
        FitHeight(0);
    }
}

// The text is laid out from the message as sent: the label shapes Thai and Arabic itself, so a refilled cell never
// shapes twice.
void FrizoUITeamChatMsg::ShowBubble(bool mine) {
    const Handle<Node> bubble = mine ? myChat : memberChat;
    const Handle<Sprite> background = mine ? myChatBG : memberChatBG;
    const Handle<Label> text = mine ? myChatMsg : memberChatMsg;
    bubble->SetActive(true);
    (mine ? myName : memberName)->SetText(ShownName(chatData.nickname));
    const std::optional<Font> thai = HasThai(chatData.msgBody) ? FrizoUIFont::GetGlobalThaiFont() : std::nullopt;
    text->font = thai.value_or(Font::Label);
    text->SetText(chatData.msgBody);
    const DateTime sent = DateTime::FromUnixMs(chatData.createdDt).ToLocalTime();
    (mine ? myChatTime : memberChatTime)->SetText(sent.ToString("yyyy/MM/dd hh:mm:ss"));
    const float height = std::max(kBubbleMinHeight, text->NaturalSize().y + kBubblePadding);
    background->SetHeight(height);
    (mine ? myChatTime : memberChatTime)->GetNode().position.y = -kBubbleTop - height + kTimeInset;
    FitHeight(kBubbleTop + height + kCellGap);
}

void FrizoUITeamChatMsg::ShowLifeRequest() {
    requestLife->SetActive(true);
    requestLifeName->SetText(ShownName(chatData.nickname));
    for (size_t i = 0; i < requestedLife.size(); ++i) {
        requestedLife[i]->SetSprite(static_cast<int>(i) < chatData.helpProgressValue ? "icon_heart"
                                                                                     : "icon_heart_empty");
    }
    requestLifeCount->SetText(Format("{0}/" + std::to_string(kHelpsForARequest), chatData.helpProgressValue));
    const bool mine = IsPlayer(chatData.userSeq);
    const bool helped = std::ranges::any_of(chatData.helpUsers, IsPlayer);
    myHelpMark->SetActive(mine);
    helpBtnDimmed->SetActive(!mine && (helped || chatData.helpProgressValue >= kHelpsForARequest));
    helpBtn->SetActive(!mine && !helped && chatData.helpProgressValue < kHelpsForARequest);
    FitHeight(kLifeRequestHeight);
}

void FrizoUITeamChatMsg::ShowNotice() {
    const bool joined = Contains(chatData.msgBody, "Join");
    const bool left = Contains(chatData.msgBody, "Leave");
    const std::string name = Format("[fff880]{0}[-] ", ShownName(chatData.nickname));
    noticeJoin->SetActive(joined);
    noticeLeft->SetActive(left);
    joinMsg->SetText(name + Localized(OutGame, "Team_Chat_Joined"));
    leftMsg->SetText(name + Localized(OutGame, "Team_Chat_Left"));
    FitHeight(joined || left ? kNoticeHeight : 0);
}

float FrizoUITeamChatMsg::Room() const {
    return GetNode().IsActive() ? GetNode().GetComponent<Widget>()->Height() : 0;
}

void FrizoUITeamChatMsg::FitHeight(float height) {
    const Handle<Widget> room = GetNode().GetComponent<Widget>();
    room->SetHeight(height);
}

void FrizoUITeamChatMsg::HideReportBtn() {
    btnReportUp->SetActive(false);
    btnReportDown->SetActive(false);
}

void FrizoUITeamChatMsg::OnClickMemberChat() {
    const Handle<FrizoUITeam> screen = FrizoUITeam::Instance();
    screen->TurnOffReportBtn();
    // A cell in the upper half of the list opens its button below.
    const bool down = GetNode().WorldPosition().y > targetUI->GetNode().WorldPosition().y;
    (down ? btnReportDown : btnReportUp)->SetActive(true);
    screen->chatComponent = this;
}

void FrizoUITeamChatMsg::OnClickBlockChat() {
    HideReportBtn();
    FrizoFirebaseManager::LogCustomEvent("Report", {{"ChatReport", 1}});
    auto warning = std::make_shared<FrizoUIWarningPopupOption>();
    warning->titleText = Localized(OutGame, "Team_Chat_Report_Title");
    warning->desc = Localized(OutGame, "Team_Chat_Report_Desc");
    const int64_t msgSeq = ParseInt64(chatData.msgSeq).value_or(0);
    warning->onOK = [msgSeq] {
        FrizoInteractionManager::Instance()->BlockChat(msgSeq);
        FrizoFirebaseManager::LogCustomEvent("Report", {{"ChatReportYes", 1}});
    };
    warning->onCancel = [] { FrizoFirebaseManager::LogCustomEvent("Report", {{"ChatReportNo", 1}}); };
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Warning, warning);
}

void FrizoUITeamChatMsg::OnClickAllow() {
    FrizoInteractionManager::Instance()->AllowJoin(chatData.userSeq, chatData.msgSeq,
                                                   targetUI->Bind([panel = targetUI] { panel->Rebuild(); }));
    FrizoFirebaseManager::LogCustomEvent("Approve", {{"Approve", 1}});
}

void FrizoUITeamChatMsg::OnClickReject() {
    FrizoInteractionManager::Instance()->RejectJoin(chatData.userSeq, chatData.msgSeq,
                                                    targetUI->Bind([panel = targetUI] { panel->Rebuild(); }));
    FrizoFirebaseManager::LogCustomEvent("Decline", {{"Declline", 1}});
}

// A help earns one gold, which the interaction manager pays once the server has counted it.
void FrizoUITeamChatMsg::OnClickHelpHeart() {
    const std::string msgSeq = chatData.msgSeq;
    FrizoInteractionManager::Instance()->AcceptHelpHeart(ParseInt64(msgSeq).value_or(0), [msgSeq] {
        const Handle<FrizoUITeam> screen = FrizoUITeam::Instance();
        if (!screen) {
            return;
        }
        screen->strSaveHelpMsgSeq = msgSeq;
        screen->lOldGold = Player().GoodsInfo.GetGold();
        screen->UpdateChat(true);
    });
    FrizoFirebaseManager::LogCustomEvent("Help", WithUserInfo({{"ChatHelp", 1}, {"GetCoin", 1}}));
}

void FrizoUITeamChatMsg::OnClickHelpHeartDimmed() {
    frizo::ShowToast(FrizoUIToastMessage::kMiddle, "Toast_AlreadyHelp");
}

// --- The panel ---

// A build that the page's hiding cut short starts again when the panel is back.
void FrizoUITeamChat::OnEnable() {
    scroll->moved.Add(this, [this] { OnScrolled(); });
    if (isBuildCutShort) {
        Build();
    }
}

void FrizoUITeamChat::OnDisable() {
    isBuildCutShort = IsRoutineRunning(build);
    if (isBuildCutShort) {
        FrizoUITeam::Instance()->ShowLoadingPanel(false);
    }
    scroll->moved.RemoveAllOf(this);
    scroll->Stop();
    StopAllRoutines();
}

void FrizoUITeamChat::SaveScroll() {
    FrizoUITeam::Instance()->fSaveScrollValue = scroll->Fraction();
    savedMsgRange = msgRange;
}

void FrizoUITeamChat::Build() {
    if (GetNode().IsActiveInTree()) {
        StopRoutine(build);
        build = StartRoutine(BuildRoutine());
    }
}

Routine FrizoUITeamChat::BuildRoutine() {
    table->GetNode().DestroyChildren();
    listMsg.clear();
    listMsgSeq.clear();
    const Handle<FrizoUITeam> screen = FrizoUITeam::Instance();
    screen->ShowLoadingPanel(true);
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    if (client->teamChatList.empty() || !isFirstInitialized) {
        Pending<bool> answered;
        client->GetChatList([answered](const TeamChatListResponse&) { answered.Set(true); },
                            [answered](ErrorType) { answered.Set(false); });
        // A list that did not come is not an empty chat.
        if (!co_await answered) {
            screen->ShowLoadFailed();
            co_return;
        }
    }
    isFirstInitialized = false;
    const std::vector<TeamChat>& chat = client->teamChatList;
    const int count = static_cast<int>(chat.size());
    const bool isHelpRebuild = screen->bIsHelpHeart;
    emptyNotice->SetActive(count == 0);
    if (count == 0) {
        LogDebug("ChatList not exist");
    }
    table->GetNode().SetActive(false);
    for (int index = count - 1; index >= 0 && static_cast<int>(listMsg.size()) < chatPreloadCount; --index) {
        const TeamChat& message = chat[index];
        const bool outside = isHelpRebuild && (index < savedMsgRange.First || index > savedMsgRange.Second);
        if (outside || std::ranges::find(listMsgSeq, message.msgSeq) != listMsgSeq.end()) {
            continue;
        }
        const Handle<Node> node = Instantiate(rowTemplate.Get(), &table->GetNode());
        node->SetSiblingIndex(0);
        node->SetName("ChatMsg_" + std::to_string(index));
        const auto cell = node->GetComponent<FrizoUITeamChatMsg>();
        cell->SetChat(message, this);
        listMsg.push_back(cell);
        listMsgSeq.push_back(message.msgSeq);
        if (isHelpRebuild && message.msgSeq == screen->strSaveHelpMsgSeq) {
            screen->saveHelpHeart = cell;
            screen->strSaveHelpMsgSeq.clear();
        }
    }
    msgRange = isHelpRebuild ? savedMsgRange : Range{std::max(0, count - chatPreloadCount), count - 1};
    table->GetNode().SetActive(true);
    LayOut();
    co_await EndOfFrame();
    LayOut();
    co_await EndOfFrame();
    if (!isHelpRebuild) {
        scroll->SetFraction(1);
    }
    screen->ShowLoadingPanel(false);
    // Even an empty chat learns when hearts may be asked for again. A team that comes after the panel was hidden is
    // left, as the panel's next showing builds it again.
    client->GetMyTeam(Bind([this](const std::optional<TeamInfoDetailResponse>& detail) {
        if (detail && GetNode().IsActiveInTree()) {
            remainedAskHeartTime = detail->askHeartRegDt;
            StartRoutine(AskButtonTimer());
        }
    }));
    if (isHelpRebuild) {
        scroll->SetFraction(screen->fSaveScrollValue);
        FrizoUILobbyItemGet::EnqueueReward(FrizoUILobbyItemGet::eRewardType::HelpGold, 0, screen->lOldGold, 1);
        FrizoUILobbyItemGet::OnShowAsked().Raise();
    }
    screen->bIsHelpHeart = false;
}

Routine FrizoUITeamChat::AskButtonTimer() {
    const auto remaining = [this] {
        return remainedAskHeartTime + kAskHeartCooldownMs - ServerSyncTimeManager::NowMs();
    };
    const bool waiting = remaining() > 0;
    askHeartBtnDimmed->SetActive(waiting);
    askHeartBtn->SetActive(!waiting);
    while (remaining() > 0) {
        const int64_t minutes = remaining() / kMsPerMinute;
        askHeartRemained->SetText(Format("{0}h {1}min", minutes / 60, minutes % 60));
        co_await NextFrame();
    }
    askHeartBtn->SetActive(true);
    askHeartBtnDimmed->SetActive(false);
}

int FrizoUITeamChat::WaitMinutes() const {
    return static_cast<int>(MinutesLeft(remainedAskHeartTime));
}

void FrizoUITeamChat::OnClickSendChat() {
    StopRoutine(keyboardWait);
    keyboardWait = StartRoutine(WaitForKeyboard());
    FrizoFirebaseManager::LogCustomEvent("Chat", {{"TeamChat", 1}});
}

// The input blocker and the line that shows the typing are held by the routine itself, so they go whenever the wait
// ends: done, cancelled, a new write, or the panel hidden when the network goes. A tap anywhere puts the keyboard away
// unsent, as it does from a text field: else the blocker would leave the whole screen dead to a player who tapped away.
// A message that did not go waits with the team client until the player has had it back in the field and put the
// keyboard away; a wait that is cut short, as by the offline panel, leaves it for the next write.
Routine FrizoUITeamChat::WaitForKeyboard() {
    const InputBlock block("TeamChat");
    const ShownWhileAlive typing(compose->GetNode().Parent());
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    for (;;) {
        const std::string shown = client->unsentChat;
        const std::shared_ptr<TextEntry> entry =
            Keyboard::Open(shown, static_cast<int>(NameLimits::kLongestChatMessage));
        compose->SetText(entry->text);
        co_await While([this, entry] {
            compose->SetText(entry->text);
            return entry->IsVisible() && !Input::PointerDown();
        });
        // The player has had the message back; one that was refused while the keyboard was up waits for the next write.
        if (client->unsentChat == shown) {
            client->unsentChat.clear();
        }
        // A blank message says nothing, and the server takes no such message.
        if (entry->status != KeyboardStatus::Done || IsBlank(entry->text)) {
            co_return;
        }
        if (IsSafeText(entry->text)) {
            Send(entry->text);
            co_return;
        }
        // A word that the filter refuses is for the player to change, so the field opens again with the message.
        frizo::ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        client->unsentChat = entry->text;
    }
}

void FrizoUITeamChat::Send(const std::string& text) {
    FrizoInteractionManager::Instance()->SendChat(text, Bind([this](ErrorType why) { OnRefused(why); }));
    scroll->SetFraction(1);
}

// The message stays in the field for the player to mend or send again, and a toast tells why it did not go.
void FrizoUITeamChat::OnRefused(ErrorType why) {
    struct Reason {
        ErrorType code;
        const char* toast;
    };
    constexpr Reason kReasons[] = {{ErrorType::INVALID_PARAMETER, "Toast_ChatTooLong"},
                                   {ErrorType::JOINED_TEAM_NOT_FOUND, "Toast_ChatNotMember"},
                                   {ErrorType::TEAM_NOT_FOUND, "Toast_ChatNotMember"},
                                   {ErrorType::TEAM_MEMBER_NOT_FOUND, "Toast_ChatNotMember"}};
    const auto reason = std::ranges::find(kReasons, why, &Reason::code);
    const bool isRefusal = reason != std::end(kReasons);
    const std::string toast = isRefusal ? reason->toast : "Toast_ChatNotSent";
    FrizoUIToastMessage::Instance()->ShowToastMessage(
        isRefusal ? FrizoUIToastMessage::kBottom : FrizoUIToastMessage::kMiddle,
        Localized(ToastMsg, toast, NameLimits::kLongestChatMessage));
    // A panel out of view opens the field with it at the next write.
    if (GetNode().IsActiveInTree() && !IsRoutineRunning(keyboardWait)) {
        keyboardWait = StartRoutine(WaitForKeyboard());
    }
}

void FrizoUITeamChat::OnClickAskHeartHelp() {
    if (GiftHearts() >= kMostGiftHearts) {
        // The ask works again once a gift is used, whatever the clock says.
        FrizoUIToastMessage::Instance()->ShowToastMessage(FrizoUIToastMessage::kMiddle,
                                                          Localized(ToastMsg, kPlentyOfLivesRow));
        return;
    }
    FrizoInteractionManager::Instance()->AskHeart();
    FrizoFirebaseManager::LogCustomEvent("AskLife", {{"ChatLife", 1}});
}

void FrizoUITeamChat::ShowToast() {
    FrizoUIToastMessage::Instance()->ShowToastMessage(FrizoUIToastMessage::kMiddle,
                                                      Localized(ToastMsg, "Toast_WaitTime", WaitMinutes()));
}

// --- Recycling ---

// The table places the cells that show; a hidden one is put where the one below it starts, so that it is refilled
// when its place leaves the view as any other.
void FrizoUITeamChat::LayOut() {
    table->Reposition();
    for (size_t index = listMsg.size(); index-- > 0;) {
        if (!listMsg[index]->GetNode().IsActive()) {
            PlaceBelow(*listMsg[index], index + 1 < listMsg.size() ? listMsg[index + 1].Get() : nullptr);
        }
    }
}

float FrizoUITeamChat::Extent(const FrizoUITeamChatMsg& cell) const {
    return cell.GetNode().IsActive() ? cell.Room() + table->spacing.y : 0;
}

void FrizoUITeamChat::PlaceBelow(FrizoUITeamChatMsg& cell, const FrizoUITeamChatMsg* above) const {
    const Vec2 top = above ? above->GetNode().position - Vec2(0, Extent(*above)) : Vec2();
    cell.GetNode().position = top;
}

void FrizoUITeamChat::PlaceAbove(FrizoUITeamChatMsg& cell, const FrizoUITeamChatMsg& below) const {
    cell.GetNode().position = below.GetNode().position + Vec2(0, Extent(cell));
}

float FrizoUITeamChat::HeightInView(const FrizoUITeamChatMsg& cell) const {
    return scroll->Offset() - scroll->OffsetOf(cell.GetNode());
}

// A move refills at most one cell, at the end that it leaves behind, and places it beyond the other end. Neither moves
// the view, so a refill never sets off another.
void FrizoUITeamChat::OnScrolled() {
    const float offset = scroll->Offset();
    const float moved = offset - std::exchange(lastOffset, offset);
    if (listMsg.size() < static_cast<size_t>(chatPreloadCount)) {
        return;
    }
    const float reach = kRecycleDistance * scroll->View().Size().y;
    const FrizoUITeamChatMsg& top = *listMsg.back();
    const FrizoUITeamChatMsg& bottom = *listMsg.front();
    // A growing offset moves the content up, towards the newer messages below.
    if (moved > 0 && HeightInView(top) - top.Room() > reach) {
        RecycleTowardsNewer();
    } else if (moved < 0 && HeightInView(bottom) < -reach) {
        RecycleTowardsOlder();
    }
}

// The top cell takes the next newer message below the bottom one.
void FrizoUITeamChat::RecycleTowardsNewer() {
    const std::vector<TeamChat>& chat = FrizoInteractionManager::Instance()->teamChatList;
    if (msgRange.Second >= static_cast<int>(chat.size()) - 1) {
        return;
    }
    ++msgRange.First;
    ++msgRange.Second;
    const Handle<FrizoUITeamChatMsg> top = listMsg.back();
    listMsg.pop_back();
    top->SetChat(chat[msgRange.Second], this);
    top->GetNode().SetName("ChatMsg_" + std::to_string(msgRange.Second));
    top->GetNode().SetSiblingIndex(static_cast<int>(listMsg.size()));
    PlaceBelow(*top, listMsg.front().Get());
    listMsg.insert(listMsg.begin(), top);
}

// The bottom cell takes the next older message above the top one.
void FrizoUITeamChat::RecycleTowardsOlder() {
    const std::vector<TeamChat>& chat = FrizoInteractionManager::Instance()->teamChatList;
    // A list loaded anew may be shorter than the one the cells were built from, until the next build.
    if (msgRange.First <= 0 || msgRange.First > static_cast<int>(chat.size())) {
        return;
    }
    --msgRange.First;
    --msgRange.Second;
    const Handle<FrizoUITeamChatMsg> bottom = listMsg.front();
    listMsg.erase(listMsg.begin());
    bottom->SetChat(chat[msgRange.First], this);
    bottom->GetNode().SetName("ChatMsg_" + std::to_string(msgRange.First));
    bottom->GetNode().SetSiblingIndex(0);
    PlaceAbove(*bottom, *listMsg.back());
    listMsg.push_back(bottom);
}

}  // namespace frizo

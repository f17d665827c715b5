#pragma once

#include "game/foundation/prelude.h"
#include "game/server/records/team_records.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class Table;
class TextField;
}  // namespace engine

namespace frizo {

class FrizoUITeamChat;

// One message of the team chat: a bubble, a notice of who joined or left, a request to join, or a request for hearts.
// A cell is refilled as the list scrolls, so it keeps the message as the server sent it and lays it out afresh.
class FrizoUITeamChatMsg : public Component {
  public:
    static void Describe(Schema<FrizoUITeamChatMsg>& schema);

    const TeamChat& ChatData() const { return chatData; }

    void SetChat(const TeamChat& message, Handle<FrizoUITeamChat> panel);
    void OnClickMemberChat();
    void OnClickBlockChat();
    void OnClickAllow();
    void OnClickReject();
    void OnClickHelpHeart();
    void OnClickHelpHeartDimmed();
    void HideReportBtn();
    Handle<Node> GetCoinStartTr() const { return helpBtn; }
    // The height the cell takes in the list: none while it is hidden.
    float Room() const;

  private:
    void ShowBubble(bool mine);
    void ShowLifeRequest();
    void ShowNotice();
    void FitHeight(float height);

    Handle<Node> myChat;
    Handle<Sprite> myChatBG;
    Handle<Label> myName;
    Handle<Label> myChatMsg;
    Handle<Label> myChatTime;
    Handle<Node> memberChat;
    Handle<Sprite> memberChatBG;
    Handle<Label> memberName;
    Handle<Label> memberChatMsg;
    Handle<Label> memberChatTime;
    Handle<Node> noticeJoin;
    Handle<Label> joinMsg;
    Handle<Node> noticeLeft;
    Handle<Label> leftMsg;
    Handle<Node> requestJoin;
    Handle<Label> requestJoinName;
    Handle<Node> requestLife;
    Handle<Label> requestLifeName;
    Handle<Label> requestLifeCount;
    std::vector<Handle<Sprite>> requestedLife;
    Handle<Node> helpBtn;
    Handle<Node> helpBtnDimmed;
    Handle<Node> myHelpMark;
    Handle<Node> btnReportUp;
    Handle<Node> btnReportDown;
    Handle<FrizoUITeamChat> targetUI;
    TeamChat chatData;
};

// The Chat tab: at most 16 cells over the team's messages, the newest at the bottom, refilled as the list scrolls; and
// the buttons to write and to ask for hearts.
class FrizoUITeamChat : public Component {
  public:
    static void Describe(Schema<FrizoUITeamChat>& schema);
    static constexpr int chatPreloadCount = 16;

    // Indices into the client's chat list, both shown.
    struct Range {
        int First = 0;
        int Second = -1;
    };

    Range msgRange;
    Range savedMsgRange;
    int64_t remainedAskHeartTime = 0;

    void Build();
    void SaveScroll();
    void OnClickSendChat();
    void OnClickAskHeartHelp();
    void ShowToast();
    // Rebuilds after a join request was answered.
    void Rebuild() { Build(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine BuildRoutine();
    Routine WaitForKeyboard();
    void Send(const std::string& text);
    void OnRefused(ErrorType why);
    Routine AskButtonTimer();
    void OnScrolled();
    void RecycleTowardsNewer();
    void RecycleTowardsOlder();
    void LayOut();
    // The height a cell takes in the list with the gap after it.
    float Extent(const FrizoUITeamChatMsg& cell) const;
    // Where the cell's top edge goes, right under the cell above, or at the top of the list.
    void PlaceBelow(FrizoUITeamChatMsg& cell, const FrizoUITeamChatMsg* above) const;
    void PlaceAbove(FrizoUITeamChatMsg& cell, const FrizoUITeamChatMsg& below) const;
    // How far above the middle of the view the cell's top edge lies.
    float HeightInView(const FrizoUITeamChatMsg& cell) const;
    int WaitMinutes() const;

    Handle<ScrollView> scroll;
    Handle<engine::Table> table;
    TemplateRef rowTemplate;
    Handle<Node> askHeartBtn;
    Handle<Node> askHeartBtnDimmed;
    Handle<Label> askHeartRemained;
    Handle<Node> emptyNotice;
    Handle<TextField> compose;                        // Shows what is being typed.
    std::vector<Handle<FrizoUITeamChatMsg>> listMsg;  // Newest first.
    std::vector<std::string> listMsgSeq;
    float lastOffset = 0;  // Of the scroll view, to tell which way it moved.
    bool isFirstInitialized = true;
    bool isBuildCutShort = false;
    RoutineId build = RoutineId::None;
    RoutineId keyboardWait = RoutineId::None;
};

// Whether the text holds Thai letters, which have a face of their own.
bool HasThai(std::string_view text);

}  // namespace frizo

#include "../lobby/outgame_test.h"
#include "engine/input/keyboard.h"
#include "engine/text/text_layout.h"
#include "engine/ui/scroll_view.h"
#include "game/events/rankings/ranking_lists.h"
#include "game/foundation/localization/ui_font.h"
#include "game/foundation/tables/episode_table.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/leaderboard.h"
#include "game/teams/team_chat.h"
#include "game/teams/team_create.h"
#include "game/teams/team_info_popup.h"
#include "game/teams/team_popups.h"
#include "game/teams/team_tab.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTeamLevel = 50;
constexpr float kCellSpacing = 8;  // The chat's table, between cells.

class TeamScreensTest : public WithOutGameScene<OnlineGameTest> {
  protected:
    // A member of the first scripted team, whose chat holds these messages when the tab opens.
    FrizoUITeam& OpenChat(std::vector<TeamChat> chat) {
        Player().StageInfo.UpdateStageInfo(kTeamLevel);
        FrizoInteractionManager& client = *FrizoInteractionManager::Instance();
        client.JoinTeam(1, {});
        client.GetMyTeam();
        Settle();
        client.teamChatList = std::move(chat);
        OpenLobby(kTeamLevel).MoveTap(FrizoLobby::kTeamTab);
        runtime.StepFor(2);
        return *FrizoUITeam::Instance();
    }

    static std::vector<TeamChat> Messages(int count) {
        std::vector<TeamChat> chat;
        for (int i = 0; i < count; ++i) {
            chat.push_back({.msgSeq = std::to_string(i + 1),
                            .msgType = "C",
                            .userSeq = 2,
                            .nickname = "Bo",
                            .msgBody = "Message " + std::to_string(i)});
        }
        return chat;
    }

    // Scrolls the chat to one end, a frame at a time, until its shown range stops moving, and expects the cells of that
    // range to lie one under another in the order of their messages, each a gap below the one before.
    void ScrollToEnd(FrizoUITeamChat& panel, float fraction) {
        ScrollView& scroll = *panel.GetNode().Find("List")->GetComponent<ScrollView>();
        for (int frame = 0; frame < 200; ++frame) {
            const FrizoUITeamChat::Range before = panel.msgRange;
            scroll.SetFraction(fraction);
            runtime.Step();
            if (frame > 10 && panel.msgRange.First == before.First) {
                break;
            }
        }
        ASSERT_EQ(panel.GetNode().Find("List/Cells")->ChildCount(), FrizoUITeamChat::chatPreloadCount);
        std::optional<float> nextTop;
        for (int index = panel.msgRange.First; index <= panel.msgRange.Second; ++index) {
            const Handle<Node> cell = panel.GetNode().Find("List/Cells/ChatMsg_" + std::to_string(index));
            ASSERT_TRUE(cell) << index;
            if (!cell->IsActive()) {
                continue;
            }
            if (nextTop) {
                EXPECT_FLOAT_EQ(cell->position.y, *nextTop) << index;
            }
            nextTop = cell->position.y - cell->GetComponent<Widget>()->Height() - kCellSpacing;
        }
    }

    static std::vector<unsigned> GlyphsOf(FrizoUITeamChat& chat, int index) {
        const Handle<Node> cell = chat.GetNode().Find("List/Cells/ChatMsg_" + std::to_string(index));
        if (!cell) {
            return {};
        }
        std::vector<unsigned> glyphs;
        for (const auto& glyph : cell->Find("Member/Bubble/Text")->GetComponent<Label>()->Layout().glyphs) {
            glyphs.push_back(glyph.index);
        }
        return glyphs;
    }
};

// Scrolling to the oldest message refills one cell at a time and never builds more than sixteen; a refilled cell lays
// out Thai and Arabic from the text as sent, so it looks as a freshly built one does.
TEST_F(TeamScreensTest, TheChatRecyclesItsCellsDownToTheOldestMessage) {
    constexpr char kArabic[] = "مرحبا بالفريق";
    std::vector<TeamChat> chat = Messages(40);
    chat[3].msgBody = kArabic;
    chat[39].msgBody = kArabic;
    chat[2].msgBody = "สวัสดีทีม";
    FrizoUITeamChat& panel = *OpenChat(chat).teamChatPanel;
    ASSERT_TRUE(panel.GetNode().IsActiveInTree());
    EXPECT_EQ(panel.msgRange.First, 24);
    EXPECT_EQ(panel.msgRange.Second, 39);
    const std::vector<unsigned> fresh = GlyphsOf(panel, 39);
    ASSERT_FALSE(fresh.empty());

    ScrollView& scroll = *panel.GetNode().Find("List")->GetComponent<ScrollView>();
    for (int frame = 0; frame < 200 && panel.msgRange.First > 0; ++frame) {
        scroll.SetFraction(0);
        runtime.Step();
    }
    EXPECT_EQ(panel.msgRange.First, 0);
    EXPECT_EQ(panel.msgRange.Second, 15);
    EXPECT_EQ(panel.GetNode().Find("List/Cells")->ChildCount(), FrizoUITeamChat::chatPreloadCount);
    EXPECT_EQ(GlyphsOf(panel, 3), fresh);
    const Handle<Node> thai = panel.GetNode().Find("List/Cells/ChatMsg_2/Member/Bubble/Text");
    ASSERT_TRUE(thai);
    EXPECT_EQ(thai->GetComponent<Label>()->Text(), chat[2].msgBody);
    EXPECT_EQ(thai->GetComponent<Label>()->font, FrizoUIFont::GetGlobalThaiFont().value_or(Font::Label));
}

// However tall its cells, and however few of them show, the chat walks to its oldest message and back one refill at
// a time, never building more cells and never leaving a gap or an overlap. Where the shown cells hardly fill more than
// the view, none lies far enough out of it to be refilled.
TEST_F(TeamScreensTest, TheChatRecyclesOneWayAtATimeWhateverItsCellsHeights) {
    struct Case {
        std::string name;
        std::function<void(TeamChat&, int)> make;
        bool chatOn;
        FrizoUITeamChat::Range oldest;
    };
    const std::vector<Case> cases = {
        {"one line each", [](TeamChat&, int) {}, true, {0, 15}},
        {"some of many lines",
         [](TeamChat& message, int index) {
             if (index % 3 == 0) {
                 message.msgBody.clear();
                 for (int word = 0; word < 30; ++word) {
                     message.msgBody += "many words ";
                 }
             }
         },
         true,
         {0, 15}},
        {"notices and hidden texts",
         [](TeamChat& message, int index) {
             // Nine of any sixteen in a row are notices: with chat off, a list a little longer than its view.
             if (index % 16 < 9) {
                 message.msgType = "N";
                 message.msgBody = "Join";
             }
         },
         false,
         {24, 39}},
        {"notices and join requests",
         [](TeamChat& message, int index) {
             // Eight of any sixteen are notices, the rest requests that only a leader sees, which take no room.
             message.msgType = index % 16 < 8 ? "N" : "RJ";
             message.msgBody = "Join";
         },
         true,
         {24, 39}},
    };
    FrizoUITeam& screen = OpenChat(Messages(1));
    FrizoUITeamChat& panel = *screen.teamChatPanel;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<TeamChat> chat = Messages(40);
        for (int index = 0; index < 40; ++index) {
            test.make(chat[index], index);
        }
        Player().SettingInfo.bChat = test.chatOn;
        // The server sends the newest first.
        std::ranges::reverse(chat);
        Answer(FrizoAPI::TeamChatList, TeamChatListResponse{.chatList = chat});
        screen.UpdateChat(false);
        Settle();
        ScrollToEnd(panel, 0);
        EXPECT_EQ(panel.msgRange.First, test.oldest.First);
        EXPECT_EQ(panel.msgRange.Second, test.oldest.Second);
        ScrollToEnd(panel, 1);
        EXPECT_EQ(panel.msgRange.First, 24);
        EXPECT_EQ(panel.msgRange.Second, 39);
    }
    Player().SettingInfo.bChat = true;
}

// With chat off, a chat text hides its whole cell; the same cell refilled with a notice shows again.
TEST_F(TeamScreensTest, ACellHiddenWhileChatIsOffShowsAgainForANotice) {
    std::vector<TeamChat> chat = Messages(2);
    FrizoUITeamChat& panel = *OpenChat(chat).teamChatPanel;
    const Handle<Node> cell = panel.GetNode().Find("List/Cells/ChatMsg_1");
    ASSERT_TRUE(cell);
    FrizoUITeamChatMsg& message = *cell->GetComponent<FrizoUITeamChatMsg>();
    Player().SettingInfo.bChat = false;
    message.SetChat(chat[1], &panel);
    EXPECT_FALSE(cell->IsActive());

    TeamChat notice = chat[1];
    notice.msgType = "N";
    notice.msgBody = "Join";
    message.SetChat(notice, &panel);
    EXPECT_TRUE(cell->IsActive());
    EXPECT_TRUE(cell->Find("Joined")->IsActive());
    Player().SettingInfo.bChat = true;
}

// An empty chat still learns when lives may be asked for again.
TEST_F(TeamScreensTest, AnEmptyChatStillStartsTheAskButtonsTimer) {
    FrizoUITeamChat& panel = *OpenChat(Messages(1)).teamChatPanel;
    FrizoInteractionManager::Instance()->AskHeart();
    Settle();
    Answer(FrizoAPI::TeamChatList, TeamChatListResponse{});
    FrizoUITeam::Instance()->UpdateChat(false);
    Settle();
    runtime.StepFor(0.5f);
    EXPECT_EQ(panel.GetNode().Find("List/Cells")->ChildCount(), 0);
    EXPECT_FALSE(panel.GetNode().Find("Footer/AskLives")->IsActive());
    EXPECT_TRUE(panel.GetNode().Find("Footer/AskLivesLater")->IsActive());
    EXPECT_EQ(TextOf(panel, "Footer/AskLivesLater/Timer/Time"), "3h 59min");
    EXPECT_FALSE(FrizoUITeam::Instance()->IsLoadingShown());
}

// A blank message, of spaces or of invisible characters, is not sent and puts the keyboard away; one that the word
// filter refuses is not sent either, and the field opens again with it so that the player can change a word.
TEST_F(TeamScreensTest, TheChatSendsNoBlankMessageAndGivesAFilteredOneBack) {
    const struct {
        std::string typed;
        bool sent;
        bool backInTheField;
    } cases[] = {
        {"   ", false, false},    {"\u200b\u200c\u200d", false, false}, {"\u2060 \ufeff\u00ad\u180e", false, false},
        {"Go team", true, false}, {"what the shit", false, true},
    };
    FrizoUITeamChat& panel = *OpenChat(Messages(1)).teamChatPanel;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.typed));
        server.LogRequests();
        panel.OnClickSendChat();
        runtime.Step();
        Keyboard::Type(test.typed + "\n");
        runtime.StepFor(0.2f);
        EXPECT_EQ(Sent(FrizoAPI::TeamChatSend).size(), test.sent ? 1u : 0u);
        const std::shared_ptr<TextEntry> field = Keyboard::Current();
        ASSERT_EQ(field != nullptr, test.backInTheField);
        if (field) {
            EXPECT_EQ(field->text, test.typed);
            Keyboard::Close(KeyboardStatus::Canceled);
            runtime.StepFor(0.2f);
        }
    }
}

// A join from the info popup, and a change of team through its dialog, leave behind neither the info popup nor the
// ranking list that it was opened over: the next close of another popup brings back neither, with the teams as they
// were. The first joins the first team from none; the second changes from it to the third.
TEST_F(TeamScreensTest, AJoinOrAChangeLeavesNoPopupToComeBackLater) {
    Player().nickname = "Tester";
    OpenLobby(kTeamLevel);
    FrizoInteractionManager& client = *FrizoInteractionManager::Instance();
    for (const int64_t next : {1, 3}) {
        SCOPED_TRACE(next);
        ui->OpenPopUpUI(eOutGamePopUpUIType_StarRace_List, std::make_shared<FrizoUIStarRaceListOption>());
        OpenTeamInfo(next, TeamInfoPopUpType::None, [] {});
        Settle();
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_Team_Info));
        ui->CurPopUpUI.As<FrizoUITeamInfoPopUp>()->OnClickJoin();
        Settle();
        if (const Handle<FrizoUITeamChange> change = ui->CurPopUpUI.As<FrizoUITeamChange>()) {
            change->OnClickChangeTeam();
            Settle();
        }
        client.GetMyTeam();
        Settle();
        ASSERT_TRUE(client.myTeam);
        EXPECT_EQ(client.myTeam->teamData().teamSeq, next);
        ui->OpenPopUpUI(eOutGamePopUpUIType_SimplePopup);
        ui->ClosePopUpUI(nullptr, false);
        EXPECT_FALSE(ui->CurPopUpUI);
    }
}

// A change of teams to a closed one leaves the player in no team until it answers: whichever tab the change began on,
// the bar turns to a player's without a team, as after any start, and no tab offers the chat of a team that lets the
// player in only once it answers. A search keeps its results.
TEST_F(TeamScreensTest, AChangeToAClosedTeamShowsTheTabsOfAPlayerWithoutATeam) {
    constexpr int64_t kOpenTeam = 1;
    constexpr int64_t kClosedTeam = 2;
    struct Case {
        TeamTabType from;
        TeamTabType shown;
    };
    FrizoUITeam& screen = OpenChat(Messages(3));
    FrizoInteractionManager& client = *FrizoInteractionManager::Instance();
    for (const Case c : {Case{TeamTabType::Chat, TeamTabType::Teams}, Case{TeamTabType::MyTeam, TeamTabType::Teams},
                         Case{TeamTabType::SearchJoined, TeamTabType::SearchNotJoined}}) {
        SCOPED_TRACE(EnumName(c.from));
        screen.ShowTab(c.from);
        Settle();
        OpenTeamInfo(kClosedTeam, TeamInfoPopUpType::Search, {});
        Settle();
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_Team_Info));
        ui->CurPopUpUI.As<FrizoUITeamInfoPopUp>()->OnClickJoin();
        Settle();
        ui->CurPopUpUI.As<FrizoUITeamChange>()->OnClickChangeTeam();
        Settle();
        ASSERT_TRUE(client.myTeam);
        ASSERT_EQ(client.myTeam->allowJoin, "N");
        EXPECT_EQ(EnumName(screen.currentTab), EnumName(c.shown));
        EXPECT_EQ(EnumName(screen.teamTabs->currentTab), EnumName(c.shown));
        EXPECT_TRUE(screen.GetNode().Find("Content/Tabs/NotJoined")->IsActiveInTree());
        EXPECT_FALSE(screen.GetNode().Find("Content/Tabs/Joined")->IsActiveInTree());
        EXPECT_FALSE(screen.teamChatPanel->GetNode().IsActiveInTree());
        EXPECT_FALSE(screen.IsLoadFailedShown());

        // Back to the open team for the next case.
        client.LeaveTeam({}, {});
        client.JoinTeam(kOpenTeam, {});
        Settle();
        screen.Initialize(false);
        Settle();
        ASSERT_EQ(screen.currentTab, TeamTabType::Chat);
    }
}

// With ten gift hearts nothing is asked for, and the wait that the toast gives, long over, still reads a minute.
// The ask works again once a gift is used, so the toast names no wait, however long ago the last ask was.
TEST_F(TeamScreensTest, PlentyOfGiftHeartsAsksForNothingAndSaysThatAGiftMustBeUsedFirst) {
    FrizoUITeamChat& panel = *OpenChat(Messages(1)).teamChatPanel;
    constexpr int64_t kFiveHoursMs = 5LL * 60 * 60 * 1000;
    panel.remainedAskHeartTime = ServerSyncTimeManager::NowMs() - kFiveHoursMs;
    Player().GoodsInfo.heartBoxes.assign(10, {.clientCreatedDt = ServerSyncTimeManager::NowMs()});
    server.LogRequests();
    panel.OnClickAskHeartHelp();
    runtime.StepFor(0.2f);
    EXPECT_THAT(Sent(FrizoAPI::TeamChatAskHeart), IsEmpty());
    const auto labels = Scenes::WorldRoot().GetComponentsInChildren<Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Handle<Label>& label) {
        return label->PlainText().find("Use one of your gifts in Free Lives, then ask again.") != std::string::npos;
    }));
    EXPECT_FALSE(std::ranges::any_of(
        labels, [](const Handle<Label>& label) { return label->PlainText().find(" min.") != std::string::npos; }));
    Player().GoodsInfo.heartBoxes.clear();
}

// Below the team level the tab shows its notice alone, asks the server nothing, and a second look changes nothing.
TEST_F(TeamScreensTest, BelowTheTeamLevelOnlyTheNoticeShows) {
    const int below = Player().constValue.UnlockedTeam - 1;
    OpenLobby(below).MoveTap(FrizoLobby::kTeamTab);
    server.LogRequests();
    runtime.StepFor(1);
    FrizoUITeam& team = *FrizoUITeam::Instance();
    team.Initialize(false);
    runtime.StepFor(0.5f);
    EXPECT_TRUE(team.GetNode().Find("LowLevel")->IsActive());
    EXPECT_FALSE(team.GetNode().Find("Content/Tabs")->IsActive());
    EXPECT_TRUE(TextOf(team, "LowLevel/Card/Message").find(std::to_string(below + 1)) != std::string::npos);
    EXPECT_THAT(Sent(FrizoAPI::TeamRecommend), IsEmpty());
    EXPECT_THAT(Sent(FrizoAPI::TeamInfoDetail), IsEmpty());
}

// The create panel may pass the episodes' last stage by one step; the edit popup stops at it. Neither goes above the
// player's own level.
TEST_F(TeamScreensTest, TheRequiredLevelStepsByFiftyUpToWhatEachScreenAllows) {
    OpenLobby(3);
    const int last = Table<FrizoEpisodeTable>().GetLastStage();
    const int belowLast = (last - 1) / TeamLevelStep::kStep * TeamLevelStep::kStep;
    const int aboveIt = belowLast + TeamLevelStep::kStep;
    struct Case {
        int playerLevel;
        int shown;
        bool mayPassLastStage;
        std::optional<int> next;
    };
    const Case cases[] = {
        {120, 0, true, 50},
        {120, 50, false, 100},
        {120, 100, true, std::nullopt},
        {last + 100, belowLast, true, aboveIt},
        {last + 100, aboveIt, true, std::nullopt},
        {last + 100, belowLast, false, aboveIt <= last ? std::optional(aboveIt) : std::nullopt},
    };
    for (const Case& c : cases) {
        Player().StageInfo.nLastStageID = c.playerLevel;
        EXPECT_EQ(TeamLevelStep::Up(c.shown, c.mayPassLastStage), c.next)
            << "at level " << c.playerLevel << " from " << c.shown << (c.mayPassLastStage ? " creating" : " editing");
    }
    EXPECT_EQ(TeamLevelStep::Down(0), 0);
    EXPECT_EQ(TeamLevelStep::Down(50), 0);
}

// The create button waits for three characters that show: spaces around the name and characters that draw nothing do
// not make them up, as the server would refuse the name; a space between two words does.
TEST_F(TeamScreensTest, TheCreateButtonWaitsForThreeCharactersThatShow) {
    OpenLobby(kTeamLevel).MoveTap(FrizoLobby::kTeamTab);
    runtime.StepFor(2);
    FrizoUITeam& team = *FrizoUITeam::Instance();
    team.ShowTab(TeamTabType::Create);
    runtime.Step();
    FrizoUITeamCreate& create = *team.GetNode().GetComponentInChildren<FrizoUITeamCreate>();
    const std::pair<std::string_view, bool> cases[] = {
        {"Ab", false}, {" Ab ", false}, {"Abc", true}, {"ab\u200b", false}, {"ab\u00ad", false}, {"a b", true},
    };
    for (const auto& [name, enough] : cases) {
        create.CheckTeamNameTextCount(std::string(name));
        EXPECT_EQ(create.GetNode().Find("Footer/CreateTeam")->IsActive(), enough) << testing::PrintToString(name);
        EXPECT_EQ(create.GetNode().Find("Footer/CreateLocked")->IsActive(), !enough) << testing::PrintToString(name);
    }
}

// The rows go in one a frame; a newer answer that replaces the client's record meanwhile leaves the list as it began.
TEST_F(TeamScreensTest, ALeaderboardAnsweredAgainWhileItsRowsGoInKeepsItsList) {
    OpenLobby(kTeamLevel).MoveTap(FrizoLobby::kLeaderboardTab);
    Settle();
    FrizoUILeaderboard& board = *FrizoUILeaderboard::Instance();
    FrizoInteractionManager& client = *FrizoInteractionManager::Instance();
    const size_t count = client.leaderboard.value().worldRank.size();
    ASSERT_GT(count, 3u);
    board.LoadLeaderboard(FrizoUILeaderboard::LeaderboardTabType::Players, true, true);
    const Handle<Node> rows = board.GetNode().Find("Window/Mask/Players/Rows");
    runtime.StepUntil([&] { return rows->ChildCount() == 2; }, 5);
    ASSERT_EQ(rows->ChildCount(), 2u);
    FrizoLeaderboard newer;
    newer.worldRank.assign(count * 4, client.leaderboard->worldRank.front());
    client.leaderboard = newer;
    runtime.StepFor(2);
    EXPECT_EQ(rows->ChildCount(), count);
    EXPECT_FALSE(board.GetNode().Find("Loading")->IsActive());
}

// A guest sees the way to connect and sends nothing; once connected, the friends' ranking is asked for and shown.
TEST_F(TeamScreensTest, ConnectingFromTheLeaderboardShowsTheFriends) {
    FrizoFacebookManager::Initialize();
    Network().Login(eLoginPlatform::guest, {});
    Settle();
    FrizoLobby& lobby = OpenLobby(kTeamLevel);
    lobby.MoveTap(FrizoLobby::kLeaderboardTab);
    Settle();
    FrizoUILeaderboard& board = *FrizoUILeaderboard::Instance();
    server.LogRequests();
    board.LoadLeaderboard(FrizoUILeaderboard::LeaderboardTabType::Friends, true, true);
    EXPECT_TRUE(board.GetNode().Find("Window/Mask/Friends/Connect")->IsActive());
    EXPECT_THAT(Sent(FrizoAPI::LeaderboardFetch), IsEmpty());

    board.OnConnectFacebook();
    Settle();
    runtime.StepFor(1);
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), eLoginPlatform::facebook);
    EXPECT_FALSE(board.GetNode().Find("Window/Mask/Friends/Connect")->IsActive());
    EXPECT_TRUE(board.GetNode().Find("Window/Mask/Friends/List")->IsActive());
    EXPECT_FALSE(board.GetNode().Find("Loading")->IsActive());
    // The sign-in asks for the leaderboard as well, so the screen's own load is not the only one.
    EXPECT_THAT(Sent(FrizoAPI::LeaderboardFetch), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace frizo

#include "game/lobby/episodes/episode_list.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/label.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/sound/sound_manager.h"
#include "outgame_test.h"

namespace frizo {
namespace {

constexpr int kCards = 3;  // Fewer than the five episodes, so that the cards have to move.

class EpisodeListTest : public OutGameTest {
  protected:
    FrizoUIEpisodeList& Open(int stage) {
        OpenLobby(stage);
        const Handle<FrizoUIEpisodeList> list = Screen();
        list->rangeCount = kCards;
        ui->OpenSubUI(eOutGameSubUIType_EpisodeList);
        runtime.StepFor(0.5f);
        return *list;
    }

    // Built once, before its first opening.
    Handle<FrizoUIEpisodeList> Screen() {
        const Handle<FrizoUIEpisodeList> list = ui->OpenSubUI(eOutGameSubUIType_EpisodeList).As<FrizoUIEpisodeList>();
        list->OnClickClose();
        return list;
    }

    static std::vector<int> Cards(const FrizoUIEpisodeList& list) {
        std::vector<int> indexes;
        for (const auto& card : list.Items()) {
            indexes.push_back(card.index);
        }
        return indexes;
    }
};

TEST_F(EpisodeListTest, OpensOnTheCardsAroundThePlayersEpisode) {
    struct Case {
        int stage;
        std::vector<int> cards;
    };
    for (const Case& c : {Case{5, {1, 2, 3}}, Case{45, {2, 3, 4}}, Case{95, {3, 4, 5}}}) {
        FrizoUIEpisodeList& list = Open(c.stage);
        EXPECT_EQ(Cards(list), c.cards) << c.stage;
        list.OnClickClose();
        EXPECT_TRUE(list.Items().empty());
    }
}

TEST_F(EpisodeListTest, TheFirstEpisodeOpensAtTheBottomAndTheLeagueAtItsCard) {
    FrizoUIEpisodeList& list = Open(5);
    const Handle<ScrollView> view = list.View();
    EXPECT_FLOAT_EQ(view->Offset(), view->limits->max);
    list.OnClickClose();

    Player().ChampionsLeagueInfo.bIsChampionsLeague = true;
    Open(5);
    EXPECT_FLOAT_EQ(view->Offset(), view->limits->min);
}

// The league has no number and no levels of its own, so its card shows no badge or label for them, open or locked.
TEST_F(EpisodeListTest, NoCardShowsAnEmptyLabel) {
    for (const bool inLeague : {false, true}) {
        Player().ChampionsLeagueInfo.bIsChampionsLeague = inLeague;
        FrizoUIEpisodeList& list = Open(45);
        for (const Handle<Label>& label : list.GetNode().GetComponentsInChildren<Label>()) {
            EXPECT_NE(label->PlainText(), "") << label->GetNode().Path() << (inLeague ? " in the league" : "");
        }
        list.OnClickClose();
    }
}

// "Top" ends where a drag upwards ends: at the league's card, the top one, whole in view, in the league or not.
TEST_F(EpisodeListTest, TopShowsTheLeaguesCardWhole) {
    for (const bool inLeague : {false, true}) {
        Player().ChampionsLeagueInfo.bIsChampionsLeague = inLeague;
        FrizoUIEpisodeList& list = Open(45);
        list.OnTop();
        const Handle<ScrollView> view = list.View();
        EXPECT_FLOAT_EQ(view->Offset(), view->limits->min) << (inLeague ? "in the league" : "");
        const Node& card = *view->Content().Find("League");
        const float top =
            view->Content().position.y + card.position.y + card.GetComponent<FrizoUIEpisodeListUnit>()->height / 2;
        EXPECT_LE(top, view->View().max.y + 0.5f) << (inLeague ? "in the league" : "");
        list.OnClickClose();
    }
}

TEST_F(EpisodeListTest, ScrollingEndToEndKeepsItsCardsAroundTheEpisodeInView) {
    FrizoUIEpisodeList& list = Open(45);
    const Handle<ScrollView> view = list.View();
    struct Case {
        float offset;
        std::vector<int> cards;
    };
    for (const Case& c : {Case{view->limits->min, {3, 4, 5}}, Case{view->limits->max, {1, 2, 3}}}) {
        view->ScrollTo(c.offset);
        view->moved.Raise();
        EXPECT_EQ(Cards(list), c.cards) << c.offset;
    }
    list.OnCurrentEpisode();
    EXPECT_EQ(Cards(list), (std::vector<int>{2, 3, 4}));
}

TEST_F(EpisodeListTest, ANewEpisodeIsCelebratedOnceAndNeverAtTheFirstStage) {
    std::vector<std::string> shown;
    for (const int stage : {1, 21, 21}) {
        OpenLobby(stage);
        const auto popup = ui->CurPopUpUI.As<FrizoUIEpisodeunlocked>();
        shown.push_back(popup ? TextOf(*popup, "Name") : "");
        ui->ClosePopUpUI(nullptr, true);
    }
    EXPECT_THAT(shown, testing::ElementsAre("", "Sunny Lagoon", ""));
}

// The fanfare hushes the music for some seconds; leaving the lobby in the middle of the hush ends the popup but not
// the hush, and the music comes back all the same.
TEST_F(EpisodeListTest, TheMusicComesBackAfterTheFanfareAlsoWhenTheLobbyIsLeftDuringIt) {
    OpenLobby(21);
    ASSERT_TRUE(ui->CurPopUpUI.As<FrizoUIEpisodeunlocked>());
    const AudioSource& music = *FrizoSoundManager::instance->BGM;
    runtime.StepFor(1.5f);
    EXPECT_LT(music.volume, 0.01f);

    Scenes::Load("FrizoOutgameUI");
    runtime.StepFor(6);
    EXPECT_FLOAT_EQ(music.volume, 1);
}

}  // namespace
}  // namespace frizo

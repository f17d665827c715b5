#pragma once

#include <vector>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
class Panel;
class ScrollView;
class Sprite;
class TweenAlpha;
}  // namespace engine

namespace frizo {

class FrizoUIEpisodeListUnit;

// A landscape loaded into a card or a popup draws among the parts of what holds it.
void FollowTheCard(Node& background);

// The list of every episode as a tall card, the first at the bottom and the latest at the top, with the champions
// league's card above them all. However many episodes there are, only `rangeCount` cards exist: they move to the
// other end of the list as it scrolls. Two buttons jump to the player's episode and to the top.
class FrizoUIEpisodeList : public FrizoOutGameSubUIBase {
  public:
    static void Describe(Schema<FrizoUIEpisodeList>& schema);

    struct InfiniteItem {
        int index = 0;  // The episode's number.
        Handle<Node> item;
    };

    // How many cards exist at once.
    int rangeCount = 5;

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_EpisodeList; }

    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnTop();
    void OnCurrentEpisode();
    void ShowScrollBar(bool isActive);
    void ResetCustomMovement();
    void Update() override;

    // The first and last episode of the cards built around that episode, inclusive.
    std::pair<int, int> GetInitializeEpisodeRange(int episodeNum) const;
    const std::vector<InfiniteItem>& Items() const { return itemList; }
    Handle<ScrollView> View() const { return scrollView; }

  private:
    void OnOpen(int stage);
    void OnClose();
    void Refresh(int stage);
    void BuildCards(int episodeNum);
    void ScrollToCard(int episodeNum);
    void JumpToEpisode(int currentEpisodeNum, int stage);
    void DestroyCards();
    void OnMoved();
    void Recycle();
    void MoveCard(InfiniteItem& card, int index);
    void ShowIndicator();
    void FadeButton(Handle<TweenAlpha> button, bool show);
    float CardY(int index) const { return (static_cast<float>(index) - 0.5f) * unitHeight; }
    float LeagueY() const { return unitHeight * (static_cast<float>(maxItemCount) + 0.5f); }
    int CurrentEpisode() const;
    void SetLimits();

    Handle<ScrollView> scrollView;
    Handle<Node> table;
    Handle<Node> itemPrefab;
    Handle<FrizoUIEpisodeListUnit> championsLeague;
    Handle<TweenAlpha> upButton;
    Handle<TweenAlpha> downButton;
    Handle<Node> scrollIndicator;
    Handle<Sprite> scrollBG;
    Handle<TweenAlpha> scrollBarTween;

    int maxItemCount = 0;
    float unitHeight = 0;
    std::vector<InfiniteItem> itemList;
    bool isInitialized = false;
};

// One episode's card in the list, or the champions league's.
class FrizoUIEpisodeListUnit : public Component {
  public:
    static void Describe(Schema<FrizoUIEpisodeListUnit>& schema);

    // Height of a card with its gap, in the list.
    float height = 0;

    void Setup(int episodeNum, bool isChampionsLeague);
    bool IsLocked() const { return episodeLock->IsActive(); }

  private:
    void SetUpLeague();
    void ShowBackground(const std::string& name, Handle<Sprite> fallback, const std::string& sprite);

    Handle<Label> episodeNumber;
    Handle<Label> episodeRange;
    Handle<Node> episodeUnlock;
    Handle<Label> episodeNameUnlock;
    Handle<Sprite> episodeUnlockImage;
    Handle<Node> episodeLock;
    Handle<Label> episodeNameLock;
    Handle<Sprite> episodeLockImage;
    Handle<Node> objSpineBg;
    float backgroundScale = 1;
};

// Celebrates the first stage of a new episode.
class FrizoUIEpisodeunlocked : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIEpisodeunlocked>& schema);

    void OnOpened(UIOption option) override;
    void OnClickClose() override;

  private:
    // The fanfare plays over a hush of the music.
    static constexpr float kFadeSeconds = 1;
    static constexpr float kQuietSeconds = 4;

    static void AskForNickname();

    Handle<Node> root;
    Handle<Label> episodeLabel;
    float backgroundScale = 1;
};

}  // namespace frizo

#pragma once

#include <functional>

#include "game/outgame/screens/screen_base.h"

namespace engine {
class Animator;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

// The main screen: a strip of five tab pages, with the episode's landscape and the play button on the middle one. It
// keeps the alarms for the change of day and the ends of events, and follows the network going and coming.
class FrizoLobby : public FrizoOutGameMainUIBase {
  public:
    enum Tab { kShopTab, kLivesTab, kHomeTab, kTeamTab, kLeaderboardTab, kTabCount };

    static void Describe(Schema<FrizoLobby>& schema);
    // Empty until the lobby of this scene has been shown.
    static Handle<FrizoLobby> Instance() { return instance; }

    Handle<Label> uiGoldCountLabel;
    Handle<Panel> pTop;
    // Where rewards fly to.
    Handle<Node> objGoldPos;
    Handle<Node> objHeartPos;
    int currTapIndex = kHomeTab;
    bool isDirectingEnded = false;  // The first opening sequence is over.

    // The screen on the page that is centred now.
    Handle<FrizoOutGameMainUIBase> CurrUI() const;
    void MoveTap(int nTapIndex);

    void SetCoinCount();
    // Counts the gold label from one amount to the other.
    void UpdateCost(int64_t now, int64_t end);
    // Plays the queued fly-ins.
    void LobbyRewardGetProcessing();
    void OnFinishDeferredPurchase(std::string finishedProduct, std::function<void()> btnCallback);

    void OnOpened(UIOption option) override;
    void Awake() override;

  private:
    static inline Handle<FrizoLobby> instance;
};

}  // namespace frizo

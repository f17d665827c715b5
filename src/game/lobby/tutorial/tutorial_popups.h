#pragma once

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

// A lesson's explanation: Zubly says what the lifted button does, and the popup closes on its button. It covers only
// itself, so that the button it explains takes taps through it.
class FrizoOutGameTutorialExplanation : public FrizoOutGamePopUpUIBase {
  public:
    void OnClickClose() override;
};

// The classes that the lessons' explanations are built of, by their popup.
class FrizoOutGameTutorialAutoStart : public FrizoOutGameTutorialExplanation {};
// The star chest's lessons. One that speaks of a full chest says how far it has filled instead while it is not full,
// since a star can be lost on the way to its level.
class FrizoOutGameTutorialStarCollect : public FrizoOutGameTutorialExplanation {
  public:
    static void Describe(Schema<FrizoOutGameTutorialStarCollect>& schema);
    void OnOpened(UIOption option) override;

  private:
    Handle<engine::Label> message;
    std::string fullKey;
    std::string fillingKey;
};
class FrizoOutGameTutorialCrownRushMSG : public FrizoOutGameTutorialExplanation {};
class FrizoOutGameTutorialTeamChestMSG : public FrizoOutGameTutorialExplanation {};
class FrizoOutGameTutorialEvilSpiderLobbyMSG : public FrizoOutGameTutorialExplanation {};

// Shows an item of the stage and gives the player four of it the first time it closes.
class FrizoOutGameTutotialItem : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoOutGameTutotialItem>& schema);
    static constexpr int kGift = 4;

    void OnClickClose() override;

  private:
    eOutGameTutorialType eTutoType = eOutGameTutorialType_NONE;
    eGoodsType eItemType = eGoodsType_NONE;
};

// What the team button shows the first time it is tapped; closing it is the end of the team lesson.
class FrizoOutGameTutotialTeamJoin : public FrizoOutGamePopUpUIBase {
  public:
    void OnClickClose() override;
};

// The gift of thirty minutes of infinite hearts: closing it sends the heart flying to the lives counter, and the
// flight's end (MoveInfinityHeartEnd) finishes the lesson.
class FrizoOutGameTutorialInfinityHeart : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoOutGameTutorialInfinityHeart>& schema);

    void Awake() override;
    void OnOpened(UIOption option) override;
    void OnClickClose() override;

  private:
    Handle<Node> objHeart;
    Handle<Animator> ani;
    Vec2 heartHome;  // The flight moves the heart away.
    bool isFlying = false;
};

// Flies the gift's heart to the lobby's lives counter when its clip says so, then ends the lesson.
class MoveInfinityHeartEnd : public Component {
  public:
    static void Describe(Schema<MoveInfinityHeartEnd>& schema);
    static constexpr float kFlightSeconds = 1;

    void PopHeartEnd();

  private:
    void OnArrived();

    Handle<Node> objHeart;
};

}  // namespace frizo

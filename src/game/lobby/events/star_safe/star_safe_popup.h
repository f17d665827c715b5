#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

struct FrizoStarSafeInfo;

// The safe's gauge, which fills up to its coins when it is shown.
class FrizoUIStarSafeGauge : public Component {
  public:
    static void Describe(Schema<FrizoUIStarSafeGauge>& schema);

    void SetUp(const FrizoStarSafeInfo& info);

  private:
    Routine Fill(float target);

    Handle<Label> label;
    Handle<ProgressBar> progress;
    RoutineId filling{};
};

// The time left to buy a full safe. When it runs out the popup closes.
class FrizoUIStarSafeTimer : public Component {
  public:
    static void Describe(Schema<FrizoUIStarSafeTimer>& schema);

    void StartTimer(const FrizoStarSafeInfo& info, std::function<void()> onEnd);
    void Stop() { starSafeInfo = nullptr; }
    void Update() override;

    const FrizoStarSafeInfo* starSafeInfo = nullptr;
    std::function<void()> endCallback;

  private:
    Handle<Label> timeLabel;
    Handle<Label> descLabel;
};

// The coin bank that stars fill: its gauge while it fills, the offer to buy it for a day once full, and the open safe
// once bought.
class FrizoUIStarSafe : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIStarSafe>& schema);

    void OnOpened(UIOption option) override;
    void OnClosed(UIOption option) override;
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_StarSafe; }
    void OnClickPurchase();
    void OnClickClose() override;
    // Once the player has seen the notice of the purchase: the safe opens.
    void FinishPurchase();
    void SetAllboxObjOff();

  private:
    void Initialze();

    Handle<Node> safeboxNormal;
    Handle<Node> safeboxFull;
    Handle<Node> safeboxOpened;
    Handle<Node> purchaseBtnOn;
    Handle<Node> purchaseBtnOff;
    Handle<Label> purchasePriceLabel;
    Handle<Label> purchasePriceLabelDimmed;
    Handle<Animator> anim;
    Handle<Animator> getGoldAnim;
    Handle<FrizoUIStarSafeGauge> gauge;
    Handle<FrizoUIStarSafeTimer> timer;
    bool isBuying = false;
};

}  // namespace frizo

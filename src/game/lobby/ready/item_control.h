#pragma once

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine

namespace frizo {

class BoosterDialog;

// One booster button of a ready or fail dialog. It notes the choice in the player's record, where the stage reads it,
// and offers the booster for sale when the player has none.
class FrizoItemControl : public Component {
  public:
    static void Describe(Schema<FrizoItemControl>& schema);

    bool bIsSelect = false;

    // Shows what the wallet holds of that booster, and deselects it.
    void SetData(const FrizoGoodsInfo& data);
    void ChangeClickState(bool state);
    void OnClickItem();
    // Selects the booster, if one was bought.
    void OnFinishPurchase();
    eGoodsType Booster() const { return ItemData.eType; }
    // Selects it again after its dialog has opened anew, while one is held.
    void ChooseAgain();

  private:
    int Held() const;
    bool IsRecommended() const;
    bool IsInStage() const;
    // The nearest above the button, or null.
    BoosterDialog* Dialog() const;
    void Select(bool select);
    void BuyInLobby();
    void BuyInStage();
    void LogChoice() const;
    void Log(std::string parameter) const;

    FrizoGoodsInfo ItemData;
    Handle<Sprite> buttonSP;
    std::string itemOnSpriteName;
    std::string itemOffSpriteName;
    Handle<Label> itemCountLB;
    Handle<Node> objCount;
    Handle<Node> objPlus;
    Handle<Node> ItemSelectSP;
    Handle<Node> objLock;
    Handle<Node> objRecommand;
    Handle<TweenScale> tweenScale;
};

}  // namespace frizo

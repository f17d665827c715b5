#pragma once

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
}

namespace frizo {

// The prize of a broken cylinder: one of a booster, explained the first time. Closing it pays.
class FrizoOutGameEvilSpiderReward : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoOutGameEvilSpiderReward>& schema);

    void OnClick_Tuto();
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

  private:
    Handle<Node> objTuto;
    eGoodsType eItemType = eGoodsType_NONE;
};

// What the boss map is about, in two moving pictures.
class FrizoUIOutGameBossInfoDialog : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIOutGameBossInfoDialog>& schema);

    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

  private:
    Handle<Animator> ani1;
    Handle<Animator> ani2;
};

// On the boss's highlight in the map's first tutorial: the highlight's clip ends by calling EndTuto.
class FrizoOutGameEvilSpiderBossTuto : public Component {
  public:
    static void Describe(Schema<FrizoOutGameEvilSpiderBossTuto>& schema);

    void EndTuto();
};

}  // namespace frizo

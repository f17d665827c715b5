#pragma once

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Label;
class Panel;
class Sprite;
}  // namespace engine

namespace frizo {

// One button of the item bar. It selects its item, or offers it for gold when the player has none.
class FrizoUIItemButton : public Component {
  public:
    static void Describe(Schema<FrizoUIItemButton>& schema);

    eGoodsType nItemId = eGoodsType_NONE;
    Handle<Panel> panel;
    Handle<Animator> animator;
    Handle<Node> objFinger;
    bool bSelect = false;

    // Also shows the lock or the item.
    bool IsOpenItem();
    void UpdateButton();
    void OnButtonDown();
    void Select(bool select);
    void SetTouchable(bool touchable);

    void Awake() override;
    void Update() override { UpdateButton(); }

  private:
    bool IsUnlocked() const;
    int GetItemCount() const;
    bool TakesTap();
    void Choose();

    Handle<Node> objIcon;
    Handle<Node> objLock;
    Handle<Node> objItemCount;
    Handle<Label> countLabel;
    Handle<Sprite> plusIcon;
    Handle<Node> objSelectEffect;
};

}  // namespace frizo

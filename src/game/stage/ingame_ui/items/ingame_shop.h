#pragma once

#include <functional>
#include <string>

#include "game/foundation/escape_key_process.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

class ShopShelf;

// Sells gold packs and bundles when gold runs short in a stage. On closing it returns to whatever opened it.
// The back key does nothing here.
class FrizoUIIngameShop : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUIIngameShop>& schema);

    bool bIsEnable = false;

    // The last two count only when it opens.
    void Enable(bool enable, ShopOpener nPreType = ShopOpener::None, std::function<void()> onReturn = {});
    void BuyProduct(const std::string& globalID);

  private:
    void ReturnTo(ShopOpener opener);

    Handle<ShopShelf> shelf;
    ShopOpener nPrePopUp = ShopOpener::None;
    std::function<void()> callback;
};

}  // namespace frizo

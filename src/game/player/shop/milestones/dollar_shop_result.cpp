/*
 * Shows the goods of a bought pack in a row of prepared units that appear one after the other.
 * Initialize hides the units and fills as many as there are goods, then Reveal turns the filled
 * ones on with a sound and scrolls along. Confirm, which closing the popup also calls, leads back
 * to the shop if the current pack is marked as bought.
 */
#include "game/player/shop/milestones/dollar_shop_result.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/shop/milestones/dollar_shop.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr const char* kRevealSound = "06";
constexpr float kPanDelay = 0.1f;
constexpr float kRevealPause = 0.5f;
// Scrolling starts with the unit after this many, the fifth.
constexpr int kUnitsInView = 4;

struct Picture {
    eGoodsType goods;
    std::string_view sprite;
};

constexpr Picture kPictures[] = {
    {eGoodsType_GOLD_PAID, "dollarShop_reward_02"},    {eGoodsType_BOOSTER_FIREWORK, "dollarShop_reward_03"},
    {eGoodsType_BOOSTER_BOMB, "dollarShop_reward_04"}, {eGoodsType_BOOSTER_MIRRORBALL, "dollarShop_reward_05"},
    {eGoodsType_GAME_HAMMER, "dollarShop_reward_06"},  {eGoodsType_GAME_PUNCH, "dollarShop_reward_07"},
    {eGoodsType_GAME_IRON, "dollarShop_reward_08"},    {eGoodsType_GAME_SHUFFLE, "dollarShop_reward_09"},
};

}  // namespace

COMPONENT(FrizoUIDollarShopUnit) {
    FIELDS(itemSprite, itemCountLabel);
}

COMPONENT(FrizoUIDollarShopResult) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(scroll, units);
    HANDLERS(Confirm);
}

void FrizoUIDollarShopUnit::Initialize(eGoodsType itemType, int count) {
    // Goods without a picture in the table keep the sprite that the unit already had.
    if (const Picture* const picture = FindRow(kPictures, &Picture::goods, itemType)) {
        itemSprite->SetSprite(picture->sprite);
    }
    // Also tells Reveal that the unit is in use. The node stays hidden until then.
    itemCount = count;
    itemCountLabel->SetText(Format("x{0}", count));
}

void FrizoUIDollarShopResult::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto result = OptionAs<FrizoUIDollarShopResultOption>(option)) {
        Initialize(result->goods);
    }
}

void FrizoUIDollarShopResult::Initialize(const FrizoSpecialShopManager::Goods& goods) {
    // Every unit is reset first, so none keeps a count from an earlier opening and gets revealed.
    for (const Handle<FrizoUIDollarShopUnit>& unit : units) {
        unit->itemCount = 0;
        unit->GetNode().SetActive(false);
    }
    size_t slot = 0;
    for (const auto& [type, count] : goods) {
        // Kinds of goods beyond the number of units get no slot.
        if (slot < units.size()) {
            units[slot++]->Initialize(type, count);
        }
    }
    StartRoutine(Reveal());
}

// Each filled unit takes 0.1 and then 0.5 seconds, so five of them take about 3 seconds.
Routine FrizoUIDollarShopResult::Reveal() {
    int shown = 0;
    for (const Handle<FrizoUIDollarShopUnit>& unit : units) {
        if (unit->itemCount <= 0) {
            continue;
        }
        unit->GetNode().SetActive(true);
        FrizoSoundManager::instance->PlayFx(kRevealSound);
        co_await Seconds(kPanDelay);
        // Only revealed units count, not the skipped ones. The end of the scroll is read after the
        // unit is active and the delay is over.
        if (++shown > kUnitsInView) {
            scroll->SpringTo(scroll->Ends().max);
        }
        co_await Seconds(kRevealPause);
    }
}

// A pack that was settled at a later stage has no offer to go back to.
void FrizoUIDollarShopResult::Confirm() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->ClosePopUpUI(this, false);
    if (Player().specialShopInfo.isDollarShopPurchased) {
        // The default option asks for the animation, so the shop opens with the pack being sold
        // out.
        ui->OpenPopUpUI(eOutGamePopUpUIType_DollarShop, std::make_shared<FrizoUIDollarShopOption>());
    }
}

}  // namespace frizo

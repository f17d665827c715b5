// The UI manager's account popups. They stand with the sign-in, above the screen system, since they name the linked
// platforms, grant the link gift into the wallet and read the store's product names.
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/shop/cost_director.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info_manager.h"
#include "game/screens/popups/simple_popup.h"
#include "game/screens/popups/warning_popup.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/startup/sign_in/social_platform.h"

namespace frizo {
namespace {

constexpr std::string_view kLinkedKey = "LinkWithPlatform";
constexpr int kLinkGiftGold = 100;

// The texts whose keys are the prefix and each of the endings, with the actions.
UIOption AccountOption(std::string_view prefix, std::initializer_list<std::string_view> endings,
                       ButtonActions actions) {
    std::vector<std::string> texts;
    for (const std::string_view ending : endings) {
        texts.push_back(Localized(OutGame, fmt::format("{}_{}", prefix, ending)));
    }
    return SimpleOption(std::move(texts), std::move(actions));
}

}  // namespace

ButtonActions FrizoOutGameUIManager::OrClose(ButtonActions actions) {
    if (actions.empty()) {
        actions.emplace_back([this] { ClosePopUpUI(nullptr, true); });
    }
    return actions;
}

// The purchase flow hands over the product's id: the player reads the store's name for it.
void FrizoOutGameUIManager::ShowRestoreProductPopup(std::string_view productName, std::function<void()> btnCallback) {
    const Handle<FrizoIAPManager> purchases = FrizoIAPManager::Instance();
    const std::string storeName = purchases ? Trim(purchases->GetlocalizedProductName(productName)) : "";
    const bool named = !storeName.empty() && storeName != "unknown";
    std::vector<std::string> texts{
        Localized(OutGame, "Lobby_Purchase_Title"),
        Localized(OutGame, "Lobby_Purchase_Desc", named ? storeName : std::string(productName)),
        Localized(OutGame, "Lobby_Settings_Signout_Disconnected_Continue")};
    OpenPopUpUI(eOutGamePopUpUIType_SimplePopup, SimpleOption(std::move(texts), {std::move(btnCallback)}));
}

void FrizoOutGameUIManager::ShowAccountDisconnectedPopup(std::function<void()> actions) {
    const auto proceed = [this, actions] {
        if (actions) {
            actions();
        }
        ClosePopUpUI(nullptr, true);
    };
    OpenPopUpUI(eOutGamePopUpUIType_AccountDisconnected,
                AccountOption("Lobby_Settings_Signout_Disconnected", {"Title", "Desc", "Continue"}, {proceed}));
}

void FrizoOutGameUIManager::ShowSignOutAccountWarningPopup(ButtonActions actions) {
    OpenPopUpUI(eOutGamePopUpUIType_AccountWarning,
                AccountOption("Lobby_Settings_SignOut", {"Title", "Desc1", "Warning", "Desc2", "Yes", "No"},
                              OrClose(std::move(actions))));
}

void FrizoOutGameUIManager::ShowSyncAccountSuccessPopup(eLoginPlatform platform, ButtonActions actions) {
    const SocialPlatform* const social = SocialPlatform::Of(platform);
    if (!social) {
        return;
    }
    OpenPopUpUI(eOutGamePopUpUIType_AccountSuccess,
                AccountOption(social->TextKey("Success"), {"Title", "Desc", "Continue"}, OrClose(std::move(actions))));
    CrypPlayerPrefs::SetBool("changeUser", false);
}

bool FrizoOutGameUIManager::ShowSyncAccountGiftPopup(eLoginPlatform platform, ButtonActions actions) {
    if (FrizoConnectionState::IsAirplaneMode() || !CrypPlayerPrefs::GetBool(kLinkedKey)) {
        return false;
    }
    const SocialPlatform* const social = SocialPlatform::Of(platform);
    if (!social) {
        return true;
    }
    CrypPlayerPrefs::SetBool(kLinkedKey, false);
    FrizoGoods& wallet = Player().GoodsInfo;
    if (!wallet.AddUserGoods(eGoodsType_GOLD_FREE, kLinkGiftGold, kLinkedKey)) {
        return true;
    }
    CostDirector::OnLobbyGoldCountAsked().Raise(wallet.GetGold() - kLinkGiftGold, wallet.GetGold(), {});
    FrizoUserInfoManager::Instance()->SyncData();
    OpenPopUpUI(eOutGamePopUpUIType_AccountSuccessGift,
                AccountOption(social->TextKey("Success"), {"Success_Title", "Success_Desc", "Claim"},
                              OrClose(std::move(actions))));
    return true;
}

void FrizoOutGameUIManager::ShowAccountWithdrawPopup(std::function<void()> actions) {
    auto option = std::make_shared<FrizoUIWarningPopupOption>();
    option->titleText = Localized(OutGame, "DeleteAccount");
    option->desc = Localized(OutGame, "DeleteAccountDesc");
    option->onOK = std::move(actions);
    OpenPopUpUI(eOutGamePopUpUIType_Warning, std::move(option));
}

// The retry belongs to the button alone: were the close button and the back key to retry as well, a link that keeps
// failing would leave the player no way out of the popup.
void FrizoOutGameUIManager::ShowErrorPopup(ErrorType errorType, ButtonActions actions) {
    if (const SocialPlatform* const social = SocialPlatform::Reporting(errorType)) {
        const std::string prefix = social->TextKey(errorType == social->failed ? "Failed" : "Blocked");
        actions = OrClose(std::move(actions));
        if (actions.size() == 1) {
            actions.emplace_back([this] { ClosePopUpUI(nullptr, true); });
        }
        OpenPopUpUI(eOutGamePopUpUIType_AccountFailed,
                    AccountOption(prefix, {"Title", "Desc", "Try"}, std::move(actions)));
    }
}

}  // namespace frizo

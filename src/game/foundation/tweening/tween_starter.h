#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/motion/widget_tween.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Plays a screen's widget tweens by name, and calls back when the last play has ended.
//
//     <FrizoTweenStarter><tweenerSettingList id_="close" tweener_="Card"/></FrizoTweenStarter>
class FrizoTweenStarter : public Component {
  public:
    using Callback = std::function<void()>;

    struct TweenerSetting {
        static void Describe(Schema<TweenerSetting>& schema);

        std::string id_;
        Handle<WidgetTween> tweener_;
    };

    static void Describe(Schema<FrizoTweenStarter>& schema);

    std::vector<TweenerSetting> tweenerSettingList;
    bool bPlayforwardOnEnable = true;

    // Each runs the whole way. An unknown id does nothing.
    void PlayForward(std::string_view id, Callback callback = {});
    void PlayForward(int index, Callback callback = {});
    void PlayReverse(std::string_view id, Callback callback = {});
    void PlayReverse(int index, Callback callback = {});
    void ResetToBeginning(int index);

    // Called with the id whenever a forward play ends.
    ListenerId AddPlayForwardEndCallback(const Object* owner, std::function<void(const std::string&)> callback);
    void RemovePlayForwardEndCallback(ListenerId id);

    void Awake() override;
    void OnEnable() override;

  private:
    Routine PlayFirstSoon();
    void Play(int index, bool forward, Callback callback);
    void StopAwaiting();
    WidgetTween& TweenAt(int index) const { return *tweenerSettingList.at(index).tweener_; }

    std::map<std::string, int, std::less<>> dTweenerSetting;
    int nLastPlayedIndex = -1;
    Event<const std::string&> onPlayForwardEndCallback_;
};

}  // namespace frizo

#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// The busy wheel, which the back key can call off when it has an action for that.
class FrizoIndicator : public Component {
  public:
    static void Describe(Schema<FrizoIndicator>& schema);

    bool IsShowIndicator() const { return bIsShowIndicator; }
    void ShowIndicator(bool enable, bool isloading);
    void EndIndicator() { _onEscape = nullptr; }
    // An empty id leaves the bare wheel; any other changes nothing.
    void SetLabel(std::string_view strid);
    void SetEscapeCallback(std::function<void()> escape) { _onEscape = std::move(escape); }
    void OnEscapeIndicator();

  private:
    Handle<Label> _indicatorDescLB;
    Handle<Sprite> _indicatorBG;
    bool bIsShowIndicator = false;
    std::function<void()> _onEscape;
};

}  // namespace frizo

#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace frizo {

NAMED_ENUM_CLASS(LobbyTab, HeartBox);

// The badge on the lives tab, which counts the gift hearts in storage.
class FrizoLobbyCountIndicator : public Component {
  public:
    static void Describe(Schema<FrizoLobbyCountIndicator>& schema);
    // A paused badge keeps its number, so that it does not run ahead of a reward that is still flying in.
    static void Pause(LobbyTab tab, bool on);

    bool IsPause() const;

    void Start() override { Show(); }
    void Update() override;

  private:
    void Show();

    LobbyTab type = LobbyTab::HeartBox;
    Handle<Node> obj;
    Handle<Label> label;
    size_t count = 0;
};

}  // namespace frizo

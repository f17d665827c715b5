#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace platform {

// The stand-in help desk's page, over everything that the game shows: the answers to the questions players ask most,
// and the id by which the studio would know the player. Writing to the studio needs the phone's desk, and the page
// says so.
class HelpPage : public engine::Component {
  public:
    static void Describe(engine::Schema<HelpPage>& schema);
    // An empty id is left out.
    static engine::Handle<HelpPage> Show(const std::string& playerId);

    void OnClickClose();

  private:
    engine::Handle<engine::Label> playerIdLabel;
};

}  // namespace platform

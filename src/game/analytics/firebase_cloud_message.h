#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Registers the device for push messages.
class FrizoFirebaseCloudMessage : public Component {
  public:
    static constexpr std::string_view topic = "testTopic";

    bool isInitialized = false;
    std::string deviceToken;  // Never logged: whoever has it can push to this device.

    void Initialize();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived() const;

    void OnApplicationFocus(bool focused) override { isFocused = focused; }

  private:
    bool isFocused = true;
};

}  // namespace frizo

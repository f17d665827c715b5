#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Base of what makes the button on its node open a screen, which it names by the full name of its type.
class OpenScreenButton : public Component {
  public:
    static void Describe(Schema<OpenScreenButton>& schema);

    std::string strUiTypeNameToOpen;

    void Awake() override;

  protected:
    // False when no type has that name.
    virtual bool Open() = 0;

  private:
    void OnClickUIButton();
};

// Opens a sub screen.
class FrizoOpenSubUIBtn : public OpenScreenButton {
  protected:
    bool Open() override;
};

// Opens a popup.
class FrizoUIOpenPopupUIBtn : public OpenScreenButton {
  protected:
    bool Open() override;
};

}  // namespace frizo

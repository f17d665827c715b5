#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/label.h"
#include "game/foundation/localization/text_types.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Gives the label on its node the font of the device's language, nudges it for scripts that sit higher or lower, and
// replaces each "<table=37>" in its text with that row of the language table.
class FrizoUIFont : public Component {
  public:
    static void Describe(Schema<FrizoUIFont>& schema);

    // Nothing for a language that keeps each label's own font.
    static std::optional<Font> GetGlobalFont();
    static std::optional<Font> GetGlobalDynamicFont();
    // Also becomes the dynamic font from now on.
    static std::optional<Font> GetGlobalThaiFont();
    // A ">" before the first token ends the replacing.
    static std::string GetTableText(std::string text, LocalizedStringType stringType);

    LocalizedStringType stringType = LocalizedStringType::None;

    void Awake() override { Init(); }
    void Init();
    void SetFont();
    void SetTableData();
    // Shows the token itself: SetTableData prefers the text that the label woke with.
    void SetTableCmd(std::string_view id);
    // The label shapes both scripts as it lays them out.
    void SetArabicText(std::string text) { Show(std::move(text)); }
    void SetThaiText(std::string text) { Show(std::move(text)); }

  private:
    void Show(std::string text);

    Handle<Label> label;
    std::string src;
    bool isSetUpFinished = false;
};

}  // namespace frizo

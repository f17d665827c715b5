/*
 * Applies the nickname rules: Attach filters typing one character at a time, and IsClean checks a
 * whole name against the filter table.
 */
#include "game/teams/nickname/nickname_rule.h"

#include "engine/ui/text_field.h"
#include "game/foundation/tables/filter_table.h"
#include "game/screens/overlays/toast_message.h"

namespace frizo {
namespace {

bool IsLetterOrDigit(char32_t character) {
    // Only the plain Latin ranges pass, so an accented letter, a space or an underscore is
    // refused.
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

}  // namespace

void NicknameRule::Attach(TextField& field) {
    field.limit = static_cast<int>(kMaxLength);
    field.validator = [](char32_t character) {
        if (!IsLetterOrDigit(character)) {
            ShowToast(FrizoUIToastMessage::kBottom, "Toast_NotSupported");
            return false;
        }
        return true;
    };
}

bool NicknameRule::IsClean(std::string_view name) {
    return Table<FrizoFilterTable>().IsSafeString(name);
}

}  // namespace frizo

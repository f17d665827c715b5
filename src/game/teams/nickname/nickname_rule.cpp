#include "game/teams/nickname/nickname_rule.h"

#include "engine/ui/text_field.h"
#include "game/foundation/tables/filter_table.h"
#include "game/outgame/overlays/toast_message.h"

namespace frizo {
namespace {

bool IsLetterOrDigit(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

}  // namespace

void NicknameRule::Attach(TextField& field) {
    field.validator = [&field](char32_t character) {
        if (field.Text().size() >= kMaxLength) {
            return false;
        }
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

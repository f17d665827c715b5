/*
 * Builds the help page from a template, fills in the player's id and destroys the page's node on
 * close.
 */
#include "platform/support/help_page.h"

#include <fmt/format.h>

#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kPlayerIdKey = "Contents/Support_PlayerId";

}  // namespace

COMPONENT(HelpPage) {
    FIELDS(playerIdLabel);
    HANDLERS(OnClickClose);
}

Handle<HelpPage> HelpPage::Show(const std::string& playerId) {
    const Handle<Node> node = Instantiate(Templates::Get("support/help_page"));
    Scenes::KeepAcrossLoads(*node);
    const Handle<HelpPage> page = node->GetComponent<HelpPage>();
    const TextLookup& texts = Use<TextLookup>();
    page->playerIdLabel->GetNode().SetActive(!playerId.empty());
    // Without a lookup function the label keeps the template's text. The localized text is itself
    // the format string, known only at run time, so a malformed one makes fmt throw here.
    if (!playerId.empty() && texts.find) {
        page->playerIdLabel->SetText(fmt::format(fmt::runtime(texts.find(kPlayerIdKey)), playerId));
    }
    return page;
}

void HelpPage::OnClickClose() {
    GetNode().Destroy();
}

}  // namespace platform

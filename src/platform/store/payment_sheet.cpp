/*
 * Asks the player whether to pay for a product: Show fills a template's labels and keeps the
 * callback, and both buttons end in Answer, which removes the sheet and reports the choice.
 */
#include "platform/store/payment_sheet.h"

#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace platform {

using namespace engine;

COMPONENT(PaymentSheet) {
    FIELDS(title, price);
    HANDLERS(OnClickPay, OnClickCancel);
}

Handle<PaymentSheet> PaymentSheet::Show(const ProductMetadata& product, std::function<void(bool)> onAnswer) {
    const Handle<Node> node = Instantiate(Templates::Get("store/payment_sheet"));
    Scenes::KeepAcrossLoads(*node);
    const Handle<PaymentSheet> sheet = node->GetComponent<PaymentSheet>();
    sheet->title->SetText(product.localizedTitle);
    sheet->price->SetText(product.localizedPriceString);
    sheet->onAnswer = std::move(onAnswer);
    return sheet;
}

void PaymentSheet::Answer(bool pays) {
    GetNode().Destroy();
    // Taking the callback out of the member before calling it means that a second press finds
    // nothing to call.
    if (const auto answer = std::exchange(onAnswer, nullptr)) {
        answer(pays);
    }
}

}  // namespace platform

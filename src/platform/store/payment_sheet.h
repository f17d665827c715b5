#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/store/store.h"

namespace engine {
class Label;
}

namespace platform {

// The stand-in store's question whether to pay, over everything that the game shows.
class PaymentSheet : public engine::Component {
  public:
    static void Describe(engine::Schema<PaymentSheet>& schema);
    static engine::Handle<PaymentSheet> Show(const ProductMetadata& product, std::function<void(bool pays)> onAnswer);

    void OnClickPay() { Answer(true); }
    void OnClickCancel() { Answer(false); }

  private:
    void Answer(bool pays);

    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> price;
    std::function<void(bool)> onAnswer;
};

}  // namespace platform

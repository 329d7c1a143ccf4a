#pragma once
// An analytics test panel that sends nothing: its buttons read the fields and
// empty them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

namespace hub {

class InfoHold : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> SendEventPanelText, ValuePanelName, ValuePanelValue, TransactionProduct,
        TransactionCurrency, TransactionPrice, TransactionQuantity;

    void Start() override;
    void SendEvent();
    void SendEventWithValue();
    // A quantity that is not a whole number or a price that is not one finite
    // number with nothing after it is read as 0; the fields are emptied in
    // every case.
    void Transaction();
    void ClearAll();

    int lastQuantity = 0;
    double lastPrice = 0.0;
};

} // namespace hub

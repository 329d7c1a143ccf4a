/*
 * Reads the text fields of a test panel and clears them after each action. Only Transaction keeps
 * anything: the parsed quantity and price stay in lastQuantity and lastPrice.
 */
#include "hub/InfoHold.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

#include <charconv>
#include <cmath>

namespace hub {
namespace {
// Returns a copy, so the text stays valid after ClearAll; an unset field reads as empty.
std::string Read(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}
} // namespace

void InfoHold::Start() {
    engine::Log("Application Started");
}

void InfoHold::SendEvent() {
    (void)Read(SendEventPanelText);
    ClearAll();
}

void InfoHold::SendEventWithValue() {
    (void)Read(ValuePanelName);
    (void)Read(ValuePanelValue);
    ClearAll();
}

void InfoHold::Transaction() {
    (void)Read(TransactionProduct);
    (void)Read(TransactionCurrency);
    const std::string quantity = Read(TransactionQuantity);
    const std::string price = Read(TransactionPrice);
    lastQuantity = 0;
    auto [end, error] = std::from_chars(quantity.data(), quantity.data() + quantity.size(), lastQuantity);
    // from_chars stops at the first character it cannot use: "12" gives 12, but "12a" stores 12
    // with the end short of the text, so the value is put back to 0.
    if (error != std::errc() || end != quantity.data() + quantity.size())
        lastQuantity = 0;
    // The whole text must be one finite number: no NaN, no infinity, nothing
    // after it (not even bytes hidden behind a NUL).
    lastPrice = 0.0;
    double value = 0.0;
    // Parsed into a local first, so lastPrice never holds a rejected value. from_chars accepts
    // "inf" and "nan", hence the isfinite test.
    const auto [priceEnd, priceError] = std::from_chars(price.data(), price.data() + price.size(), value);
    if (priceError == std::errc() && priceEnd == price.data() + price.size() && std::isfinite(value))
        lastPrice = value;
    ClearAll();
}

void InfoHold::ClearAll() {
    for (auto* field : {&SendEventPanelText, &ValuePanelName, &ValuePanelValue, &TransactionProduct,
                        &TransactionCurrency, &TransactionPrice, &TransactionQuantity})
        if (*field)
            (*field)->SetText("");
}

} // namespace hub

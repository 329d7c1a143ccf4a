/*
 * Puts three text fields on one long-lived panel, runs its transaction, and checks the price that
 * was read and that the price field was cleared.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "hub/InfoHold.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

#include <cmath>
#include <string>

namespace fuzz {
namespace {

// The engine is a member, so it is built before the constructor body creates objects, and it lives
// as long as the raw hold pointer.
struct Panel {
    Panel() {
        engine.RegisterScene("panel", [] {});
        engine.LoadSceneNow("panel");
        hold = engine::GameObject::Create("InfoHold")->AddComponent<hub::InfoHold>();
        hold->TransactionPrice = Field("price");
        hold->TransactionQuantity = Field("quantity");
        hold->TransactionProduct = Field("product");
    }
    static engine::InputField* Field(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::InputField>();
    }
    engine::Engine engine;
    hub::InfoHold* hold = nullptr;
};

} // namespace

// The input is "price\nquantity\nproduct".
int FuzzInfoHold(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // Built on the first input and reused, which spares an engine start for each run.
    static Panel panel;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t first = text.find('\n');
    const std::string price = text.substr(0, first);
    const std::string rest = first == std::string::npos ? "" : text.substr(first + 1);
    const std::size_t second = rest.find('\n');
    panel.hold->TransactionPrice->SetText(price);
    // Missing parts become empty: "5" alone sets just the price. Newlines after the second stay in
    // the product.
    panel.hold->TransactionQuantity->SetText(rest.substr(0, second));
    panel.hold->TransactionProduct->SetText(second == std::string::npos ? "" : rest.substr(second + 1));
    panel.hold->Transaction();
    Check(std::isfinite(panel.hold->lastPrice), "the price read is finite");
    // Zero passes with whatever text was given. As the panel is reused, a nonzero price left over
    // from an earlier input would also fail here if the new text has other characters.
    if (panel.hold->lastPrice != 0.0)
        Check(price.find_first_not_of("0123456789.eE+-") == std::string::npos, "only a number is a price", price);
    Check(panel.hold->TransactionPrice->text().empty(), "the fields are emptied");
    return 0;
}

} // namespace fuzz

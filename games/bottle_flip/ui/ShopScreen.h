#pragma once
// The shop: the bottle in use, the gem total, a one-per-visit gift of 100
// gems and the bottle list, paged by group. A tap on a list item chooses an
// unlocked bottle, counts a tap toward a ForAds bottle's unlock, or opens the
// social page whose bottles unlock when the app comes back.
#include "games/bottle_flip/core/BottleTypes.h"
#include "games/bottle_flip/core/BottlesSettings.h"
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class Material;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace bottle_flip {

class FlyingsGems;

// Moves an object and every descendant, inactive ones included, to a layer.
void SetLayerRecursively(engine::GameObject* object, int layer);

class ShopBottleItemView : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::Image> instaIconImage;
    engine::Ref<engine::Image> specialIconImage;
    engine::Ref<engine::GameObject> adsCountRoot;
    engine::Ref<engine::Text> adsCountText;
    engine::Ref<engine::Transform> modelRoot;
    std::shared_ptr<BottlesSettings> bottlesSettings;

    std::function<void(const BottleData&)> onClick;
    const BottleData& bottleData() const { return data; }
    engine::GameObject* modelObj() const { return model.get(); }
    engine::Material* modelMat() const { return material.get(); }

    void Init(const BottleData& bottle);
    void UpdateView(bool createModel);
    void CreateModel(EBottleType type);
    void SetIsUnlocked(bool unlocked);
    // The item's press.
    void OnBtnClick();

private:
    BottleData data;
    bool hasData = false;
    engine::Ref<engine::GameObject> model;
    std::shared_ptr<engine::Material> material;
};

class ShopBottleSpecialItemView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> specialIconImage;
    engine::Ref<engine::Transform> modelRoot;
    std::shared_ptr<BottlesSettings> bottlesSettings;

    EBottleType bottleType() const { return type; }
    engine::GameObject* modelObj() const { return model.get(); }
    engine::Material* modelMat() const { return material.get(); }

    void Init(EBottleType bottle);
    void CreateModel(EBottleType bottle);
    void SetIsBlockedBottle(bool blocked);
    void OnBtnClick() {}

private:
    EBottleType type = EBottleType::BottleDefault;
    engine::Ref<engine::GameObject> model;
    std::shared_ptr<engine::Material> material;
};

// On the model of a special bottle: its particles play while the player's
// bottle is in the air.
class SpecialBottle : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particles;
    void Update() override;
};

class ShopScreen : public WindowUI {
public:
    ShopScreen() { screenType = EScreenType::ShopScreen; }

    // Set in the scene.
    engine::Ref<engine::Transform> currentBottleRoot;
    engine::Ref<engine::Button> unlockRandomButton;
    engine::Ref<engine::Button> giftAdsButton;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<ShopBottleItemView> buyItemTemplate;
    std::shared_ptr<BottlesSettings> bottlesSettings;
    engine::Ref<FlyingsGems> flyingGems;
    // The list's pages, by group, and where each page's items go.
    engine::Ref<engine::GameObject> currencyPage;
    engine::Ref<engine::GameObject> adsPage;
    engine::Ref<engine::GameObject> specialPage;

    // Runtime.
    engine::GameObject* currentBottleModel() const { return currentModel.get(); }
    bool instagramClicked = false;
    const std::vector<engine::Ref<ShopBottleItemView>>& Items() const { return items; }

    void OnCreated() override;
    void OnStart() override {}
    void OnShowBegin() override;
    void OnApplicationPause(bool paused) override;

    void OnChangeGems(int gems);
    void FillBuyScrollList();
    void UpdateCurrentBottleModel();
    void OnBottleClick(const BottleData& bottle);
    void ScrollerScrolledCallback(EBottleGroupType group);
    void OnGiftAdsBtnClick();
    void OnCloseBtnClick();
    void OnRewardedLoaded() {}
    void CheckUnlockRandomButtonState() {}
    void OnUnlockRandomBtnClick();
    void ShowCurrencyPage() { ScrollerScrolledCallback(EBottleGroupType::ForCurrency); }
    void ShowAdsPage() { ScrollerScrolledCallback(EBottleGroupType::ForAds); }
    void ShowSpecialPage() { ScrollerScrolledCallback(EBottleGroupType::Special); }

private:
    void RefreshItems();
    void AddItems(const std::vector<const BottleData*>& bottles, engine::GameObject* page);

    engine::Ref<engine::GameObject> currentModel;
    std::vector<engine::Ref<ShopBottleItemView>> items;
    bool listBuilt = false;
    engine::Subscription gemsSubscription;
};

} // namespace bottle_flip

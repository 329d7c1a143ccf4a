/*
 * Runs the shop on top of the GameData record, which holds the gems, the unlocked bottles and the
 * bottle in use. The first showing builds one list item per bottle on its group's page, and later
 * showings only refresh those items. A press on an item travels from its button through OnBtnClick
 * to ShopScreen::OnBottleClick, which changes the record, saves it and redraws the items from it.
 * Items keep their own copy of the bottle data but read the unlock state afresh on each update, so
 * RefreshItems has to follow a change to the record.
 */
#include "games/bottle_flip/ui/ShopScreen.h"

#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/Constants.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/ui/FlyingsGems.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

namespace {

int UiLayer() {
    return engine::LayerMask::NameToLayer("UI");
}

// Switches the component's whole object, not just the component; a null component is ignored, so
// unset scene references can be passed in.
void SetShown(engine::Component* component, bool shown) {
    if (component)
        component->gameObject()->SetActive(shown);
}

// Clones a bottle's template under `root` at local zero on the "UI" layer;
// null when the type has no record.
engine::GameObject* CloneModel(const BottlesSettings* settings, EBottleType type, engine::Transform* root) {
    if (!settings || !root)
        return nullptr;
    const BottleData* data = settings->GetBottleData(type);
    if (!data || !data->bottleTemplate)
        return nullptr;
    engine::GameObject* model = engine::Instantiate(data->bottleTemplate.get(), root);
    model->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    // UiModelCamera draws only the "UI" layer, so a model with any part on another layer would be
    // missing that part in the shop.
    SetLayerRecursively(model, UiLayer());
    return model;
}

// Looks through inactive children too, and gives null when the model has no renderer; Tint then
// does nothing.
std::shared_ptr<engine::Material> OwnMaterial(engine::GameObject* model) {
    if (!model)
        return nullptr;
    auto* renderer = model->GetComponentInChildren<engine::Renderer>(true);
    return renderer ? renderer->material() : nullptr;
}

void Tint(engine::Material* material, bool dark) {
    if (material)
        material->SetColor(dark ? engine::Color::black() : engine::Color::white());
}

} // namespace

void SetLayerRecursively(engine::GameObject* object, int layer) {
    if (!object)
        return;
    object->SetLayer(layer);
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

// --- The list item -------------------------------------------------------

void ShopBottleItemView::Init(const BottleData& bottle) {
    // Has to be worked out before data is overwritten, or the type would always seem unchanged. A
    // refresh passes the item its own data, so the type matches and the existing model is kept.
    const bool needed = !model || !hasData || bottle.bottleType != data.bottleType;
    data = bottle;
    hasData = true;
    UpdateView(needed);
}

void ShopBottleItemView::UpdateView(bool createModel) {
    if (!hasData)
        return;
    if (createModel)
        CreateModel(data.bottleType);
    const bool special = data.groupType == EBottleGroupType::Special;
    if (special)
        SetShown(specialIconImage.get(), true);
    GameData& record = GameData::Instance();
    const bool unlocked = record.IsBottleUnlocked(data.bottleType);
    if (data.groupType == EBottleGroupType::ForAds) {
        if (adsCountRoot)
            adsCountRoot->SetActive(!unlocked);
        // A bottle with no state record yet counts as zero ads shown. If the unlock took 3 and one
        // was counted, the label would read "x2".
        const BottleStateData* state = record.GetBottleStateData(data.bottleType);
        const int showed = state ? state->adsShowed : 0;
        if (adsCountText)
            adsCountText->SetText("x" + std::to_string(Constants::SHP_ADS_COUNT_FOR_UNLOCK - showed));
    }
    // Exactly the item whose type is the bottle in use gets the border, so choosing another bottle
    // needs every item updated, not just the pressed one.
    SetShown(borderImage.get(), data.bottleType == record.CurrentBottle());
    SetShown(instaIconImage.get(), data.isInstagram && !unlocked);
    SetIsUnlocked(unlocked);
}

void ShopBottleItemView::CreateModel(EBottleType type) {
    if (model)
        engine::Destroy(model.get());
    // Cleared before cloning, so a type without a template leaves the item empty instead of
    // pointing at the destroyed model and its material.
    model = nullptr;
    material = nullptr;
    engine::GameObject* clone = CloneModel(bottlesSettings.get(), type, modelRoot.get());
    if (!clone)
        return;
    model = clone;
    // The default bottle keeps no material here and SetIsUnlocked returns early for it, so it is
    // never tinted.
    if (type != EBottleType::BottleDefault)
        material = OwnMaterial(clone);
}

void ShopBottleItemView::SetIsUnlocked(bool unlocked) {
    if (data.bottleType == EBottleType::BottleDefault)
        return;
    // Locked bottles turn black, except special ones, which stay white even while locked.
    Tint(material.get(), !unlocked && data.groupType != EBottleGroupType::Special);
}

void ShopBottleItemView::OnBtnClick() {
    if (onClick)
        onClick(data);
}

// --- The special item ----------------------------------------------------

void ShopBottleSpecialItemView::Init(EBottleType bottle) {
    // Compares with the type of the previous call, so type may only be overwritten after this
    // test.
    if (!model || bottle != type)
        CreateModel(bottle);
    type = bottle;
    // The roll runs from 0 to 99, so 49 values out of 100 give the dark tint. SetIsBlockedBottle
    // replaces the result.
    Tint(material.get(), engine::Random::Range(0, 100) >= 51);
}

void ShopBottleSpecialItemView::CreateModel(EBottleType bottle) {
    if (model)
        engine::Destroy(model.get());
    model = nullptr;
    material = nullptr;
    engine::GameObject* clone = CloneModel(bottlesSettings.get(), bottle, modelRoot.get());
    if (!clone)
        return;
    model = clone;
    material = OwnMaterial(clone);
}

void ShopBottleSpecialItemView::SetIsBlockedBottle(bool blocked) {
    Tint(material.get(), blocked);
}

void SpecialBottle::Update() {
    BottleControl* bottle = BottleControl::Instance.get();
    if (!particles || !bottle)
        return;
    // Testing isPlaying makes Play and Stop run on a change of state instead of restarting the
    // effect on every frame in the air.
    if (bottle->IsInAir() && !particles->isPlaying())
        particles->Play();
    else if (!bottle->IsInAir() && particles->isPlaying())
        particles->Stop();
}

// --- The screen ----------------------------------------------------------

void ShopScreen::OnCreated() {
    gemsSubscription = GameData::Instance().OnChangeGems.Subscribe([this](int gems) { OnChangeGems(gems); });
}

// The amount passed in is ignored; the label reads the total from GameData, so the event and
// OnShowBegin give the same text.
void ShopScreen::OnChangeGems(int) {
    if (diamondsValueText)
        diamondsValueText->SetText(std::to_string(GameData::Instance().Gems));
}

void ShopScreen::OnShowBegin() {
    WindowUI::OnShowBegin();
    OnChangeGems(GameData::Instance().Gems);
    FillBuyScrollList();
    UpdateCurrentBottleModel();
}

void ShopScreen::FillBuyScrollList() {
    if (!bottlesSettings)
        return;
    // These point into the settings' own lists and are used only during this call; each item
    // copies its entry in Init.
    std::vector<const BottleData*> forCurrency, forAds, special;
    for (const BottleData& data : bottlesSettings->bottleList) {
        // An entry of any other group in bottleList is skipped: the special page is filled from
        // specialBottleList alone.
        if (data.groupType == EBottleGroupType::ForCurrency)
            forCurrency.push_back(&data);
        else if (data.groupType == EBottleGroupType::ForAds)
            forAds.push_back(&data);
    }
    for (const BottleData& data : bottlesSettings->specialBottleList)
        special.push_back(&data);
    // Building again would duplicate every item. The currency page is also chosen only this once,
    // so a later visit opens on the page last shown.
    if (!listBuilt) {
        listBuilt = true;
        AddItems(forCurrency, currencyPage.get());
        AddItems(forAds, adsPage.get());
        AddItems(special, specialPage.get());
        ScrollerScrolledCallback(EBottleGroupType::ForCurrency);
    }
    RefreshItems();
}

void ShopScreen::AddItems(const std::vector<const BottleData*>& bottles, engine::GameObject* page) {
    if (!buyItemTemplate || !page)
        return;
    for (const BottleData* data : bottles) {
        engine::GameObject* copy = engine::Instantiate(buyItemTemplate->gameObject(), page->transform());
        copy->name = "ShopItem" + std::to_string(static_cast<int>(data->bottleType));
        copy->SetActive(true);
        auto* item = copy->GetComponent<ShopBottleItemView>();
        // The settings must be in place before Init below, which clones the model from them.
        item->bottlesSettings = bottlesSettings;
        item->onClick = [this](const BottleData& bottle) { OnBottleClick(bottle); };
        if (auto* button = copy->GetComponent<engine::Button>()) {
            // The button's listener tests this Ref, so a press after the item is gone does
            // nothing.
            engine::Ref<ShopBottleItemView> target = item;
            button->onClick.AddListener([target] {
                if (target)
                    target->OnBtnClick();
            });
        }
        item->Init(*data);
        items.emplace_back(item);
    }
}

void ShopScreen::RefreshItems() {
    // Feeds each item its own stored data, which updates lock, border and ad count without
    // building models again.
    for (auto& item : items)
        if (item)
            item->Init(item->bottleData());
}

void ShopScreen::UpdateCurrentBottleModel() {
    if (currentModel)
        engine::Destroy(currentModel.get());
    // Becomes null when the bottle has no template, so the old model never stays on display for a
    // new choice.
    currentModel = CloneModel(bottlesSettings.get(), GameData::Instance().CurrentBottle(), currentBottleRoot.get());
}

void ShopScreen::OnBottleClick(const BottleData& bottle) {
    GameData& record = GameData::Instance();
    // The order of the tests matters: an unlocked bottle is chosen whatever its group, and the
    // social link goes before the ad count. A locked bottle that fits none of the branches returns
    // without a refresh.
    if (record.IsBottleUnlocked(bottle.bottleType)) {
        if (record.CurrentBottle() == bottle.bottleType)
            return;
        record.SetCurrentBottle(bottle.bottleType);
        record.Save();
        UpdateCurrentBottleModel();
    } else if (bottle.isInstagram) {
        engine::Log("Instagram clicked");
        engine::UrlOpener::OpenURL(Constants::INSTAGRAM_URL());
        // Remembered until the app resumes, when OnApplicationPause grants the unlock.
        instagramClicked = true;
    } else if (bottle.groupType == EBottleGroupType::ForAds) {
        // The call returns the new count, so the press that reaches the limit also unlocks the
        // bottle. It does not become the bottle in use; that takes another press.
        if (record.IncreaseShowedAdsBottle(bottle.bottleType) >= Constants::SHP_ADS_COUNT_FOR_UNLOCK)
            record.SetIsUnlockedBottle(bottle.bottleType, true);
        record.Save();
    } else {
        return;
    }
    RefreshItems();
}

void ShopScreen::ScrollerScrolledCallback(EBottleGroupType group) {
    // The random unlock draws only from currency bottles, so its button is shown on that page
    // alone.
    SetShown(unlockRandomButton.get(), group == EBottleGroupType::ForCurrency);
    if (currencyPage)
        currencyPage->SetActive(group == EBottleGroupType::ForCurrency);
    if (adsPage)
        adsPage->SetActive(group == EBottleGroupType::ForAds);
    if (specialPage)
        specialPage->SetActive(group == EBottleGroupType::Special);
}

void ShopScreen::OnGiftAdsBtnClick() {
    GameData::Instance().AddGems(100);
    SetShown(giftAdsButton.get(), false);
    if (flyingGems)
        flyingGems->Show();
}

void ShopScreen::OnCloseBtnClick() {
    GoBack();
}

void ShopScreen::OnUnlockRandomBtnClick() {
    if (!bottlesSettings)
        return;
    GameData& record = GameData::Instance();
    std::vector<EBottleType> locked;
    for (const BottleData& data : bottlesSettings->bottleList)
        if (data.groupType == EBottleGroupType::ForCurrency && !record.IsBottleUnlocked(data.bottleType))
            locked.push_back(data.bottleType);
    // Both tests come before the payment: with nothing left to unlock, the gems would be spent for
    // no bottle, and the draw below would have an empty range.
    if (locked.empty() || record.Gems < Constants::SHP_MONEY_FOR_RANDOM_UNLOCK)
        return;
    if (!record.DeductGems(Constants::SHP_MONEY_FOR_RANDOM_UNLOCK))
        return;
    // The upper bound is exclusive: with three locked bottles the pick is 0, 1 or 2, always a
    // valid index.
    const int pick = engine::Random::Range(0, static_cast<int>(locked.size()));
    record.SetIsUnlockedBottle(locked[static_cast<std::size_t>(pick)], true);
    record.Save();
    RefreshItems();
}

void ShopScreen::OnApplicationPause(bool paused) {
    // Acts only on a resume that follows a press on the social link; going to the background and
    // ordinary resumes change nothing.
    if (paused || !instagramClicked || !bottlesSettings)
        return;
    engine::Log("Instagram check");
    GameData& record = GameData::Instance();
    for (const BottleData& data : bottlesSettings->bottleList)
        if (data.isInstagram) {
            // Unlocks every bottle marked for the social page, not only the one pressed.
            record.SetIsUnlockedBottle(data.bottleType, true);
            record.Save();
        }
    // Cleared so that later resumes do not repeat the unlock until the link is pressed again.
    instagramClicked = false;
    RefreshItems();
}

} // namespace bottle_flip

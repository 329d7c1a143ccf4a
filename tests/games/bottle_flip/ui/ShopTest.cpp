// The shop over the game's own scene: opening and closing, the paged list,
// choosing and unlocking bottles, the gift, the item tints and the special
// bottles' particles.
#include "BottleUiFixture.h"

#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/Constants.h"
#include "games/bottle_flip/ui/FlyingsGems.h"
#include "games/bottle_flip/ui/ShopScreen.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/SdlDrawListPainter.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using bottle_flip::BottleData;
using bottle_flip::EBottleGroupType;
using bottle_flip::EBottleType;
using bottle_flip::GameData;
using bottle_flip::ShopBottleItemView;
using bottle_flip::ShopScreen;

// The last frame as the program paints it, on SDL's software renderer.
struct PaintedFrame {
    int width = 0, height = 0;
    std::vector<Uint32> pixels; // ARGB, rows top down

    explicit PaintedFrame(const engine::DrawList& list) : width(list.screenWidth), height(list.screenHeight) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            engine::SdlTextCache text(renderer);
            engine::SdlDrawListPainter painter(renderer, text, surface);
            painter.Paint(list);
            SDL_RenderFlush(renderer);
        }
        for (int y = 0; y < height; ++y) {
            const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            pixels.insert(pixels.end(), row, row + width);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The pixel at a screen point (origin bottom left, as the cameras give it).
    engine::Color At(const engine::Vector3& screen) const {
        const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
        const Uint32 p = pixels[static_cast<std::size_t>(y * width + x)];
        return engine::Color(((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, (p & 0xff) / 255.0f, 1.0f);
    }
};

struct ShopTest : BottleUiFixture {
    ShopScreen* shop = nullptr;

    void Open() {
        bottle_flip::BottleFlipScene::Register();
        Start(bottle_flip::BottleFlipScene::NAME);
        Tap("ShopButton");
        Wait(0.3f);
        shop = static_cast<ShopScreen*>(Ui().Created(Screen::ShopScreen));
        ASSERT_NE(shop, nullptr);
    }
    // By name among the list's items, on a hidden page too.
    ShopBottleItemView* Item(int type) {
        for (const auto& item : shop->Items())
            if (item && item->gameObject()->name == "ShopItem" + std::to_string(type))
                return item.get();
        return nullptr;
    }
    const BottleData& Data(int type) { return *shop->bottlesSettings->GetBottleData(static_cast<EBottleType>(type)); }
    nlohmann::json Stored() { return nlohmann::json::parse(engine::PlayerPrefs::GetString(GameData::blockName)); }
    // Whether the record was saved since the last call (the stored copy is
    // taken away each time, and a save writes it back).
    bool Saved() {
        const bool saved = engine::PlayerPrefs::HasKey(GameData::blockName);
        engine::PlayerPrefs::DeleteKey(GameData::blockName);
        return saved;
    }
    std::size_t UrlsOpened() { return engine.Journals().Entries("urls").size(); }
};

TEST_F(ShopTest, OpensFromTheMenuListsEveryGroupOnItsPageAndClosesBack) {
    Open();
    EXPECT_EQ(StackText(), "05");
    EXPECT_TRUE(Shown(Screen::ShopScreen));
    EXPECT_FALSE(Shown(Screen::MainMenuScreen));
    ASSERT_NE(shop->currentBottleModel(), nullptr);
    EXPECT_EQ(shop->currentBottleModel()->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(shop->Items().size(), 27u);
    // Each item sits on its group's page and answers with its own record.
    for (int type : {0, 11, 12, 20, 22}) {
        ShopBottleItemView* item = Item(type);
        ASSERT_NE(item, nullptr) << type;
        const char* page = Data(type).groupType == EBottleGroupType::ForCurrency ? "ShopListCurrency"
                           : Data(type).groupType == EBottleGroupType::ForAds    ? "ShopListAds"
                                                                                 : "ShopListSpecial";
        EXPECT_EQ(item->transform()->parent()->gameObject()->name, page) << type;
        EXPECT_EQ(static_cast<int>(item->bottleData().bottleType), type);
    }
    EXPECT_TRUE(Active("ShopItem11"));
    EXPECT_TRUE(Active("UnlockRandomButton"));
    Tap("ShopPageAds");
    EXPECT_FALSE(Active("ShopItem11"));
    EXPECT_TRUE(Active("ShopItem12"));
    EXPECT_FALSE(Active("UnlockRandomButton"));
    Tap("ShopPageSpecial");
    EXPECT_TRUE(Active("ShopItem22"));
    EXPECT_FALSE(Active("ShopItem12"));
    Tap("ShopCloseButton");
    Wait(0.3f);
    EXPECT_EQ(StackText(), "0");
    EXPECT_TRUE(Shown(Screen::MainMenuScreen));
}

TEST_F(ShopTest, ChoosingAndUnlockingFollowTheGroup) {
    Open();
    GameData& record = GameData::Instance();

    // The bottle in use: no save.
    Saved();
    shop->OnBottleClick(Data(0));
    EXPECT_FALSE(Saved());

    // A ForAds bottle: "x4", locked after three taps, unlocked by the fourth, chosen by the fifth.
    Tap("ShopPageAds");
    ShopBottleItemView* ads = Item(12);
    EXPECT_EQ(ads->adsCountText->text(), "x4");
    EXPECT_TRUE(ads->adsCountRoot->activeSelf());
    for (int tap = 1; tap <= 3; ++tap) {
        Tap("ShopItem12");
        EXPECT_TRUE(Saved()) << tap;
    }
    EXPECT_FALSE(record.IsBottleUnlocked(EBottleType(12)));
    EXPECT_EQ(ads->adsCountText->text(), "x1");
    Tap("ShopItem12");
    EXPECT_TRUE(record.IsBottleUnlocked(EBottleType(12)));
    EXPECT_EQ(static_cast<int>(record.CurrentBottle()), 0);
    EXPECT_FALSE(ads->adsCountRoot->activeSelf());
    EXPECT_TRUE(Saved());
    Tap("ShopItem12");
    EXPECT_EQ(static_cast<int>(record.CurrentBottle()), 12);
    EXPECT_EQ(Stored()["CurrentBottle"].get<int>(), 12);
    EXPECT_TRUE(ads->borderImage->gameObject()->activeSelf());
    EXPECT_FALSE(Item(0)->borderImage->gameObject()->activeSelf());
    // The default bottle can be chosen again.
    shop->OnBottleClick(Data(0));
    EXPECT_EQ(static_cast<int>(record.CurrentBottle()), 0);

    // A social-page bottle: the page opens; only the next resume unlocks, all at once.
    const std::size_t opened = UrlsOpened();
    Saved();
    EXPECT_TRUE(Item(20)->instaIconImage->gameObject()->activeSelf());
    Tap("ShopItem20");
    EXPECT_EQ(UrlsOpened(), opened + 1);
    EXPECT_TRUE(log.Contains("Instagram clicked"));
    EXPECT_FALSE(record.IsBottleUnlocked(EBottleType(20)));
    EXPECT_FALSE(Saved());
    engine.SendApplicationPause(true);
    EXPECT_FALSE(record.IsBottleUnlocked(EBottleType(20)));
    engine.SendApplicationPause(false);
    EXPECT_TRUE(log.Contains("Instagram check"));
    EXPECT_TRUE(record.IsBottleUnlocked(EBottleType(20)));
    EXPECT_TRUE(record.IsBottleUnlocked(EBottleType(21)));
    EXPECT_FALSE(Item(20)->instaIconImage->gameObject()->activeSelf());
    EXPECT_TRUE(Saved());

    // Resume without a tap, and ForCurrency or Unknown bottles: nothing.
    log.Clear();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_FALSE(log.Contains("Instagram check"));
    shop->OnBottleClick(Data(11));
    BottleData unknown = Data(11);
    unknown.groupType = EBottleGroupType::Unknown;
    shop->OnBottleClick(unknown);
    EXPECT_FALSE(record.IsBottleUnlocked(EBottleType(11)));
    EXPECT_FALSE(Saved());
}

TEST_F(ShopTest, TheGiftComesOncePerVisitAndItsGemsSettleOnTheTarget) {
    Open();
    const int gems = GameData::Instance().Gems;
    Tap("GiftButton");
    EXPECT_EQ(GameData::Instance().Gems, gems + 100);
    EXPECT_EQ(Stored()["Gems"].get<int>(), gems + 100);
    EXPECT_FALSE(Active("GiftButton"));
    EXPECT_EQ(TextOf("ShopGemsValue"), std::to_string(gems + 100));
    bottle_flip::FlyingsGems* flying = shop->flyingGems.get();
    ASSERT_NE(flying, nullptr);
    Frames(20);
    ASSERT_TRUE(flying->coinsParticles->isPlaying());
    // Past the particles' life: each lived particle sat within 0.1 of the target at the end.
    std::vector<engine::Particle> particles(bottle_flip::FlyingsGems::PARTICLES);
    float worst = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        Frame();
        const int count = flying->coinsParticles->GetParticles(particles.data(), bottle_flip::FlyingsGems::PARTICLES);
        if (frame == 49 || count == 0)
            break;
        worst = 0.0f;
        for (int i = 0; i < count; ++i)
            worst = std::max(worst, engine::Vector3::Distance(particles[i].position, flying->targetTo->position()));
    }
    EXPECT_LT(worst, 0.1f + 1e-3f);
    // Closing and opening again keeps the gift used.
    Tap("ShopCloseButton");
    Wait(0.3f);
    Tap("ShopButton");
    Wait(0.3f);
    EXPECT_FALSE(Active("GiftButton"));
}

TEST_F(ShopTest, TintsBadgesAndATypeWithoutAModel) {
    Open();
    // Locked bottles are dark, unlocked and special ones white, the default untinted.
    ShopBottleItemView* locked = Item(11);
    ASSERT_NE(locked->modelMat(), nullptr);
    EXPECT_EQ(locked->modelMat()->color(), engine::Color::black());
    ShopBottleItemView* special = Item(22);
    special->SetIsUnlocked(false);
    EXPECT_EQ(special->modelMat()->color(), engine::Color::white());
    EXPECT_TRUE(special->specialIconImage->gameObject()->activeSelf());
    EXPECT_EQ(Item(0)->modelMat(), nullptr);
    EXPECT_EQ(locked->modelObj()->layer(), engine::LayerMask::NameToLayer("UI"));

    // A type the catalogue lacks gets no model, and nothing else changes.
    auto missing = std::make_shared<bottle_flip::BottlesSettings>();
    locked->bottlesSettings = missing;
    BottleData data = Data(11);
    data.bottleType = EBottleType(13);
    locked->Init(data);
    Frame();
    EXPECT_EQ(locked->modelObj(), nullptr);
    EXPECT_EQ(locked->modelMat(), nullptr);
    auto saved = shop->bottlesSettings;
    shop->bottlesSettings = missing;
    shop->UpdateCurrentBottleModel();
    EXPECT_EQ(shop->currentBottleModel(), nullptr);
    shop->bottlesSettings = saved;

    // The special item view: white or black by a draw, black when blocked.
    engine::GameObject* object = engine::GameObject::Create("SpecialItem");
    auto* view = object->AddComponent<bottle_flip::ShopBottleSpecialItemView>();
    view->modelRoot = object->transform();
    view->bottlesSettings = saved;
    view->Init(EBottleType(22));
    ASSERT_NE(view->modelMat(), nullptr);
    const engine::Color drawn = view->modelMat()->color();
    EXPECT_TRUE(drawn == engine::Color::white() || drawn == engine::Color::black());
    view->SetIsBlockedBottle(true);
    EXPECT_EQ(view->modelMat()->color(), engine::Color::black());
    view->SetIsBlockedBottle(false);
    EXPECT_EQ(view->modelMat()->color(), engine::Color::white());
}

TEST_F(ShopTest, UnlockRandomSpendsAThousandGemsOnALockedCurrencyBottle) {
    Open();
    GameData& record = GameData::Instance();
    auto lockedCount = [&] {
        int n = 0;
        for (const BottleData& d : shop->bottlesSettings->bottleList)
            if (d.groupType == EBottleGroupType::ForCurrency && !record.IsBottleUnlocked(d.bottleType))
                ++n;
        return n;
    };
    const int locked = lockedCount();
    ASSERT_GT(locked, 0);
    record.Gems = 999;
    Tap("UnlockRandomButton");
    EXPECT_EQ(record.Gems, 999);
    EXPECT_EQ(lockedCount(), locked);
    record.Gems = 1000;
    Tap("UnlockRandomButton");
    EXPECT_EQ(record.Gems, 0);
    EXPECT_EQ(lockedCount(), locked - 1);
    EXPECT_EQ(Stored()["Gems"].get<int>(), 0);
    // With nothing left locked, nothing is spent.
    for (const BottleData& d : shop->bottlesSettings->bottleList)
        record.SetIsUnlockedBottle(d.bottleType, true);
    record.Gems = 5000;
    Tap("UnlockRandomButton");
    EXPECT_EQ(record.Gems, 5000);
}

TEST_F(ShopTest, SpecialBottleParticlesFollowTheBottleInTheAir) {
    Open();
    GameData::Instance().SetCurrentBottle(EBottleType(22));
    Frame();
    auto* special = bottle->GetComponentInChildren<bottle_flip::SpecialBottle>();
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->particles->isPlaying());
    Tap("ShopCloseButton");
    Wait(0.3f);
    Play();
    Frames(3);
    ASSERT_TRUE(bottle->IsInAir());
    EXPECT_TRUE(special->particles->isPlaying());
    Wait(3.0f);
    ASSERT_FALSE(bottle->IsInAir());
    EXPECT_FALSE(special->particles->isPlaying());
}

TEST_F(ShopTest, TheModelsAreDrawnInFrontOfTheShopScreen) {
    Open();
    Wait(0.3f); // faded in
    engine::GameObject* cameraObject = engine::GameObject::Find("UiCamera");
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    engine::GameObject* current = shop->currentBottleModel();
    ASSERT_NE(current, nullptr);
    // The middle of the lower body, below the label band.
    auto bodyOf = [&](engine::GameObject* model) {
        return camera->WorldToScreenPoint(model->transform()->TransformPoint(engine::Vector3(0, -0.4f, 0)));
    };
    const engine::Color panel = engine::GameObject::Find("CurrentBottlePanel")->GetComponent<engine::Image>()->color();
    const engine::Color glass(0.35f, 0.75f, 0.45f); // the default bottle's
    auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
    };
    // Lit glass: the model's colour times one shade for every channel.
    auto isGlass = [&](const engine::Color& c) {
        const float shade = c.g / glass.g;
        return shade > 0.3f && near(c, engine::Color(glass.r * shade, glass.g * shade, glass.b * shade));
    };
    {
        PaintedFrame frame(engine::RenderSystem::Get().LastDrawList());
        const engine::Color seen = frame.At(bodyOf(current));
        EXPECT_FALSE(near(seen, panel));
        EXPECT_TRUE(isGlass(seen)) << seen.r << " " << seen.g << " " << seen.b;
        // A locked bottle of the list: a dark silhouette on its tile.
        const engine::Color locked = frame.At(bodyOf(Item(11)->modelObj()));
        EXPECT_LT(locked.r + locked.g + locked.b, 0.05f);
    }
    // The same camera drawing before the canvases leaves the model behind the panel.
    camera->drawsOverCanvases = false;
    Frame();
    PaintedFrame behind(engine::RenderSystem::Get().LastDrawList());
    EXPECT_TRUE(near(behind.At(bodyOf(current)), panel));
}

} // namespace

/*
 * Fills one panel's car buttons from the saved state and applies the unlock rule of its kind. A
 * value of 1 under kind plus id marks a car as owned, while "CarType" and "CarId" together name
 * the one chosen car across the panels. RepresentButtonForFirstTime gives the buttons their ids
 * and fills LockedCar, so it has to run before the other methods are of use. LockedCar holds
 * positions within the panel, not car ids, and the random draw converts the winner back to an id.
 */
#include "games/taxi/shell/SubGarageControl.h"

#include "games/taxi/shell/ButtonControl.h"
#include "games/taxi/shell/GarageCars.h"
#include "games/taxi/shell/GarageControl.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "hub/DataGame.h"

#include "engine/core/Random.h"
#include "engine/net/Reachability.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>

namespace taxi {

using engine::PlayerPrefs;

namespace {

// For example, "VideoRemained" and 2 give "VideoRemained2".
std::string Key(const std::string& prefix, int id) {
    return prefix + std::to_string(id);
}

bool Chosen(const std::string& kind, int id) {
    // Ids restart at 0 for each kind, so the id alone would match cars in several panels.
    return PlayerPrefs::GetString("CarType") == kind && PlayerPrefs::GetInt("CarId") == id;
}

void Choose(const std::string& kind, int id) {
    PlayerPrefs::SetString("CarType", kind);
    PlayerPrefs::SetInt("CarId", id);
}

} // namespace

ButtonControl* SubGarageControl::ButtonOf(int carId) const {
    for (const auto& button : CarButtons)
        if (button && button->CarId == carId)
            return button.get();
    return nullptr;
}

void SubGarageControl::RepresentButtonForFirstTime() {
    for (int j = IndexMin; j < IndexMax; ++j) {
        // j is the car id and i the slot in this panel: with IndexMin 9, car 11 sits in slot 2.
        const int i = j - IndexMin;
        if (i >= static_cast<int>(CarButtons.size()) || !CarButtons[i])
            continue;
        ButtonControl& button = *CarButtons[i];
        button.CarId = j;
        button.SCPC = SCPC;
        button.SGC = this;
        // Legendary buttons are left out because they get their sprites when they are built.
        if ((Normal || Video) && i < static_cast<int>(CarSprites.size())) {
            button.CarSprite = CarSprites[i];
            button.CarShadowSprite = CarSprites[i];
        }
        if (Normal) {
            // Car 0 counts as owned without a saved value. Car 1 goes into neither list, so the
            // random draw can't pick it; it is unlocked through the insta path instead. The lists
            // are added to and not cleared, so a second call would enter slots twice.
            if (PlayerPrefs::GetInt(Key(GarageCars::NORMAL_KIND, j)) == 1 || j == 0) {
                button.isUnlocked = true;
                if (j != 1)
                    UnlockedCar.push_back(i);
                button.isSelected = Chosen(GarageCars::NORMAL_KIND, j);
            } else if (j >= 2) {
                LockedCar.push_back(i);
            }
            button.isInstaButton = j == 1;
        } else if (Video) {
            if (PlayerPrefs::GetInt(Key(GarageCars::VIDEO_KIND, j)) == 1) {
                button.isUnlocked = true;
                button.isSelected = Chosen(GarageCars::VIDEO_KIND, j);
            } else {
                // A locked car with 0 videos left has no running count yet, so it is seeded with
                // VIDEOS_PER_CAR before the value is read.
                if (PlayerPrefs::GetInt(Key("VideoRemained", j)) == 0)
                    PlayerPrefs::SetInt(Key("VideoRemained", j), VIDEOS_PER_CAR);
                button.NumberOfVideoRemained = PlayerPrefs::GetInt(Key("VideoRemained", j));
            }
            button.isVideoButton = true;
        } else if (Legendary) {
            button.isUnlocked = true;
            button.isSelected = Chosen(GarageCars::LEGENDARY_KIND, j);
            button.isLegendaryButton = true;
        }
        button.RepresentButton();
    }
}

void SubGarageControl::RepresentAllButtons() {
    for (const auto& ref : CarButtons) {
        ButtonControl* button = ref.get();
        if (!button)
            continue;
        const int id = button->CarId;
        if (Normal) {
            if (PlayerPrefs::GetInt(Key(GarageCars::NORMAL_KIND, id)) == 1)
                button->isUnlocked = true;
            button->isSelected = Chosen(GarageCars::NORMAL_KIND, id);
        } else if (Video) {
            if (PlayerPrefs::GetInt(Key(GarageCars::VIDEO_KIND, id)) == 1)
                button->isUnlocked = true;
            else
                button->NumberOfVideoRemained = PlayerPrefs::GetInt(Key("VideoRemained", id));
            button->isSelected = Chosen(GarageCars::VIDEO_KIND, id);
        } else if (Legendary) {
            button->isUnlocked = true;
            button->isSelected = Chosen(GarageCars::LEGENDARY_KIND, id);
        }
        button->RepresentButton();
    }
}

void SubGarageControl::RedrawEverywhere() {
    // Choosing a car here can take the selection away from another panel, so the redraw goes to
    // the garage when there is one.
    if (Garage)
        Garage->represetAllTheButtons();
    else
        RepresentAllButtons();
}

void SubGarageControl::UnlockCar(int CarId, bool instaCar) {
    if (Normal) {
        // An owned car is simply chosen. A locked one changes nothing here unless it is the insta
        // car and the network is reachable.
        if (PlayerPrefs::GetInt(Key(GarageCars::NORMAL_KIND, CarId)) == 1) {
            Choose(GarageCars::NORMAL_KIND, CarId);
            RedrawEverywhere();
        } else if (instaCar &&
                   engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable) {
            // The unlock and the choice are saved as soon as the page is opened; the redraw and
            // the unlock animation follow half a second later.
            engine::UrlOpener::OpenURL(hub::HubConfig::Current().socialPage);
            PlayerPrefs::SetInt(Key(GarageCars::NORMAL_KIND, CarId), 1);
            Choose(GarageCars::NORMAL_KIND, CarId);
            engine::Ref<SubGarageControl> self = this;
            Invoke("SocialUnlock", 0.5f, [self, CarId] {
                if (!self)
                    return;
                self->RedrawEverywhere();
                if (ButtonControl* button = self->ButtonOf(CarId))
                    button->PlayUnlockAnimation();
            });
        }
    } else if (Video) {
        if (PlayerPrefs::GetInt(Key(GarageCars::VIDEO_KIND, CarId)) == 1) {
            Choose(GarageCars::VIDEO_KIND, CarId);
            RedrawEverywhere();
        }
    } else if (Legendary) {
        Choose(GarageCars::LEGENDARY_KIND, CarId);
        RedrawEverywhere();
    }
}

void SubGarageControl::UnlockRandomCar() {
    StartRoutine(SelectedCarAnimation());
}

engine::Routine SubGarageControl::SelectedCarAnimation() {
    const int m = static_cast<int>(LockedCar.size());
    // Nothing left to draw: only the lock-down ends.
    if (m == 0 || !Normal) {
        if (Garage)
            Garage->EndOfCharacterUlock();
        co_return;
    }
    float wait = 0.1f;
    // Five highlights per locked car, at most 20. The wait grows by 0.01 s each time: two cars
    // give 10 highlights over 1.45 s, four or more give 20 over 3.9 s.
    const int highlights = std::min(5 * m, 20);
    const std::vector<int> pool = LockedCar;
    int candidate = pool[engine::Random::Range(0, m)];
    // A single locked car wins at once; in the loop `others` would be empty and there would be
    // nothing to pick from.
    if (m > 1) {
        for (int n = 0; n < highlights; ++n) {
            if (candidate < static_cast<int>(CarButtons.size()) && CarButtons[candidate])
                CarButtons[candidate]->PlaySlectionAnimation();
            co_await engine::WaitForSeconds{wait};
            // Leaving out the current slot makes the highlight move on each pass. The slot picked
            // in the last pass is the winner.
            std::vector<int> others;
            for (int entry : LockedCar)
                if (entry != candidate)
                    others.push_back(entry);
            candidate = others[engine::Random::Range(0, static_cast<int>(others.size()))];
            wait += 0.01f;
        }
    }
    LockedCar.erase(std::remove(LockedCar.begin(), LockedCar.end(), candidate), LockedCar.end());
    // Back from slot to car id: slot 4 in a panel starting at 9 is car 13. Both saves come before
    // the redraw, which reads them.
    const int id = IndexMin + candidate;
    PlayerPrefs::SetInt(Key(GarageCars::NORMAL_KIND, id), 1);
    Choose(GarageCars::NORMAL_KIND, id);
    RedrawEverywhere();
    if (Garage)
        Garage->EndOfCharacterUlock();
    // Nothing is saved until the draw has settled, so a routine that stops midway neither unlocks
    // a car nor takes cash. The home panel is told last and so sees the reduced total.
    PlayerPrefs::SetInt("Cash", PlayerPrefs::GetInt("Cash") - RANDOM_UNLOCK_PRICE);
    if (candidate < static_cast<int>(CarButtons.size()) && CarButtons[candidate])
        CarButtons[candidate]->PlayUnlockAnimation();
    if (HomePanelControl::Instance)
        HomePanelControl::Instance->CheckForButtonState();
}

} // namespace taxi

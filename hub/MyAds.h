#pragma once
// The cross-promotion: downloads the list of promoted apps and their icons,
// checks which of them are installed, and shows them in four tiles kept
// across scenes (three that show the same app, rotated every 7 seconds, and a
// banner tile one app ahead that stands in for the network's banner). The hub
// and the games switch the tiles with Show, HideAll, ShowDelay and friends.
//
// At most one list download is in flight; the list is asked for again every
// 10 seconds until it holds a record. Missing icons are asked for again after
// 2 seconds, then after twice as long each time up to 5 minutes (a new list
// starts again at 2 seconds); an icon whose body passes the size cap is not
// asked for again for that list. The rotation skips records without an icon.
// Icons that arrive after their list was replaced are dropped.
//
// Icons are shown in tiles of about 120 x 140: one over 512 x 512 is refused
// by its header, at most four download at a time, and all of them together
// stay under a byte budget. Past it the least recently shown are dropped and
// asked for again just before they are to be shown.
#include "hub/ClassMyAds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace hub {

struct PromotionList;

class MyAds : public engine::Behaviour {
public:
    // Slot numbers.
    static const int _SHOW_TOP_RIGHT = 0;
    static const int _SHOW_MIDLE_RIGHT = 1;
    static const int _SHOW_MIDLE_MAIN = 2;
    static const int _SHOW_Banner = 3;
    // Field indexes of the list format (see PromotionList.h).
    static const int _DBNAME = 1, _NAME = 2, _LINK = 3, _PACK = 4, _BONUS = 5, _LINKIMAGE = 6, _DES = 7;

    // The registered promotion object; the first one stays.
    static engine::Ref<MyAds> instance;
    // One timer shared by the list retry, the icon retry and the rotation.
    static float _timeRefesh;
    static float _timeRefeshVideoAds;

    // `instance`, filled by a scene search when empty.
    static MyAds* GetInstance();

    // Set in the scene: the four slot objects in slot order, each with its
    // icon image as child 0 and its name text as child 1.
    std::vector<engine::Ref<engine::GameObject>> _WERE_APP_APPEAR;
    // Taken from the slot objects at start.
    std::vector<engine::Ref<engine::Image>> _APP_APPEAR_Image;
    std::vector<engine::Ref<engine::Text>> _APP_APPEAR_Text;
    // Optional: the list of promoted apps (one child per record, filled when
    // the list arrives), its rewarded-video item and a network warning.
    engine::Ref<engine::GameObject> _ListGame;
    engine::Ref<engine::GameObject> VideoAdsObject;
    engine::Ref<engine::Text> _warning;

    std::string Parse;                   // the last list text
    std::vector<std::string> StringGame; // its parts
    int _numberAds = 0;                  // records kept; 0 while none or while downloading
    std::vector<ClassMyAds> MyAdsClass;
    std::vector<std::shared_ptr<engine::Sprite>> _SpriteAdsGame; // empty until the icon arrives
    std::vector<bool> isAppInstall;
    int _numAdsLoaded = 0;
    int _indexAds = 0;   // record on the three tiles
    int idadsbanner = 0; // record on the banner tile

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Slots: a slot is shown when its object is active.
    void Show(int slot); // shows `slot`, hides the other non-banner slots; outside 0..3 shows nothing
    void HideAll();      // hides every slot but the banner
    void ShowDelay(int slot);
    engine::Routine ShowDelayIE(int slot);
    void Hide(int slot);
    void ShowBanner();
    void HideBanner();

    int IndexShowAdsAfterCheckInstall(int k);
    void ClickMyads();
    void ClickMyadsBanner();
    void checkSceneObject(engine::GameObject* selected);
    void CheckAppInstall(int i);
    bool IsCheckAppInstall(int i);
    void LoadRecord(int i);
    void SaveRecord(int i);
    void checkAdsLoaded();
    void InitAds();
    void AppearWarningNetwork(bool show);
    engine::Routine HideWarningNetwork();

    // The platform bridge's package manager: whether `package` has a launch
    // intent (an installed app). A failing bridge answers false.
    static bool HasLaunchIntent(const std::string& package);

    static constexpr int ICON_MAX_SIDE = 512;
    static constexpr std::size_t ICON_BUDGET_BYTES = 32u * 1024u * 1024u;
    static constexpr int MAX_ICON_DOWNLOADS = 4;
    // The icon of `record` is about to be shown: it counts as recently shown,
    // and one dropped for the budget is asked for again.
    void NeedIcon(int record);
    // Pixel memory of the icons held.
    std::size_t IconBytes() const { return iconBytes; }

    // Whether a list download is running (at most one is).
    bool IsListDownloading() const { return listDownloading; }
    // Seconds until the next round of icon retries is due, counted from the last.
    float IconRetryDelay() const { return iconRetryDelay; }

private:
    // Starts the installed app of `package`; false when it has no launch
    // intent or the bridge failed.
    static bool LaunchInstalledApp(const std::string& package);
    engine::Routine LoadAds();
    engine::Routine LoadIndexAdsAtFirstGame(int index);
    void ApplyList(std::string text, const PromotionList& list);
    void RebuildListGame();
    void ShowRecordOnSlot(int slot, int record, bool withName);
    void RetryMissingIcons(float dt);
    void Rotate();
    // Like IndexShowAdsAfterCheckInstall, with records that have no icon
    // skipped as installed ones are.
    int NextRecordWithIcon(int k);
    void OpenRecordLink(int record);
    void SetSlotActive(int slot, bool active);
    bool HasRecord(int i) const { return i >= 0 && i < _numberAds && i < static_cast<int>(MyAdsClass.size()); }

    std::string listAddress;          // where the current list came from
    std::uint64_t listGeneration = 0; // grows with every list applied
    bool listDownloading = false;
    std::vector<bool> iconDownloading;
    std::vector<bool> iconGivenUp; // the body passed the size cap
    std::vector<bool> installChecked;
    std::vector<bool> iconDropped; // held once, dropped for the budget
    std::vector<std::uint64_t> iconShownAt;
    std::uint64_t showCount = 0;
    std::size_t iconBytes = 0;
    int iconsInFlight = 0;
    void KeepIconsInBudget(int arrived);
    void DropIcon(int record);
    float iconRetryDelay = 2.0f;
    float iconRetryTimer = 0.0f;
};

} // namespace hub

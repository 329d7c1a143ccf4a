/*
 * Runs the promotion tiles as a small state machine driven by Update: with no records it retries
 * the list, and with records it retries icons and rotates the tiles. LoadAds downloads and parses
 * the list, ApplyList resets the per-record state, and one LoadIndexAdsAtFirstGame routine per
 * record brings in its icon. The vectors running parallel to MyAdsClass share its indexes and must
 * be resized together. Routines can outlive the list they started with, so they compare
 * listGeneration after each wait before touching those vectors. OnDisable clears the in-flight
 * markers that stopped routines can no longer clear.
 */
#include "hub/MyAds.h"

#include "hub/AdsAll.h"
#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/HubUi.h"
#include "hub/MyTipView.h"
#include "hub/PromotionList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/AndroidBridge.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace hub {

using engine::Log;
using engine::Str;

namespace {
constexpr int SLOT_COUNT = 4;
constexpr float LIST_RETRY_SECONDS = 10.0f;
constexpr float ICON_RETRY_SECONDS = 2.0f;
constexpr float ICON_RETRY_MAX_SECONDS = 300.0f;
constexpr float ROTATION_SECONDS = 7.0f;
// A list of MAX_RECORDS records is a few kilobytes; anything far larger is
// not a list.
constexpr std::size_t LIST_MAX_BYTES = 256u * 1024u;
constexpr std::size_t ICON_MAX_BYTES = 2u * 1024u * 1024u;

// The store prefix's scheme is added to the link schemes already in ListRules, and only when it is
// not empty, so a prefix without a scheme adds nothing.
ListRules RulesFor(const std::string& listAddress) {
    ListRules rules;
    rules.listAddress = listAddress;
    if (std::string store = SchemeOf(HubConfig::Current().storePrefix); !store.empty())
        rules.linkSchemes.push_back(store);
    return rules;
}
} // namespace

engine::Ref<MyAds> MyAds::instance;
float MyAds::_timeRefesh = 0.0f;
float MyAds::_timeRefeshVideoAds = 0.0f;

MyAds* MyAds::GetInstance() {
    return engine::FindInstanceIfEmpty(instance);
}

void MyAds::Awake() {
    // The first promotion object stays registered; a later copy does not
    // replace it.
    if (!instance)
        instance = this;
}

void MyAds::Start() {
    _indexAds = 0;
    _timeRefesh = 0.0f;
    _numAdsLoaded = 0;
    // Both vectors get all four entries up front, so a slot without an object, image or text stays
    // null at its own index and ShowRecordOnSlot skips that part.
    _APP_APPEAR_Image.assign(SLOT_COUNT, nullptr);
    _APP_APPEAR_Text.assign(SLOT_COUNT, nullptr);
    for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(_WERE_APP_APPEAR.size()); ++i) {
        engine::GameObject* slot = _WERE_APP_APPEAR[i].get();
        if (!slot)
            continue;
        engine::Transform* t = slot->transform();
        if (t->childCount() > 0)
            _APP_APPEAR_Image[i] = t->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        if (t->childCount() > 1)
            _APP_APPEAR_Text[i] = t->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    }
    InitAds();
}

void MyAds::Update() {
    const float dt = engine::Time::deltaTime();
    _timeRefeshVideoAds += dt;
    _timeRefesh += dt;
    // _timeRefesh paces the list retry while there are no records and the rotation once there are.
    // The two never compete for it, because this branch returns early.
    if (_numberAds == 0) {
        // One download at a time: a slow one is left to its timeout.
        if (_timeRefesh >= LIST_RETRY_SECONDS && !listDownloading) {
            _timeRefesh = 0.0f;
            InitAds();
        }
        return;
    }
    if (_numAdsLoaded != _numberAds)
        RetryMissingIcons(dt);
    if (_timeRefesh >= ROTATION_SECONDS) {
        _timeRefesh = 0.0f;
        Rotate();
    }
}

// A failing server is not asked again and again: the wait doubles each round.
void MyAds::RetryMissingIcons(float dt) {
    // The icon retry has its own timer, so the rotation's resets do not disturb it. The waits run
    // 2, 4, 8 and so on to 256 seconds, then stay at 300.
    iconRetryTimer += dt;
    if (iconRetryTimer < iconRetryDelay)
        return;
    iconRetryTimer = 0.0f;
    iconRetryDelay = std::min(iconRetryDelay * 2.0f, ICON_RETRY_MAX_SECONDS);
    // Starting a routine for every record is cheap: it ends at once for icons already held, in
    // flight or given up. Dropped icons are left to NeedIcon, otherwise each retry round would
    // download again what the budget just removed.
    for (int k = 0; k < _numberAds; ++k)
        if (!iconDropped[k])
            StartRoutine(LoadIndexAdsAtFirstGame(k));
    checkAdsLoaded();
}

void MyAds::Rotate() {
    if (_numAdsLoaded == 0)
        return;
    // If each search accepts the record it starts from, a rotation from record 0 puts 1 on the
    // three tiles and 2 on the banner, then prepares 3 and 4.
    const int next = NextRecordWithIcon(_indexAds + 1);
    if (!_SpriteAdsGame[next])
        return; // nothing else to show: the tiles keep what they have
    _indexAds = next;
    for (int slot = 0; slot < _SHOW_Banner; ++slot)
        ShowRecordOnSlot(slot, _indexAds, true);
    idadsbanner = NextRecordWithIcon(_indexAds + 1);
    if (_SpriteAdsGame[idadsbanner])
        ShowRecordOnSlot(_SHOW_Banner, idadsbanner, true);
    // The next rotation's two records, back in time if they were dropped.
    const int coming = IndexShowAdsAfterCheckInstall(idadsbanner + 1);
    // These searches skip only installed records and not those lacking an icon, since a dropped
    // icon is exactly what has to be found and requested here.
    NeedIcon(coming);
    NeedIcon(IndexShowAdsAfterCheckInstall(coming + 1));
}

void MyAds::NeedIcon(int record) {
    if (!HasRecord(record) || record >= static_cast<int>(iconShownAt.size()))
        return;
    // Stamping the record before its download protects it: a higher number makes it a later choice
    // for removal when other icons arrive first.
    iconShownAt[record] = ++showCount;
    // The dropped mark is cleared before the routine starts, so if the download fails the record
    // counts as missing and the ordinary retry rounds take over.
    if (iconDropped[record]) {
        iconDropped[record] = false;
        StartRoutine(LoadIndexAdsAtFirstGame(record));
    }
}

void MyAds::DropIcon(int record) {
    // The subtraction is capped at the current total because iconBytes is unsigned and would
    // otherwise wrap to a huge value, making the budget loop drop every icon it may.
    if (const auto& sprite = _SpriteAdsGame[record]; sprite && sprite->texture())
        iconBytes -= std::min(iconBytes, sprite->texture()->byteSize());
    _SpriteAdsGame[record] = nullptr;
    iconDropped[record] = true;
}

void MyAds::KeepIconsInBudget(int arrived) {
    // Each pass removes one icon, so the loop ends. It may end above the budget when only
    // protected icons are left.
    while (iconBytes > ICON_BUDGET_BYTES) {
        // The least recently shown; of those never shown, the farthest ahead
        // of the tiles. The icons on the tiles and the one just arrived stay.
        int victim = -1;
        // Distance counted forward around the list from the record on the tiles. With 10 records
        // and _indexAds 8, record 1 is 3 ahead and record 7 is 9 ahead, so of two never-shown
        // icons 7 goes first. Adding _numberAds keeps the value from going negative.
        auto ahead = [&](int i) { return (i - _indexAds + _numberAds) % std::max(_numberAds, 1); };
        for (int i = 0; i < _numberAds; ++i) {
            if (!_SpriteAdsGame[i] || i == arrived || i == _indexAds || i == idadsbanner)
                continue;
            if (victim < 0 || iconShownAt[i] < iconShownAt[victim] ||
                (iconShownAt[i] == iconShownAt[victim] && ahead(i) > ahead(victim)))
                victim = i;
        }
        if (victim < 0)
            return;
        DropIcon(victim);
    }
}

int MyAds::NextRecordWithIcon(int k) {
    // Merges two reasons for skipping into one set of flags: the app is installed, or no icon is
    // held. The member isAppInstall is copied, so a missing icon is never recorded as an installed
    // app.
    std::vector<bool> skipped(isAppInstall.begin(), isAppInstall.end());
    skipped.resize(static_cast<std::size_t>(_numberAds), false);
    for (int i = 0; i < _numberAds && i < static_cast<int>(_SpriteAdsGame.size()); ++i)
        skipped[i] = skipped[i] || !_SpriteAdsGame[i];
    return NextNotInstalled(k, skipped);
}

// Deactivation stops the routines, downloads included.
void MyAds::OnDisable() {
    // Without these resets a download cut short would leave listDownloading true, blocking every
    // later list request, and would keep its place in iconsInFlight until no icon could start.
    listDownloading = false;
    iconDownloading.assign(iconDownloading.size(), false);
    iconsInFlight = 0;
}

// Slots.

void MyAds::SetSlotActive(int slot, bool active) {
    if (slot < 0 || slot >= static_cast<int>(_WERE_APP_APPEAR.size()))
        return;
    if (engine::GameObject* object = _WERE_APP_APPEAR[slot].get())
        object->SetActive(active);
}

// Asking for the banner slot activates it and hides the other three. Asking for another slot
// leaves the banner as it was.
void MyAds::Show(int slot) {
    for (int j = 0; j < SLOT_COUNT; ++j) {
        if (j == slot)
            SetSlotActive(j, true);
        else if (j != _SHOW_Banner)
            SetSlotActive(j, false);
    }
}

void MyAds::HideAll() {
    for (int j = 0; j < SLOT_COUNT; ++j)
        if (j != _SHOW_Banner)
            SetSlotActive(j, false);
}

void MyAds::ShowDelay(int slot) {
    StartRoutine(ShowDelayIE(slot));
}

// Slots are handled in order, so those below the requested one are hidden before the wait and
// those above it after. For slot 1, slot 0 is hidden first, then a frame passes, then slot 1
// appears and slot 2 is hidden. A number outside 0 to 3 never reaches the wait.
engine::Routine MyAds::ShowDelayIE(int slot) {
    for (int j = 0; j < SLOT_COUNT; ++j) {
        if (j == slot) {
            co_await engine::NextFrame{};
            SetSlotActive(j, true);
        } else if (j != _SHOW_Banner) {
            SetSlotActive(j, false);
        }
    }
}

void MyAds::Hide(int slot) {
    SetSlotActive(slot, false);
}
void MyAds::ShowBanner() {
    SetSlotActive(_SHOW_Banner, true);
}
void MyAds::HideBanner() {
    SetSlotActive(_SHOW_Banner, false);
}

// Records.

int MyAds::IndexShowAdsAfterCheckInstall(int k) {
    // Reads the registered object's list even when called on another copy, and falls back to this
    // object when none is registered.
    const MyAds* list = instance ? instance.get() : this;
    std::vector<bool> installed(list->isAppInstall.begin(), list->isAppInstall.end());
    installed.resize(static_cast<std::size_t>(std::max(list->_numberAds, 0)), false);
    return NextNotInstalled(k, installed);
}

void MyAds::OpenRecordLink(int record) {
    // A missing record gives the same tip as a missing network, which also covers clicks on a tile
    // before the list has arrived.
    if (!IsNetworkReachable() || !HasRecord(record)) {
        MyTipView::ShowTips("Please connect network!");
        return;
    }
    OpenLink(MyAdsClass[record]._link);
}

void MyAds::ClickMyads() {
    OpenRecordLink(_indexAds);
}
void MyAds::ClickMyadsBanner() {
    OpenRecordLink(idadsbanner);
}

// Routes a click by the identity of the clicked object. Row positions double as record indexes,
// which holds because RebuildListGame creates one row per record in order. A click on the row
// opens the link, and a click on its first child tries to launch the app.
void MyAds::checkSceneObject(engine::GameObject* selected) {
    if (!selected)
        return;
    if (engine::GameObject* list = _ListGame.get()) {
        engine::Transform* t = list->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* row = t->GetChild(i);
            if (selected == row->gameObject()) {
                if (HasRecord(i))
                    OpenLink(MyAdsClass[i]._link);
            } else if (row->childCount() > 0 && selected == row->GetChild(0)->gameObject()) {
                CheckAppInstall(i);
            }
        }
    }
    if (selected->name == "AdsVideo") {
        if (engine::GameObject* video = VideoAdsObject.get())
            video->SetActive(false);
        if (AdsAll* ads = AdsAll::Instance.get())
            ads->ShowVideo();
        else
            Log("MyAds : no ad policy to show a video");
    } else if (selected->name == "IconCloseMyAds") {
        // Deactivating this object stops its routines and leads to OnDisable, so running downloads
        // end with it.
        gameObject()->SetActive(false);
    }
}

void MyAds::CheckAppInstall(int i) {
    if (!HasRecord(i))
        return;
    ClassMyAds& record = MyAdsClass[i];
    if (!LaunchInstalledApp(record._PackName))
        return;
    // Only the first successful launch writes to the store; once the state is 1, later launches
    // save nothing.
    if (record._StateSave == 0) {
        record._StateSave = 1;
        SaveRecord(i);
    }
}

// A positive answer also sends an analytics event, so this is not a plain query. The caller in
// LoadIndexAdsAtFirstGame uses installChecked to ask once per record and list.
bool MyAds::IsCheckAppInstall(int i) {
    if (!HasRecord(i) || !HasLaunchIntent(MyAdsClass[i]._PackName))
        return false;
    LogAnalytics("Myads", "CheckMyAds", "OK" + MyAdsClass[i]._dbName);
    return true;
}

bool MyAds::HasLaunchIntent(const std::string& package) {
    using engine::AndroidBridge;
    // A bridge error is logged and answered as not installed, so the record stays in the rotation.
    try {
        const engine::AndroidObject activity = AndroidBridge::CurrentActivity();
        return AndroidBridge::GetLaunchIntentForPackage(AndroidBridge::GetPackageManager(activity), package)
            .has_value();
    } catch (const engine::AndroidBridgeError& error) {
        Log(Str("MyAds : install check of ", package, " failed: ", error.what()));
        return false;
    }
}

bool MyAds::LaunchInstalledApp(const std::string& package) {
    using engine::AndroidBridge;
    try {
        const engine::AndroidObject activity = AndroidBridge::CurrentActivity();
        const auto intent =
            AndroidBridge::GetLaunchIntentForPackage(AndroidBridge::GetPackageManager(activity), package);
        if (!intent)
            return false;
        AndroidBridge::StartActivity(activity, *intent);
        return true;
    } catch (const engine::AndroidBridgeError& error) {
        Log(Str("MyAds : launching ", package, " failed: ", error.what()));
        return false;
    }
}

// Record keys were checked when the list was read (never empty, never one of
// the system's own keys); the store binds them as parameters.
void MyAds::LoadRecord(int i) {
    if (HasRecord(i))
        MyAdsClass[i]._StateSave = engine::PlayerPrefs::GetInt(MyAdsClass[i]._dbName, 0);
}

void MyAds::SaveRecord(int i) {
    if (HasRecord(i))
        engine::PlayerPrefs::SetInt(MyAdsClass[i]._dbName, MyAdsClass[i]._StateSave);
}

// A record whose icon was dropped for the budget counts: it is not missing.
void MyAds::checkAdsLoaded() {
    int loaded = 0;
    // Icons given up for their size are not counted, so with one of them the total stays below
    // _numberAds and the retry rounds go on without requesting it.
    for (std::size_t i = 0; i < _SpriteAdsGame.size(); ++i)
        loaded += _SpriteAdsGame[i] != nullptr || (i < iconDropped.size() && iconDropped[i]);
    _numAdsLoaded = loaded;
}

void MyAds::InitAds() {
    if (listDownloading) {
        Log("MyAds : the list is still downloading");
        return;
    }
    StartRoutine(LoadAds());
}

void MyAds::AppearWarningNetwork(bool show) {
    if (engine::Text* warning = _warning.get())
        warning->gameObject()->SetActive(show);
}

engine::Routine MyAds::HideWarningNetwork() {
    co_await engine::WaitForSeconds{5.0f};
    AppearWarningNetwork(false);
}

// Downloads.

engine::Routine MyAds::LoadAds() {
    // Set before the first wait, so a second InitAds in the same frame is already refused.
    listDownloading = true;
    co_await engine::WaitForEndOfFrame{};
    // A count of zero makes HasRecord false for every index, so clicks and icon routines treat the
    // old records as gone during the download. If the download fails it stays zero, and that is
    // what makes Update ask again.
    _numberAds = 0;
    const std::string address = DataGame::url;
    engine::HttpOptions options;
    options.maxBytes = LIST_MAX_BYTES;
    // Only the configured list address may be a local file.
    options.allowFile = SchemeOf(address) == "file";
    auto request = engine::HttpRequest::Get(address, options);
    co_await request->Wait();
    // Cleared right after the wait and ahead of the error check, so both the failing and the
    // successful path leave the list free to be requested again.
    listDownloading = false;
    if (!request->error().empty()) {
        Log(Str("MyAds : list download failed: ", request->error()));
        co_return;
    }
    std::string text = request->text();
    const PromotionList list = ParsePromotionList(text, RulesFor(address));
    for (const std::string& problem : list.problems)
        Log("MyAds : " + problem);
    listAddress = address;
    ApplyList(std::move(text), list);
}

void MyAds::ApplyList(std::string text, const PromotionList& list) {
    Parse = std::move(text);
    StringGame.clear();
    // Splits on every asterisk and keeps empty parts: "a*b*" gives "a", "b" and an empty string,
    // and an empty text gives one empty part. These are raw pieces; the usable records come from
    // the parsed list.
    for (std::size_t begin = 0;;) {
        const std::size_t at = Parse.find('*', begin);
        StringGame.push_back(Parse.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos)
            break;
        begin = at + 1;
    }

    // From here on, routines of the previous list see a different number and end without writing
    // into the new vectors. iconsInFlight is deliberately absent from the resets below, because
    // downloads of the old list are still running and each will give back its own place.
    ++listGeneration;
    MyAdsClass = list.records;
    _numberAds = static_cast<int>(MyAdsClass.size());
    const auto n = MyAdsClass.size();
    _SpriteAdsGame.assign(n, nullptr);
    isAppInstall.assign(n, false);
    iconDownloading.assign(n, false);
    iconGivenUp.assign(n, false);
    installChecked.assign(n, false);
    iconDropped.assign(n, false);
    iconShownAt.assign(n, 0);
    iconBytes = 0;
    iconRetryDelay = ICON_RETRY_SECONDS;
    iconRetryTimer = 0.0f;
    _timeRefesh = 0.0f;
    _numAdsLoaded = 0;
    _indexAds = 0;
    idadsbanner = 0;
    // A delay missing from the list leaves the current AdsAll value in force.
    if (list.firstDelay)
        AdsAll::firstDelayBetweenInterstitial = static_cast<float>(*list.firstDelay);
    if (list.laterDelay)
        AdsAll::delayBetweenInterstitial = static_cast<float>(*list.laterDelay);
    RebuildListGame();
    for (int k = 0; k < _numberAds; ++k) {
        StartRoutine(LoadIndexAdsAtFirstGame(k));
        LoadRecord(k);
    }
}

engine::Routine MyAds::LoadIndexAdsAtFirstGame(int index) {
    // This guard lets callers start the routine freely for any index. It also ends routines for
    // records that no longer exist.
    if (!HasRecord(index) || _SpriteAdsGame[index] || iconDownloading[index] || iconGivenUp[index])
        co_return;
    // The install state is taken once per record and list, so an installed
    // app whose icon keeps failing is not reported again at every retry.
    if (!installChecked[index]) {
        installChecked[index] = true;
        isAppInstall[index] = IsCheckAppInstall(index);
    }
    const std::uint64_t generation = listGeneration;
    // Marked before waiting for a free place, so a retry round cannot queue the same icon a second
    // time.
    iconDownloading[index] = true;
    // A few at a time, so a long list never holds all its bodies at once.
    co_await engine::WaitUntil{[this] { return iconsInFlight < MAX_ICON_DOWNLOADS; }};
    // No place has been taken yet, so there is nothing to give back. iconDownloading is left alone
    // as well, since that entry now belongs to the new list.
    if (generation != listGeneration)
        co_return;
    engine::HttpOptions options;
    options.maxBytes = ICON_MAX_BYTES;
    options.maxSide = ICON_MAX_SIDE;
    options.maxPixels = static_cast<std::size_t>(ICON_MAX_SIDE) * ICON_MAX_SIDE;
    // Icons may be local files only when the list itself came from one, so a downloaded list
    // cannot point at files on the device.
    options.allowFile = SchemeOf(listAddress) == "file";
    ++iconsInFlight;
    auto request = engine::HttpRequest::GetTexture(MyAdsClass[index]._LinkImage, options);
    co_await request->Wait();
    // The count is shared by all lists, so it goes down before the generation check. Returning
    // first would lose a place for every outdated download, and after four of them no icon could
    // start.
    --iconsInFlight;
    // A list replaced meanwhile has its own arrays and downloads.
    if (generation != listGeneration)
        co_return;
    iconDownloading[index] = false;
    if (!request->error().empty() || !request->texture()) {
        Log(Str("MyAds : icon ", index, " download failed: ", request->error()));
        // Only a body over the limit is final for this list. Other failures leave the icon
        // missing, to be tried again by the next retry round.
        if (request->bodyOverLimit()) {
            iconGivenUp[index] = true;
            Log(Str("MyAds : icon ", index, " is not asked for again for this list"));
        }
        co_return;
    }
    _SpriteAdsGame[index] = engine::Sprite::Create(request->texture(), 100.0f);
    // The size is added before the budget check so the new icon counts, and its index is passed
    // along so the check does not drop the icon that just arrived.
    iconBytes += request->texture()->byteSize();
    KeepIconsInBudget(index);
    checkAdsLoaded();
    // Record 0 is what both _indexAds and idadsbanner point at after a new list, so its icon fills
    // all four slots without waiting for the first rotation. The name labels stay unchanged until
    // then.
    if (index == 0)
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
            ShowRecordOnSlot(slot, 0, false);
}

void MyAds::RebuildListGame() {
    engine::GameObject* list = _ListGame.get();
    if (!list)
        return;
    engine::Transform* t = list->transform();
    // The loop is driven by the child count, so it depends on each removal taking effect at once;
    // a deferred destroy would keep the count above zero.
    while (t->childCount() > 0)
        engine::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    engine::Ref<MyAds> self = this;
    for (int i = 0; i < _numberAds; ++i) {
        // Row i opens record i's link; its first child launches the app when
        // it is installed.
        const engine::Rect rowRect(20, 20 + 52.0f * static_cast<float>(i), 420, 48);
        engine::GameObject* row = ui::MakePanel(t, "MyAdsRow" + std::to_string(i), rowRect, ui::Background());
        engine::Ref<engine::GameObject> rowRef = row;
        auto* open = row->AddComponent<engine::Button>();
        open->targetGraphic = row->GetComponent<engine::Graphic>();
        // The listeners hold references and test them on each click, because either this object or
        // the row may have been destroyed by then.
        open->onClick.AddPersistentListener([self, rowRef] {
            if (self && rowRef)
                self->checkSceneObject(rowRef.get());
        });
        // The Play button must be created before the label: checkSceneObject recognises it as the
        // row's child 0.
        ui::MakeButton(row->transform(), "MyAdsPlay" + std::to_string(i), engine::Rect(330, 4, 86, 40), "Play",
                       ui::Accent(), [self, rowRef] {
                           if (self && rowRef && rowRef->transform()->childCount() > 0)
                               self->checkSceneObject(rowRef->transform()->GetChild(0)->gameObject());
                       });
        ui::MakeLabel(row->transform(), "MyAdsRowName" + std::to_string(i), engine::Rect(10, 4, 310, 40),
                      MyAdsClass[i]._Name, 20, ui::Light(), false);
    }
}

void MyAds::ShowRecordOnSlot(int slot, int record, bool withName) {
    if (!HasRecord(record) || slot < 0 || slot >= static_cast<int>(_APP_APPEAR_Image.size()))
        return;
    // The stamp is taken even when the slot has no image, so the budget still treats the record as
    // recently shown.
    iconShownAt[record] = ++showCount;
    if (engine::Image* icon = _APP_APPEAR_Image[slot].get()) {
        icon->SetSprite(_SpriteAdsGame[record]);
        icon->SetColor(engine::Color::white());
    }
    if (!withName || slot >= static_cast<int>(_APP_APPEAR_Text.size()))
        return;
    if (engine::Text* label = _APP_APPEAR_Text[slot].get())
        label->SetText(MyAdsClass[record]._Name);
}

} // namespace hub

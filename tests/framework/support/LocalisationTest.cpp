// String tables per language folder with their fallbacks and reports, the
// language choice and its stored key, and the font localisation.
#include "SupportFixture.h"

#include "framework/support/localisation/FontLocalisation.h"
#include "framework/support/localisation/Language.h"
#include "framework/support/localisation/Localisation.h"
#include "framework/support/localisation/LocalisedTextMesh.h"
#include "framework/support/localisation/LocalisedTextMeshFont.h"
#include "framework/support/localisation/LocalisedUIText.h"
#include "framework/support/localisation/TextMeshCase.h"

#include "engine/services/Resources.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <fstream>

using namespace UniLocalisation;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::SystemLanguage;

namespace {

// Checks run against process-wide state: the resources root, the device language, the stored
// preferences and the static tables behind Localisation. The fixture saves the root and the device
// language before a test touches them and puts both back afterwards. Tests either read the shipped
// string files or write their own through UseFiles, and BuildLanguage stands for one launch with a
// Language component in the scene. The font tests derive from this fixture and add schemes and
// text meshes on top.
struct LocalisationTest : SupportFixture {
    // These initialisers run before the constructor body and before a test can change either
    // value, so what they hold is the state to restore.
    std::filesystem::path shippedRoot = engine::Resources::Root();
    SystemLanguage deviceLanguage = engine::Application::systemLanguage();

    LocalisationTest() { Localisation::Reset(); }
    // This body runs before the base fixture is torn down and while ownRoot still exists. The
    // tables are dropped as well, so strings read from a test's own files cannot answer in the
    // next test.
    ~LocalisationTest() override {
        Localisation::Reset();
        engine::Resources::SetRoot(shippedRoot);
        engine::Application::SetSystemLanguage(deviceLanguage);
        if (!ownRoot.empty())
            std::filesystem::remove_all(ownRoot);
    }
    // Stays empty unless UseFiles ran, and the destructor deletes a folder only when it is set.
    // The shipped root is therefore not removed.
    std::filesystem::path ownRoot;

    // A resources root of our own with the given files (path -> text).
    void UseFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        // The test name is part of the folder name, so tests with different names do not share
        // files.
        const auto root = std::filesystem::temp_directory_path() /
                          ("localisation_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run would otherwise be loaded as additional tables and
        // could cause duplicate reports.
        std::filesystem::remove_all(root);
        for (const auto& [path, text] : files) {
            // A path such as "en-GB/a.xml" ends up as localisation/en-GB/a.xml under the root, so
            // its first part is the language code.
            const auto file = root / "localisation" / path;
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary that closes at the end of this statement, so the text is
            // on disk before the root is switched.
            std::ofstream(file) << text;
        }
        engine::Resources::SetRoot(root);
        ownRoot = root;
    }

    // A second call within a test plays the next launch: Language chooses its code again from the
    // stored key, the device language and this list.
    Language* BuildLanguage(std::vector<LanguageDefinition> supported = {{SystemLanguage::English, "en"},
                                                                         {SystemLanguage::French, "fr"}}) {
        Language* language = nullptr;
        Build([&] {
            language = GameObject::Create("Language")->AddComponent<Language>();
            // The list is assigned after AddComponent but still inside the build step. Language
            // has to read it later than its own creation, or the choice would be made from an
            // empty list.
            language->supportedLanguages = supported;
        });
        return language;
    }
};

// The lookup goes from the requested table to the default table and then to the id itself. For
// "rate" in "en" the first step finds nothing, and the en-GB default supplies "Rate us!". The
// expected words come from the shipped files, so editing those files can break this test.
TEST_F(LocalisationTest, ShippedTablesAnswerWithFallbackToTheDefaultAndThenTheId) {
    EXPECT_EQ(Localisation::GetString("color", "en"), "Color");
    EXPECT_EQ(Localisation::GetString("color", "en-GB"), "Colour");
    EXPECT_EQ(Localisation::GetString("rate", "en"), "Rate us!") << "only in the default table; inner text of all";
    EXPECT_EQ(Localisation::GetString("language", "en"), "Language") << "a String at any depth";
    EXPECT_EQ(Localisation::GetString("nowhere", "en"), "nowhere");
    EXPECT_EQ(Localisation::GetString("color", "de"), "Colour") << "no folder: an empty table";
    EXPECT_EQ(Localisation::GetString("color"), "Colour") << "the selection before any is en-GB";

    // Default and selection are separate values. Moving the default to "en" leaves the selection
    // at en-GB, and only the explicit selection below turns "Colour" into "Color".
    Localisation::SetDefaultLanguageCode("en");
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB") << "the run-time default does not take part";
    Localisation::SetSelectedLanguageCode("en");
    EXPECT_EQ(Localisation::GetString("color"), "Color");
}

// Five files feed one table, and each kind of damage has its own reach: a duplicate loses one
// entry, malformed XML loses its whole file, and a missing id loses the rest of its file. The file
// e.xml comes last to show that loading continues after both errors.
TEST_F(LocalisationTest, DuplicatesAndBrokenAssetsAreReportedAndLoadingGoesOn) {
    UseFiles({
        {"en-GB/a.xml", "<Strings><String id=\"hello\">Hello</String></Strings>"},
        {"en-GB/b.xml", "<Strings><String id=\"hello\">Hi</String><String id=\"bye\">Bye</String></Strings>"},
        {"en-GB/c.xml", "<Strings><String id=\"broken\">oops</Strings>"},
        {"en-GB/d.xml", "<Strings><String id=\"kept\">Kept</String><String>no id</String>"
                        "<String id=\"after\">After</String></Strings>"},
        {"en-GB/e.xml", "<Strings><String id=\"last\">Last</String></Strings>"},
    });
    // The first entry wins, so "Hello" from a.xml stands and "Hi" from b.xml is only reported.
    // This relies on a.xml being read before b.xml.
    EXPECT_EQ(Localisation::GetString("hello", "en-GB"), "Hello");
    EXPECT_TRUE(log.Contains("The translation for hello in en-GB Already exist : Hello\nThe new translation : Hi "
                             "will be ignored."));
    EXPECT_EQ(Localisation::GetString("bye", "en-GB"), "Bye");
    EXPECT_TRUE(log.Contains("Error parsing : cMsg : "));
    // The unclosed String makes c.xml unparsable, so nothing from it enters the table and the id
    // comes back.
    EXPECT_EQ(Localisation::GetString("broken", "en-GB"), "broken");
    EXPECT_TRUE(log.Contains("Error parsing : dMsg : "));
    EXPECT_EQ(Localisation::GetString("kept", "en-GB"), "Kept") << "entries before the failure stay";
    EXPECT_EQ(Localisation::GetString("after", "en-GB"), "after");
    EXPECT_EQ(Localisation::GetString("last", "en-GB"), "Last");

    // Loaded once per run: a later file change is not seen.
    log.Clear();
    // Reading b.xml again would report its duplicate again, so the quiet log shows that the answer
    // came from the table in memory.
    EXPECT_EQ(Localisation::GetString("hello", "en-GB"), "Hello");
    EXPECT_FALSE(log.Contains("Already exist"));
}

TEST_F(LocalisationTest, ACodeThatIsNoFolderNameReadsNothing) {
    UseFiles({{"en-GB/a.xml", "<Strings><String id=\"x\">X</String></Strings>"},
              {"secret.xml", "<Strings><String id=\"x\">leaked</String></Strings>"}});
    EXPECT_EQ(Localisation::GetString("x", "../localisation"), "X");
    EXPECT_EQ(Localisation::GetString("x", "."), "X");
    EXPECT_TRUE(log.Contains("is not a folder name"));
}

TEST_F(LocalisationTest, FirstLaunchOnAnUnsupportedDeviceLanguageSelectsTheDefaultWithoutStoringIt) {
    engine::Application::SetSystemLanguage(SystemLanguage::Japanese);
    Language* language = BuildLanguage();
    EXPECT_EQ(language->SelectedLanguageCode(), "en");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en");
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLanguageCode"));

    // Had the first launch stored its fallback "en", this launch would read it back. Getting "fr"
    // shows that the device language is still followed while no explicit choice exists.
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(BuildLanguage()->SelectedLanguageCode(), "fr");
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLanguageCode"));
}

TEST_F(LocalisationTest, AnExplicitChoiceIsStoredRaisesTheChangeAndHoldsAtTheNextLaunch) {
    // Starting from English makes "fr" a real change, which the event count depends on.
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    Language* language = BuildLanguage();
    int changes = 0;
    auto listening = Language::onLanguageChange.Subscribe([&] { ++changes; });
    language->SetSelectedLanguageCode("fr");
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguageCode"), "fr");
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "fr");
    EXPECT_EQ(changes, 1);
    // This entry point takes the same code as the setter, and since "fr" is already selected the
    // event count stays at one.
    language->SetLanguageCodeFromHTML("fr");
    EXPECT_EQ(changes, 1) << "the same code changes nothing";

    // Reset drops the run-time selection but not the stored preference. The device is still
    // English, so "fr" can only come from the store.
    Localisation::Reset(); // the next launch
    EXPECT_EQ(BuildLanguage()->SelectedLanguageCode(), "fr");
}

TEST_F(LocalisationTest, UnsupportedCodesAreRefusedFromCallersAndFromTheStore) {
    Language* language = BuildLanguage();
    // The refusal comes before any effect: no key is written and the selection stays at "en".
    language->SetSelectedLanguageCode("../../etc");
    EXPECT_TRUE(log.Contains("unsupported language code refused"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLanguageCode"));
    EXPECT_EQ(language->SelectedLanguageCode(), "en");

    PlayerPrefs::SetString("SelectedLanguageCode", "zz");
    // With a French device, "en" below can only be the default. A stored but unsupported code
    // therefore does not fall through to the device language.
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(BuildLanguage()->SelectedLanguageCode(), "en") << "the default, not the device language";
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguageCode"), "zz") << "nothing stored is lost";
}

TEST_F(LocalisationTest, ASecondLanguageLeavesQuietly) {
    Language* first = BuildLanguage();
    GameObject::Create("Second")->AddComponent<Language>();
    // The second component is gone after one step, so the lookup by name has to follow it.
    engine.Step(0.02f);
    EXPECT_EQ(Language::Instance(), first);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_FALSE(log.Contains("singleton"));
}

struct FontLocalisationTest : LocalisationTest {
    // The order of the list carries meaning: a font's position in the reference scheme picks the
    // entry at the same position in the selected scheme.
    FontLocalisationScheme* Scheme(std::vector<LanguageFont> fonts) {
        auto* scheme = GameObject::Create("Scheme")->AddComponent<FontLocalisationScheme>();
        scheme->fonts = std::move(fonts);
        return scheme;
    }
    engine::TextMesh* Mesh(const std::string& font, const std::string& text = "hello") {
        auto* mesh = GameObject::Create("Text")->AddComponent<engine::TextMesh>();
        mesh->font = font;
        // A known starting size lets the tests calculate the scaled result.
        mesh->characterSize = 2.0f;
        mesh->text = text;
        return mesh;
    }
};

TEST_F(FontLocalisationTest, TheSelectedSchemeStandsInPositionByPositionAndShortSchemesKeepTheReference) {
    // Stored before the build, so Language already starts in French when the fonts are applied.
    PlayerPrefs::SetString("SelectedLanguageCode", "fr");
    engine::TextMesh* third = nullptr;
    engine::TextMesh* first = nullptr;
    auto titleMaterial = engine::Material::Create("Text");
    auto ownMaterial = engine::Material::Create("Text");
    Build([&] {
        GameObject::Create("Language")->AddComponent<Language>()->supportedLanguages = {{SystemLanguage::English, "en"},
                                                                                        {SystemLanguage::French, "fr"}};
        auto* fonts = GameObject::Create("Fonts")->AddComponent<FontLocalisation>();
        // "Title" is at position 0 and becomes "TitleFr". "Small" is at position 2, while the
        // French scheme ends at position 1, so that mesh keeps its font.
        fonts->languageFonts = {
            {"en", Scheme({{"Title"}, {"Body"}, {"Small"}})},
            {"fr",
             Scheme({{"TitleFr", 0.5f, ETextCase::UpperCase, engine::FontStyle::Bold, titleMaterial}, {"BodyFr"}})}};
        first = Mesh("Title");
        first->gameObject()->AddComponent<LocalisedTextMeshFont>();
        third = Mesh("Small");
        third->SetSharedMaterial(ownMaterial);
        third->gameObject()->AddComponent<LocalisedTextMeshFont>();
    });
    EXPECT_EQ(first->font, "TitleFr");
    // The scheme's 0.5 is growth on top of the original size: 2.0 * (1 + 0.5) = 3.0.
    EXPECT_FLOAT_EQ(first->characterSize, 3.0f);
    EXPECT_EQ(first->fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(first->sharedMaterial(), titleMaterial) << "the stand-in font's material";
    EXPECT_EQ(third->font, "Small");
    EXPECT_EQ(third->sharedMaterial(), ownMaterial) << "a font without a material leaves the mesh's";
    // Scaling the current size again would give 3.0 * 1.5 = 4.5, so the result must be derived
    // from the original size.
    first->gameObject()->GetComponent<LocalisedTextMeshFont>()->UpdateFont();
    EXPECT_FLOAT_EQ(first->characterSize, 3.0f) << "applying twice gives the same result";
    engine.Step(0.02f);
    EXPECT_EQ(first->text, "HELLO") << "the case of the stand-in font";
    EXPECT_EQ(third->gameObject()->GetComponent<TextMeshCase>()->textCase, ETextCase::Free);
}

TEST_F(FontLocalisationTest, WithoutAReferenceSchemeFontsStayAndAnErrorIsLogged) {
    engine::TextMesh* mesh = nullptr;
    Build([&] {
        GameObject::Create("Language")->AddComponent<Language>();
        // Only "fr" has a scheme, so there is no reference list in which to find the position of
        // "Title".
        GameObject::Create("Fonts")->AddComponent<FontLocalisation>()->languageFonts = {{"fr", Scheme({{"X"}})}};
        mesh = Mesh("Title");
        mesh->gameObject()->AddComponent<LocalisedTextMeshFont>();
    });
    EXPECT_TRUE(log.Contains("no font scheme for the reference language en"));
    EXPECT_EQ(mesh->font, "Title");
}

TEST_F(FontLocalisationTest, TextComponentsFillThemselvesOnCreation) {
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    engine::Text* label = nullptr;
    engine::TextMesh* mesh = nullptr;
    Build([&] {
        GameObject::Create("Language")->AddComponent<Language>()->supportedLanguages = {
            {SystemLanguage::English, "en-GB"}};
        GameObject* ui = GameObject::CreateWith<engine::RectTransform>("Label");
        label = ui->AddComponent<engine::Text>();
        auto* localised = ui->AddComponent<LocalisedUIText>();
        localised->prefix = "> ";
        localised->localisedText = LocalisedString("color");
        localised->caseMode = ECaseMode::ForceUpperCase;
        // The mesh starts with empty text, so "Play!" can only have been written by the component.
        mesh = Mesh("Title", "");
        auto* meshText = mesh->gameObject()->AddComponent<LocalisedTextMesh>();
        meshText->localisedText = LocalisedString("play");
        meshText->suffixe = "!";
    });
    EXPECT_EQ(label->text(), "> COLOUR");
    EXPECT_EQ(mesh->text, "Play!");
    // Each line is reversed on its own and the lines keep their order.
    EXPECT_EQ(Localisation::FlipString("ab\ncd"), "ba\ndc");
    // In UTF-8 the é takes two bytes, so reversing byte by byte would tear it apart. The reversal
    // has to move whole characters.
    EXPECT_EQ(Localisation::Reverse("aé"), "éa");
}

} // namespace

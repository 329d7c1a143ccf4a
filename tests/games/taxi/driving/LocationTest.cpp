// Place-name tags: the deal of a city's shuffled names with their icons, the
// layout by alignment, and the start move that takes only the tag's control away.
#include "DrivingFixture.h"

#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/lib/RichTextMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <map>
#include <set>

namespace driving_test {
namespace {

using taxi::LocationControl;
using taxi::LocationGenerator;

// Checks how place names and icons reach the tags on the road. LocationGenerator deals a city's
// names to the LocationControl tags below it when its object becomes active, so tags, names and
// the HUD instance must be ready before that. The other tests make single tags without a
// generator: one steps a frame to see the start move, the other calls setSpriteAndName directly
// and reads the layout. The tags are copies of one template kept under the inactive holder.
struct LocationTest : DrivingFixture {
    GameObject* tagTemplate = nullptr;
    LocationTest() { tagTemplate = taxi::DrivingContent::LocationTagTemplate(holder->transform()); }

    // The control sits below the root of the copy, so the root is placed and the control is then
    // searched for among its children, inactive ones included.
    LocationControl* Tag(Transform* parent, const Vector3& at) {
        GameObject* tag = engine::Instantiate(tagTemplate, parent);
        tag->transform()->SetPosition(at);
        return tag->GetComponentInChildren<LocationControl>(true);
    }
};

TEST_F(LocationTest, NamesAreDealtInShuffledOrderWithTheirIconsAndRepeatPastTheEnd) {
    GameObject* generatorObject = GameObject::Create("Location Generator");
    // Stays inactive until the tags and the HUD exist, because activating it is what starts the
    // deal.
    generatorObject->SetActive(false);
    auto* generator = generatorObject->AddComponent<LocationGenerator>();
    taxi::DrivingContent::FillLocationNames(*generator);
    // Five known names and the icon list 0 to 7 replace the filled tables, so the expected pairs
    // are plain: A has icon 0, E has icon 4.
    generator->LondonLocations = {"A", "B", "C", "D", "E"};
    generator->Location_Index = {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<LocationControl*> tags;
    // Seven tags for five names force the deal to run past the end of the list.
    for (int i = 0; i < 7; ++i)
        tags.push_back(Tag(generatorObject->transform(), {0, 3.0f * i, 0}));
    GameObject* hudObject = GameObject::Create("Hud");
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<taxi::GameCanvasControl>();
    hud->City = taxi::GameCanvasControl::CityName::London;
    // The HUD object is inactive, so the shared instance is set by hand; its City makes the
    // generator use LondonLocations.
    taxi::GameCanvasControl::Instance = hud;
    generatorObject->SetActive(true);
    Steps(1);

    std::set<std::string> firstFive;
    const std::map<std::string, int> iconOf{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}};
    for (int i = 0; i < 7; ++i) {
        const std::string name = tags[static_cast<std::size_t>(i)]->locationText->text;
        if (i < 5)
            firstFive.insert(name);
        // Fatal because at() below throws for a name that is not in the map.
        ASSERT_TRUE(iconOf.count(name)) << name;
        EXPECT_EQ(tags[static_cast<std::size_t>(i)]->LocationIndiator->sprite,
                  generator->locationSprite[static_cast<std::size_t>(iconOf.at(name))])
            << "a name keeps its icon";
    }
    // A set drops duplicates, so five entries prove that the first five tags got five different
    // names, whatever the shuffle was.
    EXPECT_EQ(firstFive.size(), 5u);
    // Tag 5 wraps round to 5 mod 5 = 0 and tag 6 to 1: the same shuffled order is repeated, not
    // shuffled again.
    EXPECT_EQ(tags[5]->locationText->text, tags[0]->locationText->text);
    EXPECT_EQ(tags[6]->locationText->text, tags[1]->locationText->text);
    EXPECT_EQ(generator->LondonLocations, (std::vector<std::string>{"A", "B", "C", "D", "E"}))
        << "the stored list keeps its order";
}

TEST_F(LocationTest, TheStartMoveTakesOnlyTheControlAwayAndTheTagStays) {
    LocationControl* tag = Tag(nullptr, {4, 5, 0});
    Steps(1);
    // The root keeps its place at x 4 while the control's own object goes to x -1000. The icon
    // must not travel with it, or the tag would vanish from the road.
    GameObject* root = tag->transform()->parent()->gameObject();
    EXPECT_NEAR(root->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(tag->transform()->position().x, -1000.0f, 1e-3f);
    EXPECT_NEAR(tag->LocationIndiator->transform()->position().y, 5.0f, 1e-4f) << "the icon stays on the tag";
    // Naming still has to work after the move, as the control keeps its reference to the text.
    tag->setLoationName("Corner Shop");
    EXPECT_EQ(tag->locationText->text, "Corner Shop");
}

TEST_F(LocationTest, TheNameIsLaidOutByTheTagsAlignment) {
    struct Case {
        taxi::TextAllignMent alignment;
        float x;
        engine::TextAnchor anchor;
    };
    const Case cases[] = {{taxi::TextAllignMent::Right, -0.3f, engine::TextAnchor::UpperRight},
                          {taxi::TextAllignMent::Middle, 0.9f, engine::TextAnchor::UpperCenter},
                          {taxi::TextAllignMent::Left, 2.14f, engine::TextAnchor::UpperLeft}};
    // Offsets are local to the text's parent, so the tag's own place does not matter. Right
    // alignment puts the anchor at x -0.3 and the text grows leftwards from it; Left puts it at
    // 2.14 and the text grows rightwards. The height is -0.55 for all three.
    for (const Case& c : cases) {
        LocationControl* tag = Tag(nullptr, {0, 0, 0});
        tag->textAllignMent = c.alignment;
        const auto icon = engine::Sprite::CreateBlank({8, 8});
        tag->setSpriteAndName(icon, "Park");
        EXPECT_EQ(tag->LocationIndiator->sprite, icon);
        EXPECT_NEAR(tag->locationText->transform()->localPosition().x, c.x, 1e-5f);
        EXPECT_NEAR(tag->locationText->transform()->localPosition().y, -0.55f, 1e-5f);
        EXPECT_EQ(tag->locationText->anchor, c.anchor);
    }
}

} // namespace
} // namespace driving_test

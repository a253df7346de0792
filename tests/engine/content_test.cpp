/*
 * Checks how YAML becomes objects: templates are loaded, cloned and extended, and mistakes must be
 * reported where they stand. A small family of types, described with BOOST_DESCRIBE_CLASS and
 * registered by the fixture, supplies fields of several kinds, among them an enum, references, a
 * shared asset and a list of polymorphic values. The fixture writes a dog template and a breed
 * that refer to each other, and most tests start from these. The last test uses none of this and
 * loads the shipped content.
 */
#include "engine/content/content.h"

#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/content/type_registry.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct INamed {
  virtual ~INamed() = default;
};

// Base of values that a list owns by pointer. The `type` key in the YAML picks the derived kind,
// and a type that is no Trick is refused.
struct Trick {
  virtual ~Trick() = default;
  BOOST_DESCRIBE_CLASS(Trick, (), (), (), ())
};

struct Fetch : Trick {
  // A reference held inside an owned value, not directly by a component. Cloning has to redirect
  // it too.
  Ref<Transform> stick;
  BOOST_DESCRIBE_CLASS(Fetch, (Trick), (stick), (), ())
};

// Breed and Pet refer to each other, so one of them must be declared ahead.
struct Pet;

struct Breed : DataAsset {
  std::map<Mood, int> barks;
  Ref<Pet> puppy;
  BOOST_DESCRIBE_CLASS(Breed, (DataAsset), (barks, puppy), (), ())
};

struct Animal : Component {
  int legs = 4;
  BOOST_DESCRIBE_CLASS(Animal, (Component), (legs), (), ())
};

// INamed is the first base, so the address of a Pet's INamed part generally differs from that of
// its Component part. A reference to INamed needs a real cast to be filled.
struct Pet : INamed, Animal {
  Mood mood = Mood::Calm;
  Ref<Object> toy;
  Ref<INamed> pal;
  std::shared_ptr<const Breed> breed;
  std::vector<std::shared_ptr<Trick>> tricks;
  BOOST_DESCRIBE_CLASS(Pet, (INamed, Animal), (mood, toy, pal, breed, tricks), (), ())
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    // Names such as Pet and Fetch must be known before the YAML that uses them is loaded. Animal
    // is not registered, yet its `legs` can be set through Pet.
    RegisterTypes<Pet, Breed, Fetch>();
    // The breed names the dog template as its puppy and the template names this breed, so loading
    // either one runs into a cycle.
    WriteContent("data/terrier", "{type: Breed, barks: {Cross: 3}, puppy: templates/dog}");
    WriteContent("templates/dog", R"(
      Pet: {legs: 3, toy: Ball, pal: Flea, breed: data/terrier, tricks: [{type: Fetch, stick: Ball}]}
      children:
        Basket: {children: {Ball: {}}}
        Flea: {active: false, Pet: {pal: ..}})");
  }
};

TEST_F(ContentTest, ACloneRefersToItsOwnPartsAndSharesOnlyDataAssets) {
  const Ref<Pet> original = Content::LoadTemplate("templates/dog")->GetComponent<Pet>();
  Pet& dog = Clone(original);

  EXPECT_EQ(dog.GetName(), "dog(Clone)");
  EXPECT_EQ(dog.legs, 3);
  EXPECT_TRUE(dog.IsRunning());
  EXPECT_FALSE(original->IsRunning());
  EXPECT_EQ(dog.toy, &FindObject("Ball"));
  EXPECT_EQ(dog.pal, &Find<Pet>("Flea"));
  // Flea's `..` means its parent, which for the clone's Flea is the clone and not the template.
  EXPECT_EQ(Find<Pet>("Flea").pal, &dog);
  EXPECT_EQ(dynamic_cast<Fetch&>(*dog.tricks.at(0)).stick, &Find<Transform>("Ball"));
  EXPECT_EQ(dog.breed, original->breed);
  // The asset is shared and not copied, so its reference still leads to the template.
  EXPECT_EQ(dog.breed->puppy, original);
  EXPECT_EQ(dog.breed->barks.at(Mood::Cross), 3);
}

TEST_F(ContentTest, ExtendingOverridesFieldsAndChildrenAndEachUseFindsItsOwnParts) {
  LoadScene(R"(
    children:
      Rex: {extends: templates/dog}
      Fido:
        extends: templates/dog
        Pet: {mood: Cross, pal: Rex, tricks: []}
        children:
          Flea: remove
          Basket/Ball: {tag: Red}
          Bone#2: {before: Basket})");
  const Pet& fido = Find<Pet>("Fido");
  EXPECT_EQ(fido.legs, 3);
  EXPECT_EQ(fido.mood, Mood::Cross);
  EXPECT_EQ(fido.toy->GetTag(), "Red");
  EXPECT_EQ(fido.pal, &Find<Pet>("Rex"));
  // Flea is removed and Bone added, which leaves Bone and Basket. `before` puts Bone first, and
  // the `#2` does not become part of its name.
  EXPECT_EQ(fido.GetTransform().GetChildCount(), 2);
  EXPECT_EQ(fido.GetTransform().GetChild(0).GetName(), "Bone");
  // Fido's red tag must not leak into the template or into another object made from it.
  EXPECT_EQ(Find<Pet>("Rex").toy->GetTag(), "");
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsFileAndLine) {
  WriteContent("templates/loop", "extends: templates/loop");
  const std::pair<const char*, const char*> cases[] = {
      {"Pat: {}", ".yaml:3: 'Pat' is neither a known component"},
      {"Pet: {leg: 1}", ".yaml:3: Pet has no field 'leg'"},
      {"Pet: {legs: 1.5}", ".yaml:3: expected a whole number"},
      {"Pet: {mood: Sad}", ".yaml:3: 'Sad' is not one of: Calm, Cross"},
      {"Pet: {toy: Nothing}", ".yaml:3: there is no object 'Nothing'"},
      {"{Pet: {pal: B}, children: {B: {}}}", ".yaml:3: 'B' has no INamed"},
      {"{Pet: {toy: X}, children: {B: {children: {X: {}}}, C: {children: {X: {}}}}}", ".yaml:3: several objects"},
      {"Pet: {breed: data/none}", ".yaml:3: there is no content file 'data/none.yaml'"},
      {"Pet: {tricks: [{type: Breed}]}", ".yaml:3: 'Breed' is not a known kind of Trick"},
      {"layer: Sky", ".yaml:3: there is no layer 'Sky'"},
      {"{tag: a, tag: b}", ".yaml:3: 'tag' is given twice"},
      {"tag: a: b", ".yaml:3: "},
      {"extends: templates/loop", "loop.yaml:1: 'templates/loop' extends itself"},
  };
  for (const auto& [line, message] : cases) {
    const std::string scene = fmt::format("children:\n  A:\n    {}\n", line);
    EXPECT_THAT([&] { LoadScene(scene); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

using ShippedContent = EngineTest;

// There is nothing to assert: a mistake throws, and that fails the test.
TEST_F(ShippedContent, EveryFileLoads) {
  for (const std::string& path : ContentFiles::List("data", ".yaml")) Content::LoadData<DataAsset>(path);
  for (const std::string& path : ContentFiles::List("templates", ".yaml")) Content::LoadTemplate(path);
  for (const std::string& path : ContentFiles::List("scenes", ".yaml")) {
    // The files in subfolders are sections, which load with the scene that extends them.
    const std::string name = path.substr(path.find('/') + 1);
    // From "scenes/a/b" the first step leaves "a/b", whose slash marks it as a section. "scenes/a"
    // leaves "a" and is built.
    if (name.find('/') == std::string::npos) BuildScene(name);
  }
}

}  // namespace
}  // namespace engine

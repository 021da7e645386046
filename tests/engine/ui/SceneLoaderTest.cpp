/*
 * Writes small scene files into a folder of the running test, loads them through SceneLoader and
 * checks the objects built, the order of component calls and the lines logged. SetUp points the
 * resource root at that folder, registers a probe component by name and starts an offscreen UI, so
 * a test only has to write its files before loading them. The probe takes its fields from the JSON
 * and records its Awake, Start and press calls in the fixture's vector.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/sceneio/LayoutFields.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Probes are created by the registry from a type name and can't be handed the fixture, so they
// find its vector here. SetUp must set this before a probe wakes.
std::vector<std::string>* g_order = nullptr;

// A game-style component that takes layout fields through the hook.
struct LayoutProbe : Component, LayoutFields {
  bool _isEffect = false;
  Color _onColor;
  GameObject* _target = nullptr;
  std::vector<GameObject*> _list;
  std::string _template;
  // Each call pairs a JSON key with the member it fills. Object and Objects turn paths into
  // pointers: "../b/c" starts at the component's own object, while "/Canvas/b" starts at the scene
  // root.
  void LoadLayoutFields(FieldReader& f) override {
    f.Read("_isEffect", _isEffect);
    f.Read("_onColor", _onColor);
    f.Object("_target", _target);
    f.Objects("_list", _list);
    f.Template("_template", _template);
  }
  void Awake() override { g_order->push_back("awake:" + gameObject()->name()); }
  void Start() override { g_order->push_back("start:" + gameObject()->name()); }
  void Press() { g_order->push_back("pressed:" + gameObject()->name()); }
};

struct SceneLoaderTest : UiFixture {
  std::filesystem::path root;
  std::vector<std::string> order;

  void SetUp() override {
    // The base SetUp points the root at the real assets, so it has to run before the SetRoot call
    // below.
    UiFixture::SetUp();
    g_order = &order;
    // One folder per test: CTest runs the tests of this fixture in parallel.
    root = std::filesystem::path(ZK_BINARY_DIR) / "scene-loader-test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears files left by an earlier run, so a load can only find what this test writes.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scene");
    Resources::SetRoot(root.string());
    // Type names in a scene file are looked up in the registry, and an unknown one fails the load,
    // so this must come before the first load.
    ComponentRegistry::Register<LayoutProbe>("LayoutProbe");
    // An onClick entry names the component and method by these two strings. The cast holds because
    // the method is registered for this type only.
    ComponentRegistry::RegisterMethod("LayoutProbe", "Press", [](Component& c) { static_cast<LayoutProbe&>(c).Press(); });
    Start(750, 1334);
  }
  // The temporary stream closes at the end of the statement, so a load that follows reads the
  // whole file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / "scene" / (name + ".json")) << text; }
  // Loads and returns the error lines written.
  std::vector<std::string> LoadErrors(const std::string& name) {
    // Drops lines from earlier loads, so the returned ones belong to this load alone.
    logs.clear();
    EXPECT_FALSE(SceneLoader::Load(*scene, "scene/" + name));
    return logs;
  }
};

TEST_F(SceneLoaderTest, FieldsReferencesAndBoundMethodsAreSetBeforeAnyAwake) {
  // Object a refers to b and c, which come later in the file, so its references can only be
  // resolved once those objects exist.
  Write("main", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "a", "components": [{"type": "LayoutProbe", "_isEffect": true, "_onColor": "#FF000080",
                                    "_target": "../b/c", "_list": ["/Canvas/b", "../b/c"], "_template": "Item"}]},
      {"name": "b", "active": true, "children": [
        {"name": "c", "components": [{"type": "Image"},
                                     {"type": "Button", "onClick": [{"target": "../../a", "component": "LayoutProbe", "method": "Press"}]}]}
      ]}
    ]}],
    "templates": {"Item": {"name": "Item", "components": [{"type": "LayoutProbe"}]}}})");
  ASSERT_TRUE(SceneLoader::Load(*scene, "scene/main")) << SceneLoader::LastError();
  auto* probe = scene->root().Find("Canvas/a")->GetComponent<LayoutProbe>();
  GameObject* c = scene->root().Find("Canvas/b/c");
  EXPECT_TRUE(probe->_isEffect);
  // The last two digits of #FF000080 are the alpha: 0x80 is 128, so about 0.502.
  EXPECT_NEAR(probe->_onColor.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe->_target, c);
  EXPECT_EQ(probe->_list, (std::vector<GameObject*>{scene->root().Find("Canvas/b"), c}));
  // Awake has run by the time Load returns, while Start waits for the first frame. The probe in
  // the "Item" template leaves no entry, because a template isn't an object in the scene.
  EXPECT_EQ(order, std::vector<std::string>{"awake:a"});
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"awake:a", "start:a"}));
  // The local variable probe hides the fixture's member of that name, hence the qualifier. The tap
  // lands on c, whose button calls Press on a, so the entry names a.
  EXPECT_TRUE(UiFixture::probe->TapObject("Canvas/b/c"));
  Frames(1);
  EXPECT_EQ(order.back(), "pressed:a");
}

TEST_F(SceneLoaderTest, IncludedFileWithOverridesBecomesAChild) {
  Write("dialog", R"({"objects": [{"name": "Dialog", "active": true, "rect": {"sizeDelta": [10, 10]},
                                   "children": [{"name": "btn_close"}]}]})");
  // The name, active flag and rect given beside "include" replace those of the included root,
  // while what they don't mention, such as btn_close, stays.
  Write("main", R"({"objects": [{"name": "Canvas", "children": [
      {"include": "scene/dialog", "name": "HintDialog", "active": false, "rect": {"sizeDelta": [600, 400]}}]}]})");
  ASSERT_TRUE(SceneLoader::Load(*scene, "scene/main")) << SceneLoader::LastError();
  GameObject* d = scene->root().Find("Canvas/HintDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->activeSelf());
  EXPECT_EQ(d->transform().sizeDelta, (Vector2{600, 400}));
  EXPECT_NE(d->Find("btn_close"), nullptr);
}

TEST_F(SceneLoaderTest, FaultyFilesFailWithOneMessageNamingFileAndNode) {
  struct Case {
    const char* name;
    const char* text;
    // All of these must occur in the single error line. A node without a name appears by its index
    // among its siblings, as in "Canvas/[0]", and a missing include names both the absent file and
    // the one that asked for it.
    std::vector<std::string> mustContain;
  };
  const Case cases[] = {
      {"unknown_type", R"({"objects": [{"name": "Canvas", "children": [{"name": "Panel", "components": [{"type": "Blur"}]}]}]})",
       {"scene/unknown_type.json", "Canvas/Panel", "unknown component type \"Blur\""}},
      {"malformed", "{\"objects\": [\n  {\"name\": \"Canvas\",, }\n]}", {"scene/malformed.json", "malformed JSON", "line 2"}},
      {"bad_rect", R"({"objects": [{"name": "Canvas", "rect": {"sizeDelta": [1]}}]})",
       {"scene/bad_rect.json", "Canvas", "sizeDelta"}},
      {"no_name", R"({"objects": [{"name": "Canvas", "children": [{"rect": {}}]}]})", {"scene/no_name.json", "Canvas/[0]"}},
      {"bad_field", R"({"objects": [{"name": "Canvas", "children": [{"name": "x", "components": [{"type": "Image", "color": "red"}]}]}]})",
       {"scene/bad_field.json", "Canvas/x", "color"}},
      {"bad_ref", R"({"objects": [{"name": "A", "components": [{"type": "LayoutProbe", "_target": "nope"}]}]})",
       {"scene/bad_ref.json", "\"A\"", "nope"}},
      {"missing_include", R"({"objects": [{"name": "A", "children": [{"include": "scene/nowhere"}]}]})",
       {"scene/nowhere.json", "not found", "scene/missing_include.json"}},
      {"self_include", R"({"objects": [{"include": "scene/self_include"}]})", {"includes itself"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name is also the file name, which the self_include case relies on to refer to
    // itself.
    Write(c.name, c.text);
    auto errors = LoadErrors(c.name);
    // The ASSERT protects errors[0] below. One fault must give exactly one line, also when it lies
    // inside an include.
    ASSERT_EQ(errors.size(), 1u);
    for (auto& part : c.mustContain) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
  }
  // Nothing of a failed load stays in the scene.
  Frames(1);
  // Canvas and A are the only root names used in the cases, so a case with another root name needs
  // its own check here.
  EXPECT_EQ(scene->root().Find("Canvas"), nullptr);
  EXPECT_EQ(scene->root().Find("A"), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownFieldIsAWarningNotAFailure) {
  Write("typo", R"({"objects": [{"name": "x", "components": [{"type": "Image", "colour": "#FFFFFF"}]}]})");
  logs.clear();
  EXPECT_TRUE(SceneLoader::Load(*scene, "scene/typo"));
  // The fixture keeps every level except Info, so a warning shows up here although the load
  // succeeded.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("has no field \"colour\""), std::string::npos);
}

}  // namespace

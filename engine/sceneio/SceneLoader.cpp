/*
 * Turns scene files into live objects in two passes. Expander first reads a file and the files it
 * includes, checks every node and returns one flat list of self-contained JSON nodes; BuildAll
 * then walks that list, creates objects and components, and last runs the work they deferred. The
 * first pass reports faults by throwing CheckError, the second by setting the error in SceneBuild,
 * and both end up in g_lastError. Templates found on the way go into a library shared by all
 * scenes, from which Instantiate builds with the same second pass.
 */
#include "engine/sceneio/SceneLoader.h"

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/sceneio/SceneBuild.h"

using nlohmann::json;

namespace {
// A failure found while checking the files, before anything is built.
struct CheckError {
  std::string message;
};

// Both maps are keyed by template name: the expanded node, and the file that defined it, which is
// kept to tell a reload from a clash.
struct Templates {
  std::map<std::string, json> nodes;
  std::map<std::string, std::string> files;
};
// The library is made on first use and lives until the program ends; ClearTemplates empties it but
// does not remove it.
Templates& Library() {
  static Templates t;
  return t;
}
std::string g_lastError;

// A key outside these sets fails the load, except "//", which is accepted and ignored so that
// files can carry notes. "__file" is left out on purpose: a scene file cannot set it, only Node
// can.
const std::set<std::string> kNodeKeys = {"name", "active", "rect", "components", "children", "include", "//"};
const std::set<std::string> kRectKeys = {"anchorMin", "anchorMax", "anchor", "pivot", "anchoredPosition", "sizeDelta",
                                         "scale"};

// Checks the files of one load and expands includes into one tree of nodes, each marked
// with the file it came from ("__file").
class Expander {
 public:
  // Templates collect here and not in the library, so a load that fails its checks leaves the
  // library as it was.
  std::map<std::string, json> templates;
  std::map<std::string, std::string> templateFiles;

  json File(const std::string& path) {
    std::string file = path + ".json";
    if (std::string why = Resources::CheckPath(path); !why.empty())
      throw CheckError{"scene file \"" + path + "\": path refused (" + why + ")"};
    // The stack holds the files now being expanded. If a includes b and b includes a, the second
    // visit to a finds it still open and stops what would be endless recursion.
    for (auto& open : _stack)
      if (open == path) throw CheckError{"scene file " + file + ": includes itself (through " + Chain() + ")"};
    std::ifstream in(Resources::FilePath(path, ".json"), std::ios::binary);
    if (!in) throw CheckError{"scene file " + file + ": not found under " + Resources::Root()};
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    json doc;
    try {
      doc = json::parse(text);
    } catch (const json::parse_error& e) {
      throw CheckError{"scene file " + file + ": malformed JSON at " + Where(text, e.byte) + ": " + Reason(e.what())};
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      throw CheckError{"scene file " + file + ": expected an object with an \"objects\" list"};
    for (auto& [k, v] : doc.items())
      if (k != "objects" && k != "templates" && k != "//")
        throw CheckError{"scene file " + file + ": unknown top-level key \"" + k + "\""};
    _stack.push_back(path);
    json out = json::array();
    json& objects = doc["objects"];
    // One entry may yield no nodes, one or several, because an include is replaced by the objects
    // of its file; hence the inner loop.
    for (size_t i = 0; i < objects.size(); ++i)
      for (auto& n : Node(std::move(objects[i]), file, "", i)) out.push_back(std::move(n));
    if (doc.contains("templates")) {
      if (!doc["templates"].is_object()) throw CheckError{"scene file " + file + ": \"templates\" must be an object"};
      for (auto& [name, node] : doc["templates"].items()) {
        auto nodes = Node(std::move(node), file, "template " + name + ":", 0);
        if (nodes.size() != 1)
          throw CheckError{"scene file " + file + ": template \"" + name + "\" must be one object"};
        // A name may appear once per load. It may already be in the library only if the same file
        // put it there, so loading a file again replaces its templates while another file cannot
        // take them over.
        if (templates.count(name) || (Library().files.count(name) && Library().files.at(name) != file))
          throw CheckError{"scene file " + file + ": template \"" + name + "\" is defined twice"};
        templates[name] = std::move(nodes[0]);
        templateFiles[name] = file;
      }
    }
    // A throw skips this pop, which does no harm: the error ends the whole load and the Expander
    // goes with it.
    _stack.pop_back();
    return out;
  }

 private:
  std::vector<std::string> _stack;

  std::string Chain() const {
    std::string s;
    for (auto& f : _stack) s += (s.empty() ? "" : " > ") + f + ".json";
    return s;
  }
  static std::string Where(const std::string& text, size_t byte) {
    int line = 1, col = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
  }
  static std::string Reason(const std::string& what) {
    size_t p = what.rfind(": ");
    return p == std::string::npos ? what : what.substr(p + 2);
  }
  [[noreturn]] static void Fail(const std::string& file, const std::string& path, const std::string& msg) {
    throw CheckError{"scene file " + file + ": node \"" + path + "\": " + msg};
  }

  static void CheckVector(const json& v, const std::string& file, const std::string& path, const std::string& key,
                          size_t minN, size_t maxN) {
    bool ok = v.is_array() && v.size() >= minN && v.size() <= maxN;
    for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
    if (!ok) Fail(file, path, "rect \"" + key + "\" must be a list of " + std::to_string(minN) + " numbers");
  }

  // Takes the node by value so a file's tree is moved through the checks, never copied.
  std::vector<json> Node(json node, const std::string& file, const std::string& parentPath, size_t index) {
    // Parent "Canvas" becomes "Canvas/", while an empty parent or one ending in a colon, such as
    // "template Row:", gets no slash. A node without a usable name is shown by its index, as in
    // "Canvas/[2]".
    std::string guess = parentPath + (parentPath.empty() || parentPath.back() == ':' ? "" : "/");
    if (!node.is_object()) Fail(file, guess + "[" + std::to_string(index) + "]", "a node must be an object");
    std::string path = guess + (node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                                                                 : "[" + std::to_string(index) + "]");
    for (auto& [k, v] : node.items())
      if (!kNodeKeys.count(k)) Fail(file, path, "unknown key \"" + k + "\"");
    // This comes before the name check because an include may leave the name out and take that of
    // the included object.
    if (node.contains("include")) return Include(node, file, path);
    // A slash is refused because it separates names in object paths.
    if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty() ||
        node["name"].get<std::string>().find('/') != std::string::npos)
      Fail(file, path, "needs a \"name\" (a non-empty string without \"/\")");
    if (node.contains("active") && !node["active"].is_boolean()) Fail(file, path, "\"active\" must be true or false");
    if (node.contains("rect")) {
      const json& r = node["rect"];
      if (!r.is_object()) Fail(file, path, "\"rect\" must be an object");
      for (auto& [k, v] : r.items()) {
        if (!kRectKeys.count(k)) Fail(file, path, "unknown rect key \"" + k + "\"");
        if (k == "anchor" && v.is_string()) {
          if (v != "stretch") Fail(file, path, "rect \"anchor\" is [x, y] or \"stretch\"");
          continue;
        }
        // Scale takes two or three numbers and the other keys exactly two. V2 and ApplyRect index
        // into these lists without looking again, so they depend on this check.
        CheckVector(v, file, path, k, 2, k == "scale" ? 3 : 2);
      }
    }
    if (node.contains("components")) {
      const json& cs = node["components"];
      if (!cs.is_array()) Fail(file, path, "\"components\" must be a list");
      for (auto& c : cs) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          Fail(file, path, "each component needs a \"type\" string");
        std::string type = c["type"].get<std::string>();
        // Only the type and "enabled" are checked here. The other fields are left to the
        // component, which reads them through FieldReader during the build.
        if (!ComponentRegistry::Has(type)) Fail(file, path, "unknown component type \"" + type + "\"");
        if (c.contains("enabled") && !c["enabled"].is_boolean())
          Fail(file, path, type + " \"enabled\" must be true or false");
      }
    }
    if (node.contains("children")) {
      json& children = node["children"];
      if (!children.is_array()) Fail(file, path, "\"children\" must be a list");
      json kids = json::array();
      for (size_t i = 0; i < children.size(); ++i)
        for (auto& k : Node(std::move(children[i]), file, path, i)) kids.push_back(std::move(k));
      children = std::move(kids);
    }
    // Stamped after the key check, which would refuse it. BuildNode needs it on every node, since
    // included nodes come from other files than their neighbours.
    node["__file"] = file;
    std::vector<json> out;
    out.push_back(std::move(node));
    return out;
  }

  // An include node stands for the objects of another file; with one object, the include
  // node's own keys override that object's (name, active, rect) or add to it
  // (components, children).
  std::vector<json> Include(json& node, const std::string& file, const std::string& path) {
    if (!node["include"].is_string()) Fail(file, path, "\"include\" must be a scene path");
    json objects;
    try {
      objects = File(node["include"].get<std::string>());
    } catch (const CheckError& e) {
      // Each level of include adds its own suffix, so the message leads from the faulty file out
      // to the one first loaded.
      throw CheckError{e.message + " (included from " + file + ", node \"" + path + "\")"};
    }
    // Any key beside "include" counts as an override, "//" too. Without one, the included file may
    // hold any number of objects, even none.
    bool overrides = node.size() > 1;
    if (!overrides) return {std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end())};
    if (objects.size() != 1) Fail(file, path, "an include with overrides needs a file of exactly one object");
    json merged = std::move(objects[0]);
    json extra = std::move(node);
    extra.erase("include");
    // Node insists on a name, so the included object's name is filled in when the include gives
    // none.
    extra["name"] = extra.value("name", merged["name"]);
    std::string name = extra["name"].get<std::string>();
    // The overrides pass through Node like an ordinary node, so they meet the same checks and
    // their own children and includes are expanded.
    std::vector<json> checked = Node(std::move(extra), file, path.substr(0, path.rfind('/') + 1) + name, 0);
    json& o = checked[0];
    merged["name"] = std::move(o["name"]);
    if (o.contains("active")) merged["active"] = std::move(o["active"]);
    // Rect keys merge one by one: an include that sets only "anchoredPosition" keeps the
    // "sizeDelta" of the included object.
    if (o.contains("rect"))
      for (auto& [k, v] : o["rect"].items()) merged["rect"][k] = std::move(v);
    // List items are added after the included ones and never replace them. A list missing from the
    // included object starts as null, which push_back turns into an array.
    for (const char* list : {"components", "children"})
      if (o.contains(list))
        for (auto& item : o[list]) merged[list].push_back(std::move(item));
    std::vector<json> out;
    out.push_back(std::move(merged));
    return out;
  }
};

Vector2 V2(const json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// "anchor" sets both corners and must come first, so that "anchorMin" or "anchorMax" can refine
// it: anchor [0.5, 0.5] with anchorMax [1, 0.5] stretches from 0.5 to 1 across. Absent keys leave
// the transform's value alone, and a scale of two numbers gets 1 for z.
void ApplyRect(RectTransform& t, const json& r) {
  if (r.contains("anchor")) {
    if (r["anchor"].is_string()) {
      t.anchorMin = {0, 0};
      t.anchorMax = {1, 1};
    } else {
      t.anchorMin = t.anchorMax = V2(r["anchor"]);
    }
  }
  if (r.contains("anchorMin")) t.anchorMin = V2(r["anchorMin"]);
  if (r.contains("anchorMax")) t.anchorMax = V2(r["anchorMax"]);
  if (r.contains("pivot")) t.pivot = V2(r["pivot"]);
  if (r.contains("anchoredPosition")) t.anchoredPosition = V2(r["anchoredPosition"]);
  if (r.contains("sizeDelta")) t.sizeDelta = V2(r["sizeDelta"]);
  if (r.contains("scale")) {
    const json& s = r["scale"];
    t.localScale = {s[0].get<float>(), s[1].get<float>(), s.size() > 2 ? s[2].get<float>() : 1.0f};
  }
}

GameObject* BuildNode(const json& node, GameObject& parent, SceneBuild& build, const std::string& parentPath) {
  std::string name = node["name"].get<std::string>();
  // Set before anything can fail, because SceneBuild puts this file and path into its messages and
  // into the work it defers.
  build.file = node["__file"].get<std::string>();
  build.nodePath = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* go = parent.CreateChild(name);
  if (node.contains("active")) go->SetActive(node["active"].get<bool>());
  if (node.contains("rect")) ApplyRect(go->transform(), node["rect"]);
  if (node.contains("components"))
    for (auto& c : node["components"]) {
      std::string type = c["type"].get<std::string>();
      FieldReader fields(c, build, *go, type);
      Component* comp = ComponentRegistry::Build(type, *go, fields);
      if (!comp) {
        // The failure is only recorded and the walk goes on; BuildAll looks at the error once the
        // tree is done.
        build.Fail("component type \"" + type + "\" could not be created");
        continue;
      }
      if (c.contains("enabled")) comp->SetEnabled(c["enabled"].get<bool>());
      for (auto& key : fields.Unread())
        Log::Warning("scene file " + build.file + ": node \"" + build.nodePath + "\": " + type + " has no field \"" +
                     key + "\"");
    }
  // Building a child overwrites build.nodePath, so the path is kept here. Without the copy, the
  // second child of "Menu" would be named "Menu/A/B" instead of "Menu/B".
  std::string path = build.nodePath;
  if (node.contains("children"))
    for (auto& ch : node["children"]) BuildNode(ch, *go, build, path);
  return go;
}

// True while a build runs, so that a build started inside another leaves BeginLoad and EndLoad to
// the outer one.
bool g_building = false;

// Builds nodes under a parent as one load; on failure removes what it built.
bool BuildAll(Scene& scene, const json& nodes, GameObject& parent, const std::string& parentPath,
              std::vector<GameObject*>* made) {
  bool outer = !g_building;
  if (outer) scene.BeginLoad();
  g_building = true;
  SceneBuild build(scene);
  std::vector<GameObject*> roots;
  for (auto& n : nodes) roots.push_back(BuildNode(n, parent, build, parentPath));
  // References wait until here because they may point to nodes built later. Nothing runs if the
  // build has already failed, and the first failure stops the rest.
  for (size_t i = 0; i < build.deferred.size() && build.error.empty(); ++i) build.deferred[i]();
  bool ok = build.error.empty();
  if (!ok)
    for (GameObject* go : roots) {
      go->SetActive(false);
      scene.Destroy(go);
    }
  if (outer) {
    // Cleared before EndLoad, so that a load started from within EndLoad opens and closes a load
    // of its own.
    g_building = false;
    scene.EndLoad();
  }
  if (!ok) {
    // Stored after EndLoad, so a load started there cannot wipe this message.
    g_lastError = build.error;
    Log::Error(build.error);
  }
  // Filled on failure too, with objects already handed to Destroy, so callers may use the list
  // only when the result is true.
  if (made) *made = roots;
  return ok;
}

// An object without a parent gives an empty path, so paths in messages do not begin with the scene
// root's name.
std::string PathOf(GameObject& go) {
  return go.parent() ? go.Path() : std::string();
}
}  // namespace

bool SceneLoader::Load(Scene& scene, const std::string& resourcePath, GameObject* parent) {
  g_lastError.clear();
  Expander ex;
  json nodes;
  try {
    nodes = ex.File(resourcePath);
  } catch (const CheckError& e) {
    g_lastError = e.message;
    Log::Error(e.message);
    return false;
  }
  GameObject& under = parent ? *parent : scene.root();
  // Templates are known before the build so references to them check out.
  auto before = Library();
  for (auto& [name, node] : ex.templates) {
    Library().nodes[name] = node;
    Library().files[name] = ex.templateFiles[name];
  }
  if (!BuildAll(scene, nodes, under, parent ? PathOf(*parent) : "", nullptr)) {
    // A failed build puts back the library copied before this load, including templates that the
    // load had replaced.
    Library() = before;
    return false;
  }
  return true;
}

GameObject* SceneLoader::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Library().nodes.find(name);
  Scene* scene = parent ? parent->scene() : Scene::Current();
  // A missing scene ends here as well. This case is only logged, while a failed build also sets
  // LastError.
  if (it == Library().nodes.end() || !scene) {
    Log::Error("no template \"" + name + "\" to instantiate");
    return nullptr;
  }
  GameObject& under = parent ? *parent : scene->root();
  std::vector<GameObject*> made;
  // BuildAll takes a list, so the template is wrapped in one. The list holds a copy, which stays
  // valid if the library changes during the build.
  json nodes = json::array({it->second});
  if (!BuildAll(*scene, nodes, under, parent ? PathOf(*parent) : "", &made) || made.empty()) return nullptr;
  return made[0];
}

bool SceneLoader::HasTemplate(const std::string& name) { return Library().nodes.count(name) != 0; }

void SceneLoader::ClearTemplates() { Library() = Templates{}; }

const std::string& SceneLoader::LastError() { return g_lastError; }

GameObject* SceneLoader::ResolvePath(Scene& scene, GameObject& from, const std::string& path) {
  if (path.empty()) return nullptr;
  if (path == ".") return &from;
  if (path[0] == '/') return scene.root().Find(path.substr(1));
  GameObject* cur = &from;
  std::string rest = path;
  // Each "../" climbs one parent, and climbing past the top gives null. From "Menu/btn",
  // "../Title/txt" looks for "Title/txt" under "Menu", while ".." leaves nothing to look for and
  // returns "Menu" itself.
  while (rest.rfind("../", 0) == 0 || rest == "..") {
    cur = cur->parent();
    if (!cur) return nullptr;
    rest = rest.size() > 2 ? rest.substr(3) : "";
  }
  return rest.empty() ? cur : cur->Find(rest);
}

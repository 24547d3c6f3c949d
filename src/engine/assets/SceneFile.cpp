/*
 * Builds live objects from YAML, either a whole scene or a single tree. Objects are made under the
 * hidden root, linked, moved to their real parent and only then woken, so a fault in the data is
 * met before anything reaches the scene. Until the move a BuildGuard owns the trees.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Expander.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace engine::detail {

namespace {

constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kUnnamed = "Object";

}  // namespace

void BuildScene(std::string_view address, Object& root) {
    const Node file = Node::Load(AssetFiles::Locate(kScenes, address));
    file.AllowOnly({"children"});
    const Node scene = Expander().ExpandTop(file, std::string(address));
    const Node* children = scene.Find("children");
    if (!children) return;
    BuildGuard guard;
    ObjectBuilder builder;
    for (const Node& child : children->Entries()) {
        builder.Fill(guard.Add(Object::Create(child.Key(), &ObjectBuilder::Hidden())), child);
    }
    // Linking waits until all top objects are filled, since a reference may lead to a later one.
    builder.Link(guard.Tops());
    // Release empties the guard's list, so the tops are copied first.
    const std::vector<Object*> tops = guard.Tops();
    guard.Release();
    for (Object* top : tops) top->SetParent(&root, Object::Keep::Local);
    World::WakeTree(root);
}

Object& BuildObject(const std::string& yaml, Object* parent, std::string_view fileName) {
    const Node file = Node::Parse(yaml, std::string(fileName));
    const std::string name =
        fileName == "(text)" ? std::string(kUnnamed) : std::filesystem::path(fileName).stem().string();
    const Node description = Expander().ExpandTop(file, name);
    BuildGuard guard;
    Object& top = guard.Add(Object::Create(name, &ObjectBuilder::Hidden()));
    ObjectBuilder builder;
    builder.Fill(top, description);
    builder.Link({&top});
    guard.Release();
    // The file name 'crates/box.yaml' has named this object 'box'.
    ObjectBuilder::Hand(top, parent);
    World::WakeTree(top);
    return top;
}

}  // namespace engine::detail

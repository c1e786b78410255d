/*
 * Turns the JSON of templates and scenes into ObjectNode trees and checks the links between their
 * objects. ReadObjectNode refuses unknown members, loads a placed template if one is named, lays
 * the file's header over the starting values and reads components and children, calling itself for
 * each child. The first failure stops the reading and travels up with the path of the member
 * concerned. CheckLinks is a second pass over finished trees, because a link may name an object
 * that is read later.
 */
#include "engine/assets/object_tree_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/assets/asset_database.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/read_fields.h"
#include "engine/assets/template_asset.h"

namespace engine::assets {
namespace {

// An object's own settings as a file writes them; vectors are [x, y, z].
struct HeaderFields {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    // Kept as lists so that a wrong count of numbers reaches ToVector, which reports it with the
    // member's path.
    std::vector<float> position;
    std::vector<float> rotation;
    std::vector<float> scale;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("tag", tag);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// Has to match the names in HeaderFields::Reflect: a header member missing here is refused as
// unknown before ReadFields sees it.
constexpr std::array<std::string_view, 7> kHeaderMembers = {
    "name", "tag", "layer", "active", "position", "rotation", "scale"};

std::string Member(const std::string& path, std::string_view name) {
    return path + "." + std::string(name);
}

Error Failure(const std::string& path, std::string_view reason) {
    return Error{"member '" + path + "': " + std::string(reason)};
}

std::vector<float> ToList(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Gives the starting values that a file's header is read over. The initializers follow the
// declaration order of HeaderFields, so a new field needs the same position in both; eulerAngles
// fills rotation.
HeaderFields HeaderOf(const ObjectNode& node) {
    return {node.name,
            node.tag,
            node.layer,
            node.active,
            ToList(node.position),
            ToList(node.eulerAngles),
            ToList(node.scale)};
}

Result<Vector3> ToVector(const std::vector<float>& list, const std::string& path) {
    if (list.size() != 3) {
        return Failure(path, "expected 3 numbers [x, y, z], got " + std::to_string(list.size()));
    }
    return Vector3(list[0], list[1], list[2]);
}

// Converts the three vectors before it writes anything, so a failure leaves node unchanged. If
// several are wrong, the first in the order position, rotation, scale is reported.
Result<void> ApplyHeader(const HeaderFields& header, const std::string& path, ObjectNode& node) {
    auto position = ToVector(header.position, Member(path, "position"));
    auto rotation = ToVector(header.rotation, Member(path, "rotation"));
    auto scale = ToVector(header.scale, Member(path, "scale"));
    for (const Result<Vector3>* v : {&position, &rotation, &scale}) {
        if (!*v) {
            return Error{v->error()};
        }
    }
    node.name = header.name;
    node.tag = header.tag;
    node.layer = header.layer;
    node.active = header.active;
    node.position = position.value();
    node.eulerAngles = rotation.value();
    node.scale = scale.value();
    return {};
}

// Header members are accepted for both kinds of object. Beyond those, a placed template takes only
// "template", and an object written in place takes only "components" and "children".
Result<void> RefuseUnknownMembers(const nlohmann::ordered_json& value, const std::string& path,
                                  bool placed) {
    for (const auto& [key, member] : value.items()) {
        const bool header = std::ranges::find(kHeaderMembers, key) != kHeaderMembers.end();
        const bool content = key == "components" || key == "children";
        if (header || (placed ? key == "template" : content)) {
            continue;
        }
        // Only a placed node gets here with "components" or "children", and it receives a more
        // exact message than the general one below.
        if (placed && content) {
            return Failure(Member(path, key), "a placed template takes no " + key);
        }
        return Failure(Member(path, key),
                       "unknown member (an object takes name, tag, layer, active, position, "
                       "rotation, scale, components and children, or a template to place)");
    }
    return {};
}

Result<ComponentPrototype> ReadComponent(const nlohmann::ordered_json& value,
                                         const std::string& path, AssetDatabase& database) {
    if (!value.is_object()) {
        return Failure(path, "expected an object {\"type\": ..., \"fields\": {...}}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key != "type" && key != "fields") {
            return Failure(Member(path, key), "unknown member (a component takes type and fields)");
        }
    }
    const auto type = value.find("type");
    if (type == value.end()) {
        return Failure(Member(path, "type"), "missing required field");
    }
    if (!type->is_string()) {
        return Failure(Member(path, "type"), "expected a string");
    }
    // get_ref throws when the value is not a string, so the is_string test has to come first.
    const ComponentType* found = database.components().Find(type->get_ref<const std::string&>());
    if (found == nullptr) {
        return Failure(Member(path, "type"),
                       "unknown component type '" + type->get<std::string>() + "'");
    }
    // The prototype starts as a default-constructed component, and Read then writes the file's
    // fields into it.
    ComponentPrototype component{found, found->MakePrototype()};
    const auto fields = value.find("fields");
    if (fields != value.end()) {
        if (auto read =
                found->Read(*fields, *component.prototype, Member(path, "fields"), database);
            !read) {
            return Error{read.error()};
        }
    }
    return component;
}

// Appends components and children in file order, which is also the order in which
// ObjectTreeBuilder creates them. An absent array leaves its list empty. Indexes go into the path,
// so a nested failure can read "children[1].components[0].type" after the path passed in.
Result<void> ReadContent(const nlohmann::ordered_json& value, const std::string& path,
                         AssetDatabase& database, ObjectNode& node) {
    if (const auto components = value.find("components"); components != value.end()) {
        if (!components->is_array()) {
            return Failure(Member(path, "components"), "expected an array");
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            auto component =
                ReadComponent((*components)[i],
                              Member(path, "components") + "[" + std::to_string(i) + "]", database);
            if (!component) {
                return Error{component.error()};
            }
            node.components.push_back(std::move(component.value()));
        }
    }
    if (const auto children = value.find("children"); children != value.end()) {
        if (!children->is_array()) {
            return Failure(Member(path, "children"), "expected an array");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            auto child = ReadObjectNode(
                (*children)[i], Member(path, "children") + "[" + std::to_string(i) + "]", database);
            if (!child) {
                return Error{child.error()};
            }
            node.children.push_back(std::move(child.value()));
        }
    }
    return {};
}

// Reads the reference held by the "template" member and loads what it names. A load failure is
// wrapped in this member's path, so the message shows where the template was placed as well as
// what went wrong inside it.
Result<std::shared_ptr<const TemplateAsset>> LoadPlaced(const nlohmann::ordered_json& value,
                                                        const std::string& path,
                                                        AssetDatabase& database) {
    AssetRef<TemplateAsset> reference;
    const std::string at = Member(path, "template");
    if (auto read = ReadFields(value, reference, {.required = {"id"}}, database, at); !read) {
        return Error{read.error()};
    }
    // The required rule only makes sure that the id member is present; an empty id is caught here.
    if (!reference.isSet()) {
        return Failure(Member(at, "id"), "a placed template needs an id");
    }
    auto loaded = database.Load(reference);
    if (!loaded) {
        return Failure(at, loaded.error());
    }
    return loaded.value();
}

// Follows a link path through loaded nodes by the same steps that ObjectTreeBuilder::FindTarget
// takes through live objects, and returns null when a name is not found. Where names repeat, the
// first top or the first sibling is taken, without going back to try another.
const ObjectNode* FindNode(const std::vector<TopNode>& tops, std::string_view path) {
    const auto cut = path.find('/');
    const std::string_view first = path.substr(0, cut);
    const ObjectNode* current = nullptr;
    for (const TopNode& top : tops) {
        if (top.node->name == first) {
            current = top.node;
            break;
        }
    }
    // For "Body/Hand/Finger", first is "Body" and rest is "Hand/Finger". The first pass of the
    // loop looks for "Hand" and leaves "Finger"; the second looks for "Finger" and leaves rest
    // empty, which ends the search.
    std::string_view rest =
        cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    while (current != nullptr && !rest.empty()) {
        const auto next = rest.find('/');
        const std::string_view name = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        // The children of a placed template are stored in the template, so the search has to look
        // through the node to find them.
        const auto& children = ContentOf(*current).children;
        const auto child = std::ranges::find(children, name, &ObjectNode::name);
        current = child == children.end() ? nullptr : &*child;
    }
    return current;
}

// Checks a node's own components, then its children, depth first, and stops at the first failure.
// A placed node has empty lists, so the walk does not enter its template, whose paths start from
// the template's own root name and would not resolve against these tops.
Result<void> CheckNodeLinks(const ObjectNode& node, const std::string& path,
                            const LinkTargetCheck& check) {
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        const ComponentPrototype& component = node.components[i];
        const std::string at = path + ".components[" + std::to_string(i) + "].fields";
        if (auto checked = component.type->CheckLinks(*component.prototype, at, check); !checked) {
            return checked;
        }
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const std::string at = path + ".children[" + std::to_string(i) + "]";
        if (auto checked = CheckNodeLinks(node.children[i], at, check); !checked) {
            return checked;
        }
    }
    return {};
}

}  // namespace

// Recursive because a template's root may itself place another template; it ends at the first node
// written out in place. The result refers into the node or its template, so it must not outlive
// them.
const ObjectNode& ContentOf(const ObjectNode& node) {
    return node.instanceOf ? ContentOf(node.instanceOf->root()) : node;
}

Result<ObjectNode> ReadObjectNode(const nlohmann::ordered_json& value, const std::string& path,
                                  AssetDatabase& database) {
    if (!value.is_object()) {
        return Failure(path, "expected an object");
    }
    const bool placed = value.contains("template");
    if (auto refused = RefuseUnknownMembers(value, path, placed); !refused) {
        return Error{refused.error()};
    }
    ObjectNode node;
    HeaderFields header = HeaderOf(node);
    if (placed) {
        auto placedTemplate = LoadPlaced(value["template"], path, database);
        if (!placedTemplate) {
            return Error{placedTemplate.error()};
        }
        // The shared pointer keeps the template alive as long as the node, which ContentOf and the
        // builder rely on.
        node.instanceOf = std::move(placedTemplate.value());
        // The template root's values replace the defaults as the starting point. If the root has
        // layer 3 and the node writes only a position, the node keeps layer 3 and the root's name,
        // which is why "name" is not required of a placed node.
        header = HeaderOf(node.instanceOf->root());
    }
    // The members beside the header were held to their list above.
    const FieldRules rules{
        .required = placed ? std::vector<std::string>{} : std::vector<std::string>{"name"},
        .otherMembers = {"components", "children", "template"}};
    if (auto read = ReadFields(value, header, rules, database, path); !read) {
        return Error{read.error()};
    }
    if (auto applied = ApplyHeader(header, path, node); !applied) {
        return Error{applied.error()};
    }
    if (!placed) {
        if (auto content = ReadContent(value, path, database, node); !content) {
            return Error{content.error()};
        }
    }
    return node;
}

// Needs complete trees in tops, including tops that no link starts from, since a path may lead
// from one top into another.
Result<void> CheckLinks(const std::vector<TopNode>& tops) {
    const LinkTargetCheck check = [&tops](const std::string& fieldPath, const std::string& linkPath,
                                          bool needsComponent,
                                          bool (*accepts)(const Component&)) -> Result<void> {
        const ObjectNode* target = FindNode(tops, linkPath);
        if (target == nullptr) {
            return Failure(fieldPath, "no object '" + linkPath + "' in this file");
        }
        if (needsComponent) {
            // Looks through a placed target, whose components are in its template. accepts tests
            // the prototype with a dynamic_cast, so a component derived from the linked type also
            // counts.
            const auto& components = ContentOf(*target).components;
            const bool held = std::ranges::any_of(
                components, [&](const ComponentPrototype& c) { return accepts(*c.prototype); });
            if (!held) {
                return Failure(fieldPath,
                               "object '" + linkPath + "' has no component of the linked type");
            }
        }
        return {};
    };
    for (const TopNode& top : tops) {
        if (auto checked = CheckNodeLinks(*top.node, top.path, check); !checked) {
            return checked;
        }
    }
    return {};
}

}  // namespace engine::assets

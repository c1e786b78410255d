/*
 * Turns a setup's JSON body into a shared, read-only CharSetup or the variant it names. Load picks
 * the class from the optional variant member, Read fills it through the CharSetup base, and both
 * hand failures back as errors.
 */
#include "game/character/char_setup_asset_type.h"

#include <string>

#include "engine/assets/read_fields.h"
#include "game/character/char_setup.h"

namespace game {
namespace {

const engine::assets::FieldRules kRules{
    .required = {"acceleration", "speed", "axisSpeed", "controllerAxisSpeed", "levelWidth",
                 "startPosition", "health", "damage", "attackSpeed", "adrenalinMultiplier"},
    .otherMembers = {"variant"}};

template <class Variant>
engine::Result<std::shared_ptr<const void>> Read(const nlohmann::ordered_json& body,
                                                 engine::assets::AssetDatabase& database) {
    auto setup = std::make_shared<Variant>();
    // Filling through the base works for both classes because CharPlayerSetup adds no fields of
    // its own; a variant with extra fields would need them read here as well.
    if (auto read =
            engine::assets::ReadFields(body, static_cast<CharSetup&>(*setup), kRules, database);
        !read) {
        return engine::Error{read.error()};
    }
    // Through the base first, so the database's cast back to CharSetup finds the right address.
    std::shared_ptr<const CharSetup> base = std::move(setup);
    return std::shared_ptr<const void>(std::move(base));
}

class CharSetupAssetType final : public engine::assets::AssetType {
public:
    // One type id covers both classes, which is why Read returns a pointer to the CharSetup part.
    CharSetupAssetType() : AssetType("CharSetup", typeid(CharSetup)) {}

    engine::Result<std::shared_ptr<const void>> Load(
        const nlohmann::ordered_json& body,
        engine::assets::AssetDatabase& database) const override {
        const auto variant = body.find("variant");
        // No variant member means the plain setup; a variant of null is not a string and is
        // refused below.
        if (variant == body.end()) return Read<CharSetup>(body, database);
        if (!variant->is_string()) {
            return engine::Error{"member 'variant': expected a text"};
        }
        const std::string name = variant->get<std::string>();
        if (name == "Player") return Read<CharPlayerSetup>(body, database);
        return engine::Error{"member 'variant': unknown variant '" + name + "' (known: Player)"};
    }
};

}  // namespace

std::unique_ptr<engine::assets::AssetType> MakeCharSetupAssetType() {
    return std::make_unique<CharSetupAssetType>();
}

}  // namespace game

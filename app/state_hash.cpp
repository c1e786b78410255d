/*
 * Folds the state of a running world into one 64-bit number. StateHash passes a single Fingerprint
 * through the frame count, then each loaded scene with its object tree, parent before children,
 * then the save's level and money. The hash depends on the order of what is fed in, so scenes,
 * roots and children listed in another order count as a difference, even when their values match.
 */
#include "app/state_hash.h"

#include <bit>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character.h"
#include "game/persistence/player_data.h"

namespace app {
namespace {

// FNV-1a over the exact bits: a run that differs by one rounding shows.
class Fingerprint {
public:
    // Shifting takes the lowest byte first whatever the machine's byte order. Zero bytes are
    // folded too, so a small value still takes eight rounds.
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((word >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    // Compares stricter than ==: 0.0f and -0.0f are equal as floats but have different bits, so
    // they hash apart.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const engine::Quaternion& q) {
        Add(q.w);
        Add(q.x);
        Add(q.y);
        Add(q.z);
    }
    // The cast through unsigned char keeps a byte such as 0xE9 from being sign-extended where char
    // is signed.
    void Add(std::string_view text) {
        for (const char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddObject(Fingerprint& print, const engine::GameObject& object) {
    print.Add(object.name());
    print.Add(static_cast<std::uint64_t>(object.activeSelf()));
    print.Add(object.transform().position());
    print.Add(object.transform().rotation());
    // An object without a body adds nothing here, not even zeros; the same goes for the health
    // below.
    if (const auto* body = object.GetComponent<engine::Rigidbody>()) {
        print.Add(body->velocity());
        print.Add(body->angularVelocity());
    }
    if (const auto* fighter = object.GetComponent<game::Character>()) print.Add(fighter->Health());
    for (const engine::Transform* child : object.transform().children()) {
        AddObject(print, child->gameObject());
    }
}

}  // namespace

std::uint64_t StateHash(engine::World& world) {
    Fingerprint print;
    print.Add(static_cast<std::uint64_t>(world.time().frameCount()));
    for (const engine::Scene* scene : world.loadedScenes()) {
        print.Add(scene->name());
        for (const engine::GameObject* root : scene->rootObjects()) AddObject(print, *root);
    }
    const game::PlayerData& save = game::PlayerData::Instance();
    print.Add(static_cast<std::uint64_t>(save.level.Value()));
    print.Add(static_cast<std::uint64_t>(save.GetMoney()));
    return print.value();
}

}  // namespace app

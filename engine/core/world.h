#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component_type_cache.h"
#include "engine/core/coroutine_scheduler.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/slot_id.h"
#include "engine/core/time.h"

namespace engine {

class Component;

// A service of one world (physics, tweens, audio, the publishing service...): the world owns
// it, reaches it by type and runs its phases inside the frame beside the components.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After Update and the coroutines, before the continuations and LateUpdate, so late code
    // sees this frame's values.
    virtual void Animate() {}
    virtual void FixedStep(float /*step*/) {}
    virtual void LateFrame() {}
};

struct WorldSettings {
    std::string persistentSceneName = "Persistent";
    std::uint64_t seed = 0;
    float fixedDeltaTime = 1.0f / 50.0f;
    int maxFixedStepsPerFrame = 8;
};

// Everything that lives: scenes, their objects and components, time, input, random numbers and
// the frame loop, and the services that run in it. One world runs at a time; handles and
// singletons reach it as the current world.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    CoroutineScheduler& coroutines() { return coroutines_; }

    // --- Scenes ---
    Scene& persistentScene() { return *scenes_.front(); }
    Scene& activeScene() { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    // An empty loaded scene, added beside the others. It does not become active.
    Scene& CreateScene(std::string name);
    // Known scenes are built by name; their build index is their registration order.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    int SceneBuildIndex(std::string_view name) const;
    std::string SceneNameByBuildIndex(int buildIndex) const;
    // Builds a known scene additively; null (with an error logged) for an unknown name.
    Scene* LoadScene(std::string_view name);
    // Destroys the scene's objects at the end of the frame; the persistent scene stays.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;

    // --- Objects ---
    // A new root object in the active scene, or a child of parent in parent's scene.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateObjectInScene(std::string name, Scene& scene);
    // Destruction happens at the end of the frame; until then the object still answers.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const ComponentTypeCache::Match& match : typeCache_.Of<T>(components_)) {
            if (Findable(*match.component, includeInactive)) return static_cast<T*>(match.typed);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const ComponentTypeCache::Match& match : typeCache_.Of<T>(components_)) {
            if (Findable(*match.component, includeInactive))
                found.push_back(static_cast<T*>(match.typed));
        }
        return found;
    }

    // Calls visit with each findable component that is a T, as FindObjectsOfType lists them,
    // without building the list: for what asks every frame.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const {
        for (const ComponentTypeCache::Match& match : typeCache_.Of<T>(components_)) {
            if (Findable(*match.component, includeInactive)) visit(*static_cast<T*>(match.typed));
        }
    }

    // --- Services ---
    // The first service added that is a T; null when there is none. Services die with their
    // world, so none outlives the world it serves and each world has its own.
    template <class T>
    T* System() const {
        for (const auto& system : systems_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        }
        return nullptr;
    }
    // Services run their phases in the order they were added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    // The world's T, built from the world on first use, for services anything may need first.
    template <class T>
    T& EnsureSystem() {
        if (T* found = System<T>()) return *found;
        return AddSystem<T>(*this);
    }

    void Post(std::function<void()> work) { posted_.push_back(std::move(work)); }
    bool tearingDown() const { return tearingDown_; }

    // --- The frame ---
    // Runs one frame in which realDelta seconds passed:
    //   input -> Start -> Update -> coroutines -> systems animate (tweens) -> continuations
    //   -> LateUpdate -> fixed steps (FixedUpdate, systems) -> systems' late frame
    //   -> destruction
    void Step(float realDelta);
    bool inFrame() const { return inFrame_; }
    // Where the frame's time lies between the last fixed step and the next, from 0 to 1: what
    // anything drawn between fixed steps blends its last two steps by.
    float fixedStepFraction() const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    GameObject* ResolveObject(SlotId id) const { return objectSlots_.Get(id); }
    Component* ResolveComponent(SlotId id) const { return componentSlots_.Get(id); }

    // The objects watched with Transform::SetNotesMoves whose world placement changed since
    // the last call, each once, swapped into into (which is emptied first). A mirror of
    // placements (the physics) reads only these instead of every object.
    void TakeMovedObjects(std::vector<SlotId>& into);
    // Grows whenever an object's layer changes, so a reader of layers can tell nothing did.
    std::uint64_t layerChanges() const { return layerChanges_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static bool Findable(const Component& component, bool includeInactive);
    static void MakeCurrent(World* world);
    void Register(GameObject& object);
    void Register(Component& component);
    void RunStarts();
    template <class... Args>
    void ForEachSystem(void (WorldSystem::*phase)(Args...), Args... args) {
        // By index: a system may add another while it runs; each one stays where it is.
        for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)(args...);
    }
    void RunPosted();
    void RunFixedSteps();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // The started components that may have a per-frame step, in the order they were added; one
    // whose type turns out to have none leaves the list after its first call.
    struct Steppers {
        void (Component::*step)();
        std::uint8_t bit;  // Component::FrameStep
        std::vector<Component*> members;
    };
    void ForEachLive(Steppers& steppers);

    WorldSettings settings_;
    Time time_;
    Random random_;
    Input input_;
    CoroutineScheduler coroutines_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // unloaded ones stay, marked not loaded
    Scene* activeScene_ = nullptr;
    std::vector<std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // by slot index
    std::vector<Component*> components_;
    mutable ComponentTypeCache typeCache_;  // over components_; told when one leaves it
    std::vector<Component*> pendingStart_;
    bool startsWaiting_ = false;  // a component not yet started became live since the last pass
    std::vector<Component*> justStarted_;  // by one pass of starts; kept for its room
    std::vector<Component*> merging_;      // the same
    std::uint64_t componentsAdded_ = 0;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;  // the posted work being run, kept for its room
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    SlotTable<GameObject> objectSlots_;
    SlotTable<Component> componentSlots_;
    Steppers updating_;
    Steppers lateUpdating_;
    Steppers fixedUpdating_;
    std::vector<SlotId> movedObjects_;
    std::uint64_t layerChanges_ = 0;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine

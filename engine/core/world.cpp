/*
 * Runs a world from construction to teardown: it builds scenes from registered functions, gives
 * objects and components their slots, steps the frame and carries out destruction. Destroy only
 * marks and queues; FlushDestroyed, at the end of Step or in the destructor, runs the callbacks
 * and frees the memory. A component joins components_ and pendingStart_ when registered, enters
 * the three stepper lists once RunStarts has started it, and leaves them all in DestroyNow. The
 * current world and its two slot tables are published together by MakeCurrent, so a handle is
 * looked up in the tables of the world that is current.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace {
// Assigned in MakeCurrent alone; null while no world exists.
World* g_current = nullptr;
// Worlds in creation order; the newest living one is current, whatever order they die in.
std::vector<World*> g_worlds;
// Raised once per world and given to both of its slot tables: the first world passes 1 to each,
// the second 2.
std::uint32_t g_worldSerial = 0;
// Destruction callbacks may destroy more; past this many rounds something keeps re-creating.
constexpr int kMaxDestroyRounds = 64;
}  // namespace

namespace detail {
CurrentSlots g_currentSlots;
}  // namespace detail

// The work joins the queue of the world current at the time of the call and runs in that world's
// RunPosted, after its systems animate.
void PostToMainThread(std::function<void()> work) {
    if (g_current == nullptr) {
        Log::Error("PostToMainThread: no world is running; the work is dropped");
        return;
    }
    g_current->Post(std::move(work));
}

// Turns false as soon as teardown begins, although g_current still points at the world then.
bool IsMainThreadRunning() {
    return g_current != nullptr && !g_current->tearingDown();
}

// The initializers rely on the order of the members in the class: settings_ is filled before
// random_ reads its seed, time_ exists before coroutines_ takes it, and objectSlots_ raises the
// serial before componentSlots_ reads it. Reordering those members would change what they receive.
World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      coroutines_(time_),
      objectSlots_(++g_worldSerial),
      componentSlots_(g_worldSerial),
      updating_{&Component::Update, Component::kUpdate, {}},
      lateUpdating_{&Component::LateUpdate, Component::kLateUpdate, {}},
      fixedUpdating_{&Component::FixedUpdate, Component::kFixedUpdate, {}} {
    time_.SetFixedDeltaTime(settings_.fixedDeltaTime);
    // The persistent scene has to be the first entry, since persistentScene() returns
    // scenes_.front(). Its build index is -1 because it has no registered builder.
    scenes_.push_back(std::make_unique<Scene>(settings_.persistentSceneName, -1));
    activeScene_ = scenes_.front().get();
    g_worlds.push_back(this);
    MakeCurrent(this);
}

World::~World() {
    // Handles resolve against the current world: while this one tears down, it is that world,
    // even when a newer one exists, so its objects still get OnDisable and OnDestroy.
    MakeCurrent(this);
    // Set before any callback runs, so OnDisable and OnDestroy can tell a teardown from an
    // ordinary destruction.
    tearingDown_ = true;
    coroutines_.StopAll();
    for (auto& scene : scenes_) {
        for (GameObject* root : std::vector<GameObject*>(scene->roots_)) Destroy(*root);
    }
    FlushDestroyed();
    // Work still queued holds the last hands on some tasks; they settle now, with nothing to
    // run after them.
    std::exchange(posted_, {}).clear();
    // With worlds A, B and C made in that order, the death of B leaves C current, and the death of
    // C then makes A current.
    std::erase(g_worlds, this);
    MakeCurrent(g_worlds.empty() ? nullptr : g_worlds.back());
}

void World::MakeCurrent(World* world) {
    g_current = world;
    detail::g_currentSlots =
        world ? detail::CurrentSlots{&world->objectSlots_, &world->componentSlots_}
              : detail::CurrentSlots{};
}

World* World::Current() {
    return g_current;
}

// ---------------------------------------------------------------- scenes

void World::SetActiveScene(Scene& scene) {
    // A parentless CreateObject puts its object in the active scene, so an unloaded one is refused
    // here.
    if (!scene.isLoaded()) {
        Log::Error("SetActiveScene: scene '" + scene.name() + "' is not loaded");
        return;
    }
    activeScene_ = &scene;
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
    return *scenes_.back();
}

// Registering a known name again replaces its builder but keeps its place, so build indices
// already handed out stay valid.
void World::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [known, existing] : sceneBuilders_) {
        if (known == name) {
            existing = std::move(builder);
            return;
        }
    }
    sceneBuilders_.emplace_back(std::move(name), std::move(builder));
}

int World::SceneBuildIndex(std::string_view name) const {
    for (size_t i = 0; i < sceneBuilders_.size(); ++i) {
        if (sceneBuilders_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

std::string World::SceneNameByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneBuilders_.size())) return {};
    return sceneBuilders_[static_cast<size_t>(buildIndex)].first;
}

Scene* World::LoadScene(std::string_view name) {
    const int index = SceneBuildIndex(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    // Loading the same name twice gives two separate scenes. The new scene does not become active,
    // so a builder that wants its root objects in it must name it, as CreateObjectInScene does.
    scenes_.push_back(std::make_unique<Scene>(std::string(name), index));
    Scene& scene = *scenes_.back();
    // Copied because the builder may itself register scenes, which could move the vector's
    // elements or replace the very function that is running.
    const SceneBuilder builder = sceneBuilders_[static_cast<size_t>(index)].second;
    builder(scene);
    return &scene;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == &persistentScene()) {
        Log::Error("UnloadScene: the persistent scene is never unloaded");
        return;
    }
    if (!scene.loaded_) return;
    // Cleared first, so Findable and FindScene stop reporting the scene at once, while its objects
    // live on until the flush. The Scene itself stays in scenes_, so references to it remain
    // valid.
    scene.loaded_ = false;
    for (GameObject* root : scene.roots_) Destroy(*root);
    if (activeScene_ == &scene) activeScene_ = &persistentScene();
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene->name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) loaded.push_back(scene.get());
    }
    return loaded;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : *activeScene_;
    GameObject& object = CreateObjectInScene(std::move(name), scene);
    // Passing false keeps the default local placement, so the child starts at its parent's
    // position instead of keeping the world origin.
    if (parent != nullptr) object.transform().SetParent(parent, false);
    return object;
}

GameObject& World::CreateObjectInScene(std::string name, Scene& scene) {
    auto object = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& ref = *object;
    // Must come before the object is stored: the slot index assigned here is its place in
    // objects_, which Register grows to fit.
    Register(ref);
    objects_[ref.id_.index] = std::move(object);
    scene.roots_.push_back(&ref);
    return ref;
}

void World::Register(GameObject& object) {
    object.id_ = objectSlots_.Insert(&object);
    // Index 5 with five entries grows the vector to six; a reused lower index needs no growth.
    if (objects_.size() <= object.id_.index) objects_.resize(object.id_.index + 1);
}

void World::Register(Component& component) {
    component.id_ = componentSlots_.Insert(&component);
    components_.push_back(&component);
    // Rises with each component added, from 1, and is never reassigned here; RunStarts merges by
    // it.
    component.order_ = ++componentsAdded_;
    pendingStart_.push_back(&component);
}

// The flag lets an object be queued only once. The queue holds a handle, not a pointer, because
// the object may already have died with a parent's subtree when its turn comes.
void World::Destroy(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    destroyQueue_.push_back(object.handle());
}

// Once marked, the component gets no more steps from ForEachLive, even before it is destroyed at
// the flush.
void World::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    componentDestroyQueue_.push_back(Handle<Component>(component));
}

// Hides whatever is marked for destruction or belongs to an unloaded scene, even with
// includeInactive set; that flag only lifts the test for an active hierarchy.
bool World::Findable(const Component& component, bool includeInactive) {
    if (component.destroyed_ || component.destroying_) return false;
    const GameObject& object = component.gameObject();
    if (!object.scene().isLoaded() || object.isDestroying()) return false;
    return includeInactive || object.activeInHierarchy();
}

// ---------------------------------------------------------------- the frame

void World::Step(float realDelta) {
    inFrame_ = true;
    time_.BeginFrame(realDelta);
    input_.BeginFrame();
    RunStarts();
    ForEachLive(updating_);
    coroutines_.Tick();
    ForEachSystem(&WorldSystem::Animate);
    RunPosted();
    ForEachLive(lateUpdating_);
    RunFixedSteps();
    ForEachSystem(&WorldSystem::LateFrame);
    // Runs while inFrame_ is still true, so destruction callbacks count as part of the frame.
    FlushDestroyed();
    inFrame_ = false;
}

// The waiting flag is cleared before the walk, so a component that goes live during it can raise
// the flag again for the next frame.
void World::RunStarts() {
    // Components waiting for their first enable stay listed; nothing to walk past them for
    // until one of them goes live.
    if (!std::exchange(startsWaiting_, false)) return;
    // A Start may add components; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i];
        if (component == nullptr || component->destroyed_ || component->started_) continue;
        if (!component->live_) continue;  // starts when it is first enabled
        component->started_ = true;
        justStarted_.push_back(component);
        component->Start();
    }
    // Keeps the order of those that remain, so justStarted_ comes out sorted by order_, as the
    // merge below requires.
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
    // The steps walk started components only, in the order they were added, as the whole list
    // of components was walked before; the ones started here come in that order too.
    if (justStarted_.empty()) return;
    const auto added = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    for (Steppers* steppers : {&updating_, &lateUpdating_, &fixedUpdating_}) {
        // Merged through a list that keeps its room, where an in-place merge takes a buffer
        // from the heap each time.
        merging_.clear();
        // A component enabled late still takes its place by age: members of order 1, 2 and 5
        // merged with a newly started 3 give 1, 2, 3, 5.
        std::ranges::merge(steppers->members, justStarted_, std::back_inserter(merging_), added);
        steppers->members.swap(merging_);
    }
    justStarted_.clear();
}

void World::ForEachLive(Steppers& steppers) {
    // Components started after the walk began wait for the next frame.
    std::vector<Component*>& members = steppers.members;
    const size_t count = members.size();
    bool withoutStep = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = members[i];
        if (component->live_ && !component->destroying_) {
            (component->*steppers.step)();
            // Read after the call, since a component's first step is what shows that its type has
            // none. Removal waits until the walk is over so that the indices hold, and touches
            // only this list, not the other two.
            withoutStep = withoutStep || (component->withoutSteps_ & steppers.bit) != 0;
        }
    }
    if (withoutStep) {
        std::erase_if(members,
                      [&](Component* c) { return (c->withoutSteps_ & steppers.bit) != 0; });
    }
}

void World::RunPosted() {
    // Work posted while this runs waits for the next frame, as it always has.
    running_.swap(posted_);
    // Work that posts more appends to posted_, a different vector, so this loop's iterators stay
    // valid. The two vectors trade buffers each frame.
    for (auto& work : running_) work();
    running_.clear();
}

void World::RunFixedSteps() {
    const float step = time_.fixedDeltaTime();
    // A step of zero or less would never drain the accumulator, and the loop below would not end
    // by itself.
    if (step <= 0.0f) return;
    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    // The small tolerance lets a sum that rounding left just short of a step still run it. With a
    // step of 0.02 and 0.05 seconds gathered, two steps run and 0.01 carries over to the next
    // frame.
    while (fixedAccumulator_ + 1e-7 >= step) {
        // Reached only when another step is still due: with the default cap of 8, a step of 0.02
        // and 0.5 seconds gathered, 0.16 is simulated and the remaining 0.34 dropped.
        if (steps == settings_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        ForEachLive(fixedUpdating_);
        ForEachSystem(&WorldSystem::FixedStep, step);
        fixedAccumulator_ -= step;
        ++steps;
    }
}

void World::TakeMovedObjects(std::vector<SlotId>& into) {
    // The caller's emptied buffer becomes the world's next list, so passing the same vector each
    // time reuses the room of both.
    into.clear();
    into.swap(movedObjects_);
    // A change is noted when a known placement is forgotten: knowing these again makes their
    // next change count, whether or not the taker reads them.
    for (SlotId id : into) {
        if (GameObject* object = ResolveObject(id)) {
            object->transform().moveNoted_ = false;
            object->transform().UpdateWorld();
        }
    }
}

float World::fixedStepFraction() const {
    const double step = time_.fixedDeltaTime();
    if (step <= 0.0) return 1.0f;
    // A remainder of 0.01 with a step of 0.02 gives 0.5. The clamp covers the slightly negative
    // remainder that the tolerance in RunFixedSteps can leave.
    return static_cast<float>(std::clamp(fixedAccumulator_ / step, 0.0, 1.0));
}

void World::FlushDestroyed() {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        // Each queue is taken out whole, so a Destroy made by a callback lands in a fresh queue
        // instead of the one being walked. Objects queued by a component's OnDestroy are still
        // handled in this round; components queued there wait for the next. Whatever is left after
        // the last round stays queued for a later flush.
        for (const Handle<Component>& handle : std::exchange(componentDestroyQueue_, {})) {
            if (Component* component = handle.Get()) DestroyNow(*component);
        }
        for (const ObjectHandle& handle : std::exchange(destroyQueue_, {})) {
            if (GameObject* object = handle.Get()) DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Component& component) {
    component.RunDisable();
    // A component that never awoke gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
    component.destroyed_ = true;
    std::erase(components_, &component);
    typeCache_.Removed();
    std::erase(pendingStart_, &component);
    for (Steppers* steppers : {&updating_, &lateUpdating_, &fixedUpdating_}) {
        std::erase(steppers->members, &component);
    }
    // The slot is given up before the memory is freed below, so a handle no longer resolves to the
    // component while its destructor runs.
    componentSlots_.Remove(component.id_);
    // Taken now because owner_ is part of the component, which the erase below frees.
    GameObject& owner = *component.owner_;
    owner.lookups_.clear();
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
    // Cleared a second time to drop anything cached while the component was being destroyed.
    owner.lookups_.clear();
}

void World::DestroyNow(GameObject& object) {
    // Collect the whole subtree first: callbacks below may re-parent or destroy things.
    std::vector<ObjectHandle> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->destroying_ = true;
        subtree.push_back(current->handle());
        for (Transform* child : current->transform().children()) {
            stack.push_back(&child->gameObject());
        }
    }
    // Every OnDisable in the subtree runs before the first OnDestroy. Handles are resolved anew in
    // each pass, so an object that is gone by then is skipped.
    for (const ObjectHandle& handle : subtree) {
        if (GameObject* current = handle.Get()) {
            for (const auto& component : current->components_) component->RunDisable();
        }
    }
    for (const ObjectHandle& handle : subtree) {
        if (GameObject* current = handle.Get()) {
            // Walked by index because OnDestroy may add components; those are reached too and
            // marked destroyed with the rest.
            for (size_t i = 0; i < current->components_.size(); ++i) {
                Component& component = *current->components_[i];
                if (component.awoken_ && !component.destroyed_) component.OnDestroy();
                component.destroyed_ = true;
            }
        }
    }
    for (const ObjectHandle& handle : subtree) {
        GameObject* current = handle.Get();
        if (current == nullptr) continue;
        Transform* parent = current->transform().parent();
        if (parent == nullptr) {
            std::erase(current->scene().roots_, current);
        } else if (!parent->gameObject().destroying_) {
            parent->DetachChild(current->transform());
        }
    }
    // One pass per list removes the whole subtree's components, told by their destroyed_ mark. It
    // has to happen before the objects are freed below, as these lists hold bare pointers.
    if (std::erase_if(components_, [](Component* c) { return c->destroyed_; }) > 0)
        typeCache_.Removed();
    const auto destroyed = [](Component* c) { return c->destroyed_; };
    std::erase_if(pendingStart_, destroyed);
    for (Steppers* steppers : {&updating_, &lateUpdating_, &fixedUpdating_}) {
        std::erase_if(steppers->members, destroyed);
    }
    for (const ObjectHandle& handle : subtree) {
        GameObject* current = handle.Get();
        if (current == nullptr) continue;
        for (const auto& component : current->components_) componentSlots_.Remove(component->id_);
        // Copied out because the id lives inside the object that the reset frees.
        const std::uint32_t index = current->id_.index;
        objectSlots_.Remove(current->id_);
        objects_[index].reset();
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/instance_placement.h"
#include "engine/assets/template_asset.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace engine::assets {

class AssetDatabase;

using TemplateRef = AssetRef<TemplateAsset>;

struct AddressablesSettings {
    // Frames from a request to its completion; a request never completes inside its own call.
    int latencyFrames = 1;
};

// One counted load of a template. Copies name the same load; it stays valid until released.
class TemplateLoad {
public:
    const TemplateRef& reference() const { return state_->reference; }
    bool isValid() const { return !state_->released; }
    bool isDone() const { return state_->task.isDone(); }
    Task<std::shared_ptr<const TemplateAsset>> task() const { return state_->task; }

private:
    friend class Addressables;
    struct State {
        TemplateRef reference;
        Task<std::shared_ptr<const TemplateAsset>> task;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Templates loaded by reference, asynchronously, with their use counted: every valid load,
// every instance being made and every live instance holds its template. Loads of one reference
// share one read of the files. A template nobody holds stays in memory until
// ReleaseUnusedAssets.
class Addressables {
public:
    Addressables(World& world, AssetDatabase& database, AddressablesSettings settings = {});
    ~Addressables();
    Addressables(const Addressables&) = delete;
    Addressables& operator=(const Addressables&) = delete;

    // An unset or unknown reference fails the load's task with the reason.
    TemplateLoad LoadAsync(const TemplateRef& reference);
    // Gives up one load; its reference count drops. Releasing twice only warns.
    void Release(TemplateLoad& load);

    // Loads the template when needed and makes an instance under parent (a root of the active
    // scene when null), keeping the template root's placement relative to the parent, or
    // standing at `at` in the world from the start. Fails when the load fails or the parent is
    // destroyed first.
    Task<ObjectHandle> InstantiateAsync(const TemplateRef& reference, Transform* parent,
                                        std::optional<InstancePlacement> at = std::nullopt);
    // Destroys an instance made here and drops its count; false (and a warning) for any other
    // object.
    bool ReleaseInstance(GameObject& instance);

    int ReferenceCount(const TemplateRef& reference) const;
    bool IsLoaded(const TemplateRef& reference) const;
    // Forgets every loaded asset that nothing holds any more; returns how many.
    int ReleaseUnusedAssets();

private:
    struct Entry {
        TaskSource<std::shared_ptr<const TemplateAsset>> load;
        int loads = 0;
        int pendingInstances = 0;
        std::vector<ObjectHandle> instances;
        int Count() const;
    };
    struct Shared {
        std::map<std::string, Entry, std::less<>> entries;
    };

    Entry& Acquire(const std::string& id);
    static void ForgetIfUnheld(Shared& shared, const std::string& id);
    std::uint64_t DueFrame() const;

    World& world_;
    AssetDatabase& database_;
    AddressablesSettings settings_;
    // Frame steps hold it weakly, so a step that outlives the loader does nothing.
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::assets

/*
 * Counts the uses of each template and completes load and instance requests in steps that run each
 * frame. A request finds or makes the entry for its id, raises a count on it and returns a task,
 * which a step registered with RepeatEachFrame finishes later. The steps hold the shared map
 * weakly and look entries up again by id, since an entry can be gone by then. An entry whose count
 * falls to zero is dropped, but the database's cache can keep the template until
 * ReleaseUnusedAssets.
 */
#include "engine/assets/addressables.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/assets/frame_pump.h"
#include "engine/assets/instantiate.h"
#include "engine/core/load_failure.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::assets {

// Handles of destroyed objects stay in the list but test false, so they do not count. One load,
// one pending instance and three handles of which one is dead give 1 + 1 + 2 = 4.
int Addressables::Entry::Count() const {
    const auto live =
        std::ranges::count_if(instances, [](const ObjectHandle& h) { return bool(h); });
    return loads + pendingInstances + static_cast<int>(live);
}

Addressables::Addressables(World& world, AssetDatabase& database, AddressablesSettings settings)
    : world_(world),
      database_(database),
      settings_(settings),
      shared_(std::make_shared<Shared>()) {}

Addressables::~Addressables() = default;

// A negative latency counts as 0. A request at frame 10 with a latency of 1 is due at frame 11.
std::uint64_t Addressables::DueFrame() const {
    return world_.time().frameCount() +
           static_cast<std::uint64_t>(std::max(settings_.latencyFrames, 0));
}

void Addressables::ForgetIfUnheld(Shared& shared, const std::string& id) {
    const auto found = shared.entries.find(id);
    if (found != shared.entries.end() && found->second.Count() == 0) {
        shared.entries.erase(found);
    }
}

// A new entry counts zero, so the caller must raise loads or pendingInstances at once. The
// returned reference survives later insertions, as std::map does not move its elements.
Addressables::Entry& Addressables::Acquire(const std::string& id) {
    if (const auto found = shared_->entries.find(id); found != shared_->entries.end()) {
        return found->second;
    }
    Entry& entry = shared_->entries[id];
    const auto due = DueFrame();
    // The step carries its own copy of the source, so it can finish the task even after the entry
    // has been dropped. The database is held by plain reference and must live as long as the step
    // may run.
    RepeatEachFrame(world_, [weak = std::weak_ptr<Shared>(shared_), &world = world_,
                             &database = database_, id, due, source = entry.load]() mutable {
        if (world.time().frameCount() < due) {
            return false;
        }
        auto loaded = database.Load<TemplateAsset>(id);
        if (!loaded) {
            LoadFailure::Report(world, "Template '" + id + "' did not load: " + loaded.error());
            source.Fail(loaded.error());
            // A failed load is not kept: a later request reads the files again.
            if (auto shared = weak.lock()) {
                shared->entries.erase(id);
            }
            return true;
        }
        source.Succeed(std::move(loaded.value()));
        return true;
    });
    return entry;
}

TemplateLoad Addressables::LoadAsync(const TemplateRef& reference) {
    TemplateLoad load;
    load.state_->reference = reference;
    if (!reference.isSet()) {
        TaskSource<std::shared_ptr<const TemplateAsset>> failed;
        load.state_->task = failed.task();
        // Failing from a frame step, not here, keeps the failure from arriving inside the call
        // itself. No entry is made, so nothing is counted.
        RepeatEachFrame(world_, [failed]() mutable {
            failed.Fail("the template reference is unset");
            return true;
        });
        return load;
    }
    Entry& entry = Acquire(reference.id);
    ++entry.loads;
    load.state_->task = entry.load.task();
    return load;
}

void Addressables::Release(TemplateLoad& load) {
    // Copies of a load share this state, so releasing one releases them all, and a second release
    // through another copy ends here without lowering the count twice.
    if (load.state_->released) {
        Log::Warning("Addressables: the load of '" + load.reference().id + "' is already released");
        return;
    }
    load.state_->released = true;
    load.state_->task = {};  // the template is no longer held through this load
    const auto found = shared_->entries.find(load.reference().id);
    if (found == shared_->entries.end()) {
        return;  // the load failed
    }
    --found->second.loads;
    ForgetIfUnheld(*shared_, load.reference().id);
}

Task<ObjectHandle> Addressables::InstantiateAsync(const TemplateRef& reference, Transform* parent,
                                                  std::optional<InstancePlacement> at) {
    TaskSource<ObjectHandle> made;
    if (!reference.isSet()) {
        RepeatEachFrame(world_, [made]() mutable {
            made.Fail("the template reference is unset");
            return true;
        });
        return made.task();
    }
    Entry& entry = Acquire(reference.id);
    // Counted before the template is ready, so releasing the last load in the meantime does not
    // drop the entry.
    ++entry.pendingInstances;
    // The parent may be destroyed while the request waits, so a handle is kept instead of the
    // pointer. The flag tells a request without a parent from one whose parent is gone, as the
    // handle is empty in both cases.
    const bool hasParent = parent != nullptr;
    const ObjectHandle parentHandle = hasParent ? parent->gameObject().handle() : ObjectHandle();
    RepeatEachFrame(
        world_, [weak = std::weak_ptr<Shared>(shared_), &world = world_,
                 &hooks = database_.buildHooks(), id = reference.id, due = DueFrame(),
                 loading = entry.load.task(), made, hasParent, parentHandle, at]() mutable {
            // Both conditions must hold: an already loaded template still waits for the due frame,
            // and a slow load is waited for past it.
            if (world.time().frameCount() < due || !loading.isDone()) {
                return false;
            }
            auto shared = weak.lock();
            if (!shared) {
                made.Fail("the asset loader is gone");
                return true;
            }
            const auto found = shared->entries.find(id);
            if (found != shared->entries.end()) {
                --found->second.pendingInstances;
            }
            const auto& loaded = loading.result();
            if (!loaded) {
                made.Fail(loaded.error());
            } else if (hasParent && !parentHandle) {
                made.Fail("the parent of '" + id + "' was destroyed before the instance was made");
            } else {
                Transform* under = hasParent ? &parentHandle->transform() : nullptr;
                GameObject& instance = Instantiate(world, *loaded.value(), under, &hooks, at);
                shared->entries[id].instances.push_back(instance.handle());
                made.Succeed(instance.handle());
            }
            // This must come after the new handle is recorded. For a sole request the pending
            // count has already gone from 1 to 0, so an earlier check would find nothing holding
            // the entry and drop it. When the parent was destroyed, this is what removes an entry
            // with no other user.
            ForgetIfUnheld(*shared, id);
            return true;
        });
    return made.task();
}

bool Addressables::ReleaseInstance(GameObject& instance) {
    const ObjectHandle handle = instance.handle();
    for (auto& [id, entry] : shared_->entries) {
        const auto found = std::ranges::find(entry.instances, handle);
        if (found == entry.instances.end()) {
            continue;
        }
        entry.instances.erase(found);
        world_.Destroy(instance);
        // The call may erase the map element that owns id, hence the copy. The return right after
        // it matters too, since the loop could not step on from an erased element.
        ForgetIfUnheld(*shared_, std::string(id));
        return true;
    }
    Log::Warning("Addressables: '" + instance.name() + "' is not an instance made here");
    return false;
}

int Addressables::ReferenceCount(const TemplateRef& reference) const {
    const auto found = shared_->entries.find(reference.id);
    return found == shared_->entries.end() ? 0 : found->second.Count();
}

// Asks the database's cache, not the counts, so a template with a reference count of 0 can still
// be loaded.
bool Addressables::IsLoaded(const TemplateRef& reference) const {
    return database_.IsLoaded(reference.id);
}

int Addressables::ReleaseUnusedAssets() {
    // Instances destroyed some other way (their scene unloaded) no longer hold their template.
    std::erase_if(shared_->entries, [](const auto& item) { return item.second.Count() == 0; });
    // The entries go first because a finished load in an entry shares ownership of its template,
    // and the database releases only what its cache alone holds. The result counts released
    // assets, not dropped entries.
    return database_.ReleaseUnused();
}

}  // namespace engine::assets

/*
 * Loads templates, makes instances of them and gives both back. LoadTemplate starts a coroutine
 * that awaits LoadAsset and then InstantiateTemplate, adds a marker if asked, and answers through
 * a TaskSource. Two maps keyed by reference hold the state: one load per reference, and the
 * instances made from it. A marker's destruction leads to ReleaseAsset, which drops that instance
 * and, once the list is empty, the load. An instance that never gets a marker stays listed and
 * keeps its template loaded until this loader is destroyed.
 */
#include "game/scenes/addressable_assets_loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {
using engine::assets::TemplateRef;

// Looked up afresh by each step instead of being stored, and null when no content is installed, so
// callers have to check it.
engine::assets::Addressables* AssetSystem() {
    GameContent* content = GameContent::Installed();
    return content ? &content->addressables() : nullptr;
}
}  // namespace

engine::Task<engine::ObjectHandle> AddressableAssetsLoader::LoadTemplate(
    const TemplateRef& assetReference, engine::Transform* parent, bool isReleasedAfterDestroy,
    std::optional<engine::assets::InstancePlacement> at) {
    engine::TaskSource<engine::ObjectHandle> done;
    if (!assetReference.isSet()) {
        done.Succeed(engine::ObjectHandle());
        return done.task();
    }
    // The parent may be destroyed while the template loads, so a handle is kept in place of the
    // pointer. The separate flag passed below tells a parent that has gone from one that was never
    // given, since both leave an empty handle.
    const engine::ObjectHandle parentHandle =
        parent ? parent->gameObject().handle() : engine::ObjectHandle();
    StartCoroutine(RunLoadTemplate(assetReference, parentHandle, parent != nullptr,
                                   isReleasedAfterDestroy, at, done));
    return done.task();
}

// The arguments are taken by value because the coroutine outlives the LoadTemplate call, whose
// references may no longer be valid when it resumes.
engine::Coroutine AddressableAssetsLoader::RunLoadTemplate(
    TemplateRef assetReference, engine::ObjectHandle parent, bool hasParent,
    bool isReleasedAfterDestroy, std::optional<engine::assets::InstancePlacement> at,
    engine::TaskSource<engine::ObjectHandle> done) {
    // LoadAsset writes the outcome only on failure, so the default value has to count as success.
    engine::Result<void> loaded;
    co_await LoadAsset(assetReference, loaded);
    if (!loaded) {
        done.Fail(loaded.error());
        co_return;
    }
    engine::Result<engine::ObjectHandle> made = engine::Error{};
    co_await InstantiateTemplate(assetReference, parent, hasParent, at, made);
    if (!made) {
        done.Fail(made.error());
        co_return;
    }
    // The handle is tested as well as the result, because the instance is dereferenced on the next
    // line.
    if (isReleasedAfterDestroy && made.value()) {
        ReleaseAssetAfterDestroy(*made.value(), assetReference, false);
    }
    done.Succeed(made.value());
}

engine::Coroutine AddressableAssetsLoader::LoadAsset(TemplateRef assetReference,
                                                     engine::Result<void>& outcome) {
    engine::assets::Addressables* assets = AssetSystem();
    if (!assets) {
        outcome =
            engine::Error{"no game content is installed to load '" + assetReference.id + "' from"};
        co_return;
    }
    auto stored = _asyncOperationHandles.find(assetReference);
    if (stored == _asyncOperationHandles.end()) {
        // Stored before the first wait, so a request made while the load is still running finds it
        // here and does not start another.
        stored =
            _asyncOperationHandles.emplace(assetReference, assets->LoadAsync(assetReference)).first;
    }
    // A second caller waits for the first caller's load.
    const auto task = stored->second.task();
    // Waits on a local copy of the task: the map entry may be erased meanwhile, by another waiter
    // or by ReleaseAsset, so stored is not used past this point.
    const auto result = co_await task;
    if (result) co_return;
    outcome = engine::Error{result.error()};
    // A failed load is not kept, so a later request starts a new one.
    const auto failed = _asyncOperationHandles.find(assetReference);
    // Searched for again because several callers can wait on the same failed load. The first to
    // resume erases it; the others then find nothing, or a newer load that has not failed and must
    // be kept.
    if (failed != _asyncOperationHandles.end() && failed->second.task().isFaulted()) {
        assets->Release(failed->second);
        _asyncOperationHandles.erase(failed);
    }
}

engine::Coroutine AddressableAssetsLoader::InstantiateTemplate(
    TemplateRef assetReference, engine::ObjectHandle parent, bool hasParent,
    std::optional<engine::assets::InstancePlacement> at,
    engine::Result<engine::ObjectHandle>& made) {
    engine::assets::Addressables* assets = AssetSystem();
    if (!assets) {
        made = engine::Error{"no game content is installed"};
        co_return;
    }
    // Without this check an instance whose parent was destroyed during the load would be treated
    // like one requested with no parent.
    if (hasParent && !parent) {
        made = engine::Error{"the parent of '" + assetReference.id +
                             "' was destroyed before the instance was made"};
        co_return;
    }
    engine::Transform* under = hasParent ? &parent->transform() : nullptr;
    made = co_await assets->InstantiateAsync(assetReference, under, at);
    // Only successful instances are listed. This list decides in ReleaseAsset when the template
    // may go, so it has to match what was really made.
    if (made) _instantiatedObjects[assetReference].push_back(made.value());
}

// Attaches a marker whose destruction event drives the release. It also serves instances loaded
// without isReleasedAfterDestroy that are to be released later.
void AddressableAssetsLoader::ReleaseAssetAfterDestroy(engine::GameObject& go,
                                                       const TemplateRef& assetReference,
                                                       bool withUnload) {
    auto& marker = go.AddComponent<AddressableAsset>();
    marker.AssetReference = assetReference;
    if (withUnload) {
        _markerConnections.push_back(
            marker.OnDestroyed.Subscribe<&AddressableAssetsLoader::OnAssetDestroyedWithUnload>(
                this));
    } else {
        _markerConnections.push_back(
            marker.OnDestroyed.Subscribe<&AddressableAssetsLoader::OnAssetDestroyed>(this));
    }
    // Drops connections that are no longer live; otherwise the list would grow with every marked
    // instance over the life of the scene.
    std::erase_if(_markerConnections, [](const auto& c) { return !c.connected(); });
}

void AddressableAssetsLoader::OnAssetDestroyed(const TemplateRef& assetReference,
                                               AddressableAsset* obj) {
    ReleaseAsset(assetReference, obj);
}

void AddressableAssetsLoader::OnAssetDestroyedWithUnload(const TemplateRef& assetReference,
                                                         AddressableAsset* obj) {
    // The release comes first, so that a template freed by it already counts as unused in the
    // sweep below.
    ReleaseAsset(assetReference, obj);
    if (engine::assets::Addressables* assets = AssetSystem()) assets->ReleaseUnusedAssets();
}

void AddressableAssetsLoader::ReleaseAsset(const TemplateRef& assetReference,
                                           AddressableAsset* obj) {
    engine::assets::Addressables* assets = AssetSystem();
    if (!assets) return;
    // Called from the marker's own OnDestroy, while the marker can still lead to its object.
    engine::GameObject& instance = obj->gameObject();
    assets->ReleaseInstance(instance);
    if (const auto list = _instantiatedObjects.find(assetReference);
        list != _instantiatedObjects.end()) {
        // With three instances listed, destroying two leaves one and returns here; destroying the
        // third empties the list and goes on to release the load. A reference with no list goes
        // straight to that last step.
        std::erase(list->second, instance.handle());
        if (!list->second.empty()) return;  // the template stays loaded for the others
        _instantiatedObjects.erase(list);
    }
    if (const auto stored = _asyncOperationHandles.find(assetReference);
        stored != _asyncOperationHandles.end()) {
        if (stored->second.isValid()) assets->Release(stored->second);
        _asyncOperationHandles.erase(stored);
    }
}

int AddressableAssetsLoader::TrackedInstances(const TemplateRef& assetReference) const {
    const auto list = _instantiatedObjects.find(assetReference);
    return list == _instantiatedObjects.end() ? 0 : static_cast<int>(list->second.size());
}

bool AddressableAssetsLoader::HoldsLoad(const TemplateRef& assetReference) const {
    // Also true while the load is still running, since the entry is stored before it is awaited.
    return _asyncOperationHandles.contains(assetReference);
}

void AddressableAssetsLoader::OnDestroy() {
    // Assets torn down with this loader must not report to it once its loads are released.
    _markerConnections.clear();
    engine::assets::Addressables* assets = AssetSystem();
    if (!assets) return;
    for (auto& [reference, load] : _asyncOperationHandles) {
        // However many requests shared a load, the map holds one entry for it, so one release per
        // entry is enough.
        if (load.isValid()) assets->Release(load);
    }
    _asyncOperationHandles.clear();
}

}  // namespace game

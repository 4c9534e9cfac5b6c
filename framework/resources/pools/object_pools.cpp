/*
 * Hands out instances of a template and takes them back for reuse, with a separate pool for each
 * template path. A plain pool keeps no record of what is in use: the instance's own active flag
 * tells, so bringing out and putting away must change that flag as well as the parent.
 */
#include "framework/resources/pools/object_pools.h"

#include "platform/assets/template.h"

namespace banyox {
namespace {

// An empty handle does not count as free, so `Get` passes over it instead of dereferencing it.
bool IsFree(const Handle<SceneObject>& member) { return member && !member->IsActiveSelf(); }

}  // namespace

void ReusbleUObject::Get() {
    // The flag changes before the hook runs, so `OnGet` already sees `IsActive` as true.
    isActive_ = true;
    OnGet();
}

void ReusbleUObject::Release() {
    isActive_ = false;
    OnRelease();
}

void PoolPlaces::BringOut(SceneObject& instance) const {
    // Without a get root the instance goes under the template's own parent; if that is empty too,
    // its parent is left alone.
    if (const Handle<SceneObject> root = m_getRoot ? m_getRoot : m_templateRoot) instance.SetParent(root.Get(), false);
    instance.SetActive(true);
}

void PoolPlaces::PutAway(SceneObject& instance) const {
    if (m_releaseRoot) instance.SetParent(m_releaseRoot.Get(), false);
    instance.SetActive(false);
}

void SceneObjectPool::Init(DynamicAssetLoader& loader, const std::string& templatePath, Handle<SceneObject> releaseRoot,
                           Handle<SceneObject> getRoot) {
    asset_ = loader.SyncLoadTemplate(templatePath);
    if (!asset_) throw Error(Format("There is no template at \"{0}\" to pool", templatePath));
    Init(asset_->Original(), releaseRoot, getRoot);
}

SceneObject& SceneObjectPool::Get() {
    const auto free = std::ranges::find_if(m_objects, IsFree);
    // The list grows only when no member is free: with three instances, all active, the next `Get`
    // clones a fourth.
    SceneObject& member = *(free != m_objects.end() ? *free : m_objects.emplace_back(places_.NewInstance()));
    places_.BringOut(member);
    return member;
}

void SceneObjectPool::Release(SceneObject& member) {
    if (Contains(member)) places_.PutAway(member);
}

bool SceneObjectPool::Contains(const SceneObject& member) const {
    return std::ranges::count(m_objects, &member, &Handle<SceneObject>::Get) > 0;
}

void SceneObjectPool::ReleaseAll() {
    // Walks a copy, so that code which runs on deactivation and changes the list cannot upset the
    // loop.
    for (const Handle<SceneObject>& member : std::vector(m_objects)) {
        if (member && member->IsActiveSelf()) places_.PutAway(*member);
    }
}

void SceneObjectPool::ClearNotActive() {
    std::erase_if(m_objects, [](const Handle<SceneObject>& member) {
        if (IsFree(member)) member->Destroy();
        // Tested again after the destroy: a handle that is now empty and one that is still
        // inactive are both dropped.
        return !member || IsFree(member);
    });
}

void SceneObjectPool::Clear() {
    for (const Handle<SceneObject>& member : std::exchange(m_objects, {})) {
        if (member) member->Destroy();
    }
}

void SceneObjectPool::Dispose() {
    Clear();
    *this = {};
}

void SceneObjectPools::InitRoot(Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot) {
    m_releaseRoot = releaseRoot;
    m_getRoot = getRoot;
}

SceneObject& SceneObjectPools::Get(const std::string& templatePath) {
    if (!m_pools.contains(templatePath)) {
        // The pool enters the map only after `Init` has succeeded, so a path without a template
        // leaves no entry behind.
        SceneObjectPool pool;
        pool.Init(*m_loader, templatePath, m_releaseRoot, m_getRoot);
        m_pools[templatePath] = std::move(pool);
    }
    return m_pools.at(templatePath).Get();
}

void SceneObjectPools::Release(const std::string& templatePath, SceneObject& member) {
    if (SceneObjectPool* pool = m_pools.Find(templatePath)) pool->Release(member);
}

void SceneObjectPools::Release(SceneObject& member) {
    for (auto& entry : m_pools) entry.second.Release(member);
}

void SceneObjectPools::ReleaseAll() {
    for (auto& entry : m_pools) entry.second.ReleaseAll();
}

void SceneObjectPools::ClearPool(const std::string& templatePath) {
    if (SceneObjectPool* pool = m_pools.Find(templatePath)) pool->Clear();
    m_pools.erase(templatePath);
}

void SceneObjectPools::Clear() {
    for (auto& entry : m_pools) entry.second.Clear();
    m_pools.clear();
}

}  // namespace banyox

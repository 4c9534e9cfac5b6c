// Pools of a template's instances. A released one is deactivated and kept for the next `Get`.
#pragma once

#include <algorithm>

#include "framework/resources/loaders/dynamic_asset_loader.h"
#include "platform/scene/scene_object.h"

namespace banyox {

// The life of a pooled object: `Init` once when it is made, `Get` and `Release` for each round of
// use, `Destroy` when its pool drops it.
class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void Init() = 0;
    virtual void Destroy() = 0;
    virtual void Get() = 0;
    virtual void Release() = 0;
};

// What a `UObjectPool` wraps each instance in.
class ReusbleUObject : public IReusable {
public:
    void Init() override { OnInit(); }
    void Destroy() override { OnDestroy(); }
    void Get() override;
    void Release() override;

    // While it is handed out.
    bool IsActive() const { return isActive_; }

    Handle<SceneObject> sceneObject;

protected:
    // Hooks for a subclass, empty so that it overrides only what it needs.
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnGet() {}
    virtual void OnRelease() {}

private:
    // Kept apart from the scene object's own active flag, so deactivating that object from
    // elsewhere does not free the wrapper.
    bool isActive_ = false;
};

// The template, and where its instances go. Either root may be empty.
class PoolPlaces {
public:
    PoolPlaces() = default;
    // Throws without a template.
    PoolPlaces(Handle<SceneObject> original, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot)
        : m_template(original), m_templateRoot(original->Parent()), m_releaseRoot(releaseRoot), m_getRoot(getRoot) {}

    SceneObject& NewInstance() const { return m_template->Clone(); }
    void BringOut(SceneObject& instance) const;
    void PutAway(SceneObject& instance) const;

private:
    Handle<SceneObject> m_template;
    // Read from the template once, at construction; `BringOut` falls back on it when there is no
    // get root.
    Handle<SceneObject> m_templateRoot;
    Handle<SceneObject> m_releaseRoot;
    Handle<SceneObject> m_getRoot;
};

// Pools wrappers that carry a scene object and their own state. The pool owns them, so a reference
// from `Get` holds only until the pool clears that wrapper. `T` must be default constructible, as
// `Add` makes it without arguments.
template <std::derived_from<ReusbleUObject> T>
class UObjectPool {
public:
    UObjectPool(Handle<SceneObject> original, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot)
        : places_(original, releaseRoot, getRoot) {}
    UObjectPool(const Component& original, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot)
        : UObjectPool(original.Owner(), releaseRoot, getRoot) {}

    T& Get() {
        const auto free = std::ranges::find_if_not(m_objects, &T::IsActive);
        T& member = free != m_objects.end() ? **free : Add();
        places_.BringOut(*member.sceneObject);
        // Comes last, so that `OnGet` finds the scene object already active and under its root.
        member.Get();
        return member;
    }

    // A stranger is ignored.
    void Release(T& member) {
        if (!Contains(member)) return;
        places_.PutAway(*member.sceneObject);
        member.Release();
    }

    // Compares addresses, so only a wrapper made by this pool counts.
    bool Contains(const T& member) const { return std::ranges::count(m_objects, &member, &std::unique_ptr<T>::get); }

    void ReleaseAll() {
        // Goes by index and reads the size anew each time, so the loop stays valid when an
        // `OnRelease` hook calls `Get` and the list grows.
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i]->IsActive()) Release(*m_objects[i]);
        }
    }

    void ClearNotActive() {
        // Runs backwards, so an erase shifts only members already visited: with five wrappers and
        // an erase at 3, the last one moves from 4 to 3 and the loop goes on at 2.
        for (size_t i = m_objects.size(); i-- > 0;) {
            if (m_objects[i]->IsActive()) continue;
            DelObj(*m_objects[i]);
            m_objects.erase(m_objects.begin() + static_cast<ptrdiff_t>(i));
        }
    }

    void Clear() {
        // Wrappers still handed out go too. The list is emptied first, so a hook that looks at the
        // pool finds no members; the wrappers themselves are freed after the loop.
        for (const auto& member : std::exchange(m_objects, {})) DelObj(*member);
    }

    void Dispose() {
        Clear();
        places_ = {};
    }

private:
    T& Add() {
        auto member = std::make_unique<T>();
        member->sceneObject = places_.NewInstance();
        // Runs after the scene object is set, so that `OnInit` can already use it.
        member->Init();
        return *m_objects.emplace_back(std::move(member));
    }

    static void DelObj(T& member) {
        // The handle may be empty by now; `OnDestroy` runs either way.
        if (member.sceneObject) member.sceneObject->Destroy();
        member.Destroy();
    }

    PoolPlaces places_;
    // Held by pointer, so a wrapper keeps its address when the vector grows and references handed
    // out earlier stay valid.
    std::vector<std::unique_ptr<T>> m_objects;
};

// Of plain instances. One counts as free whenever it is inactive.
class SceneObjectPool {
public:
    // Each throws without a template.
    void Init(DynamicAssetLoader& loader, const std::string& templatePath, Handle<SceneObject> releaseRoot,
              Handle<SceneObject> getRoot);
    // Replaces only the template and the roots; members already in the list stay and can still be
    // handed out.
    void Init(Handle<SceneObject> original, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot) {
        places_ = {original, releaseRoot, getRoot};
    }

    SceneObject& Get();
    // A stranger is ignored.
    void Release(SceneObject& member);
    bool Contains(const SceneObject& member) const;
    void ReleaseAll();
    void ClearNotActive();
    void Clear();
    void Dispose();

private:
    // Holds on to the loaded template for the pool; it stays empty when `Init` is given a scene
    // object directly.
    std::shared_ptr<platform::Template> asset_;
    PoolPlaces places_;
    std::vector<Handle<SceneObject>> m_objects;
};

// A pool for each template path. Give it its roots and its loader first.
class SceneObjectPools {
public:
    // Each pool copies the roots when it is created, so a later call affects only the pools made
    // after it.
    void InitRoot(Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot);
    void InitLoader(Handle<DynamicAssetLoader> loader) { m_loader = loader; }

    // Throws when the path holds no template.
    SceneObject& Get(const std::string& templatePath);
    void Release(const std::string& templatePath, SceneObject& member);
    void Release(SceneObject& member);
    void ReleaseAll();
    void ClearPool(const std::string& templatePath);
    void Clear();
    // The roots and the loader stay set, so a later `Get` can build its pool again.
    void Dispose() { Clear(); }

private:
    Handle<SceneObject> m_releaseRoot;
    Handle<SceneObject> m_getRoot;
    Handle<DynamicAssetLoader> m_loader;
    OrderedMap<std::string, SceneObjectPool> m_pools;
};

}  // namespace banyox

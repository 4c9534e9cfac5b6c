// The loaded UI packages, the URLs of their items, and the classes that their components are built as.
// docs/layout-format.md describes what a package holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/panel.h"

namespace platform {
class AssetCatalog;
class Sprite;
}  // namespace platform

namespace platform::ui {

class Packages {
public:
    using Factory = Owned<Panel> (*)();

    // Loads "UI/<name>" from the built-in resources or from a bundle's catalog, with the packages it uses. One that
    // is loaded already stays as it is. Throws when it is missing or broken.
    static void Add(std::string_view path);
    static void Add(AssetCatalog& catalog, std::string_view path);
    static void AddFromText(std::string_view name, std::string_view xml);
    static bool IsLoaded(std::string_view name);
    // Widgets that exist go on working, and classes stay registered.
    static void Remove(std::string_view name);
    static void RemoveAll();

    // Null when the package is not loaded or has no such component. A broken layout throws with file and line.
    static Owned<Panel> Create(std::string_view package, std::string_view item);
    static Owned<Panel> CreateFromUrl(std::string_view url);
    // The same, and a `CastError` when it was built as another class.
    template <std::derived_from<Panel> T>
    static Owned<T> CreateAs(std::string_view package, std::string_view item) {
        Owned<Panel> panel = Create(package, item);
        if (panel) Cast<T>(*panel);
        return Owned<T>(static_cast<T*>(panel.release()));
    }
    // In the order of the file; none when the package is not loaded.
    static std::vector<std::string> ComponentNames(std::string_view package);

    // Of a component or a picture. Empty when the package is not loaded or has no such item.
    static std::string ItemUrl(std::string_view package, std::string_view item);
    // By a picture's URL or a sprite's resource path. Null when there is none; a broken <picture> throws with file and
    // line.
    static std::shared_ptr<Sprite> FindPicture(std::string_view url);

    // From now on the item at `T::URL` is built as a `T`, wherever it occurs.
    template <std::derived_from<Panel> T>
    static void RegisterClass() {
        RegisterClass(T::URL, []() -> Owned<Panel> { return platform::Create<T>(); });
    }
    static void RegisterClass(std::string_view url, Factory factory);
    // Null when none is registered.
    static Factory FindClass(std::string_view url);
};

}  // namespace platform::ui

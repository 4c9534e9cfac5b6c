// One parsed layout file, and how the names written in it are looked up.
#pragma once

#include <map>
#include <memory>

#include "platform/base/xml.h"

namespace platform {
class AssetCatalog;
class Sprite;
}  // namespace platform

namespace platform::ui {

class Package;

// A top-level element and the package it is written in.
struct Item {
    const Package* package = nullptr;
    const XmlElement* element = nullptr;

    explicit operator bool() const { return element != nullptr; }
    // Empty unless it has an item id.
    std::string Url() const;
};

class Package : public std::enable_shared_from_this<Package> {
public:
    enum class Sort { Definition, Style, Color, Picture };

    // Takes the pictures under "UI/<name>/" from the catalog.
    Package(std::string name, XmlElement root, AssetCatalog& catalog);

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    const XmlElement& Root() const { return root_; }
    // Searched after this one, in the order used. Throws when there is none.
    void Use(std::shared_ptr<const Package> other);

    Item FindOwn(Sort sort, std::string_view name) const;
    // Null when there is none. A <picture> that names its own package's or leads back to itself throws.
    std::shared_ptr<Sprite> FindOwnPicture(std::string_view name) const;
    // Here, then in the packages it uses; "Package/name" picks one of them.
    Item Find(Sort sort, std::string_view name) const;
    // The same, and last by resource path.
    std::shared_ptr<Sprite> FindPicture(std::string_view name) const;

    static bool IsDefinition(const XmlElement& element);

private:
    template <class Lookup>
    auto Search(std::string_view name, Lookup findOwn) const;

    std::string name_;
    std::string id_;
    XmlElement root_;
    std::map<std::pair<Sort, std::string_view>, const XmlElement*> items_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::vector<std::shared_ptr<const Package>> used_;
};

}  // namespace platform::ui

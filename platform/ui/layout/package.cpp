/*
 * Indexes the top-level elements of one parsed layout by sort and name, loads the sprites of its
 * folder, and resolves names against both. The constructor fills the two indexes, and after that
 * only the list of used packages grows. Find and FindPicture share Search, which asks this package
 * first and then the used ones. A picture alias sends its source back through that same search, so
 * the nesting is counted per thread.
 */
#include "platform/ui/layout/package.h"

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/render/sprite.h"

namespace platform::ui {
namespace {

// Components, buttons and progress bars share one sort, so no two of them can have the same name
// in a package, while a style and a color can.
Package::Sort SortOf(const XmlElement& element) {
    if (Package::IsDefinition(element)) return Package::Sort::Definition;
    if (element.name == "style") return Package::Sort::Style;
    if (element.name == "color") return Package::Sort::Color;
    if (element.name == "picture") return Package::Sort::Picture;
    element.Fail("does not belong at the top of a package");
}

// Deeper than this, a <picture> leads back to itself through the "Package/name" of another.
constexpr int kMaxAliasDepth = 16;

class AliasDepth {
public:
    // The check comes before the increment because the destructor does not run when a constructor
    // throws, so the count stays balanced. Sixteen guards can be alive at once, and the
    // seventeenth fails.
    AliasDepth(const XmlElement& alias, std::string_view source) {
        if (depth_ >= kMaxAliasDepth) alias.Fail(Format("src=\"{0}\" leads back to this <picture>", source));
        ++depth_;
    }
    AliasDepth(const AliasDepth&) = delete;
    ~AliasDepth() { --depth_; }

private:
    static constinit inline thread_local int depth_ = 0;
};

}  // namespace

std::string Item::Url() const {
    const std::string* id = element->Find("item");
    return id ? "ui://" + package->Id() + *id : "";
}

bool Package::IsDefinition(const XmlElement& element) {
    return element.name == "component" || element.name == "button" || element.name == "progress";
}

// The keys of items_ are views of names and its values point to children of root_, so root_ must
// stay unchanged once this has run. The id is read before root is moved from, because id_ is
// declared before root_.
Package::Package(std::string name, XmlElement root, AssetCatalog& catalog)
    : name_(std::move(name)), id_(root.GetText("id")), root_(std::move(root)) {
    if (root_.name != "package") root_.Fail("a layout starts with <package>");
    for (const XmlElement& element : root_.children) {
        if (element.name == "constants") continue;
        const std::string& itemName = element.Required("name");
        const bool isNew = items_.try_emplace({SortOf(element), itemName}, &element).second;
        if (!isNew) element.Fail(Format("'{0}' is defined twice", itemName));
    }
    const std::string folder = "UI/" + name_ + "/";
    for (const std::string& path : catalog.Paths(folder, "sprite")) {
        // The key is the path without its folder: in a package "Shop", "UI/Shop/icons/coin" is
        // found as "icons/coin".
        sprites_[path.substr(folder.size())] = catalog.Load<Sprite>(path);
    }
}

void Package::Use(std::shared_ptr<const Package> other) {
    if (!other) throw Error(Format("{0} uses a package that is not loaded", name_));
    used_.push_back(std::move(other));
}

Item Package::FindOwn(Sort sort, std::string_view name) const {
    const auto found = items_.find({sort, name});
    return found == items_.end() ? Item{} : Item{this, found->second};
}

std::shared_ptr<Sprite> Package::FindOwnPicture(std::string_view name) const {
    // A sprite from the folder wins over a <picture> of the same name.
    if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    const Item alias = FindOwn(Sort::Picture, name);
    if (!alias) return nullptr;
    const std::string& source = alias.element->Required("src");
    if (FindOwn(Sort::Picture, source)) alias.element->Fail("names another <picture> of its own package");
    // The guard has to live until the nested FindPicture returns, so that it counts each alias
    // still being followed.
    const AliasDepth depth(*alias.element, source);
    return FindPicture(source);
}

template <class Lookup>
auto Package::Search(std::string_view name, Lookup findOwn) const {
    const auto findIn = [&](const Package& package) {
        const size_t length = package.name_.size();
        // Asked for "Shop/coin", the package "Shop" looks up "coin" and the others look up the
        // whole "Shop/coin". The first test also keeps substr within the name.
        const bool isPicked = name.starts_with(package.name_) && name.substr(length).starts_with('/');
        return findOwn(package, isPicked ? name.substr(length + 1) : name);
    };
    auto found = findIn(*this);
    // Only packages used directly are searched, not the ones that those use in turn.
    for (size_t i = 0; !found && i < used_.size(); ++i) found = findIn(*used_[i]);
    return found;
}

Item Package::Find(Sort sort, std::string_view name) const {
    return Search(name, [&](const Package& package, std::string_view own) { return package.FindOwn(sort, own); });
}

std::shared_ptr<Sprite> Package::FindPicture(std::string_view name) const {
    auto sprite =
        Search(name, [](const Package& package, std::string_view own) { return package.FindOwnPicture(own); });
    if (!sprite) sprite = Resources::Load<Sprite>(name);
    return sprite ? sprite : Resources::Load<Sprite>("UI/" + std::string(name));
}

}  // namespace platform::ui

#include "platform/ui/packages.h"

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/ui/layout/builder.h"

namespace platform::ui {
namespace {

constexpr std::string_view kScheme = "ui://";
constexpr std::string_view kFolder = "UI/";

struct Registry final : Object {
    std::map<std::string, std::shared_ptr<Package>, std::less<>> packages;
    std::map<std::string, Packages::Factory, std::less<>> classes;
};

std::shared_ptr<Package> FindPackage(std::string_view name) {
    const auto& packages = Service<Registry>().packages;
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : found->second;
}

// Does not ask whether the name is taken, so a loaded package of that name is replaced. Add asks
// first; AddFromText does not.
void Load(std::string_view name, std::string_view xml, AssetCatalog& catalog) {
    XmlElement root = XmlElement::Parse(xml, Format("assets/ui/{0}.xml", name));
    const auto package = std::make_shared<Package>(std::string(name), std::move(root), catalog);
    // Listed before the packages it uses are loaded, in case they use it in turn.
    Service<Registry>().packages[package->Name()] = package;
    try {
        for (const std::string& used : Words(package->Root().GetText("uses"))) {
            // A package is known by its file's name alone, so a word with a folder could never be found again.
            if (used.find('/') != std::string::npos) {
                throw Error(Format("'{0}' in uses is not a package's name: it has a folder in it", used));
            }
            const std::string path = std::string(kFolder) + used;
            // The package's own catalog comes first and the built-in resources second. Add does
            // nothing for a name already listed, which ends a circle: when A uses B and B uses A,
            // the second call for A returns at once.
            Packages::Add(catalog.Contains(path) ? catalog : Resources::Catalog(), path);
            if (used != name) package->Use(FindPackage(used));
        }
    } catch (const Error& error) {
        // Takes back the early listing, or IsLoaded would stay true for a half-loaded package and
        // a later Add would skip it. The local pointer keeps the root alive for the next line.
        Packages::Remove(name);
        package->Root().Fail(error.what());
    }
}

// An item without an id has the URL "ui://<package>/<name>".
std::pair<std::shared_ptr<Package>, std::string_view> SplitNamedUrl(std::string_view url) {
    const size_t slash = url.find('/', kScheme.size());
    if (!url.starts_with(kScheme) || slash == std::string_view::npos) return {};
    return {FindPackage(url.substr(kScheme.size(), slash - kScheme.size())), url.substr(slash + 1)};
}

}  // namespace

void Packages::Add(std::string_view path) { Add(Resources::Catalog(), path); }

void Packages::Add(AssetCatalog& catalog, std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (IsLoaded(name)) return;
    const auto layout = catalog.Load<TextAsset>(path);
    if (!layout) throw Error(Format("There is no UI package at '{0}'", path));
    Load(name, layout->Text(), catalog);
}

void Packages::AddFromText(std::string_view name, std::string_view xml) { Load(name, xml, Resources::Catalog()); }

bool Packages::IsLoaded(std::string_view name) { return FindPackage(name) != nullptr; }

void Packages::Remove(std::string_view name) { Service<Registry>().packages.erase(std::string(name)); }

void Packages::RemoveAll() { Service<Registry>().packages.clear(); }

Owned<Panel> Packages::Create(std::string_view package, std::string_view item) {
    const auto found = FindPackage(package);
    const Item definition = found ? found->FindOwn(Package::Sort::Definition, item) : Item{};
    return definition ? Builder::Build(definition) : nullptr;
}

Owned<Panel> Packages::CreateFromUrl(std::string_view url) {
    // Once the package is found its answer is final, even null. Otherwise the loop compares the
    // URL with those of the items in the loaded packages, in order of package name.
    if (const auto [package, item] = SplitNamedUrl(url); package) return Create(package->Name(), item);
    for (const auto& [name, package] : Service<Registry>().packages) {
        for (const XmlElement& element : package->Root().children) {
            const Item item{package.get(), &element};
            if (element.Has("item") && item.Url() == url) return Builder::Build(item);
        }
    }
    return nullptr;
}

std::vector<std::string> Packages::ComponentNames(std::string_view package) {
    std::vector<std::string> names;
    const auto found = FindPackage(package);
    if (!found) return names;
    for (const XmlElement& element : found->Root().children) {
        if (Package::IsDefinition(element)) names.push_back(element.Required("name"));
    }
    return names;
}

std::string Packages::ItemUrl(std::string_view package, std::string_view item) {
    const auto found = FindPackage(package);
    if (!found) return "";
    const Item definition = found->FindOwn(Package::Sort::Definition, item);
    if (definition && !definition.Url().empty()) return definition.Url();
    return definition || found->FindOwnPicture(item) ? Format("{0}{1}/{2}", kScheme, package, item) : "";
}

std::shared_ptr<Sprite> Packages::FindPicture(std::string_view url) {
    if (!url.starts_with(kScheme)) return Resources::Load<Sprite>(url);
    const auto [package, item] = SplitNamedUrl(url);
    return package ? package->FindOwnPicture(item) : nullptr;
}

void Packages::RegisterClass(std::string_view url, Factory factory) {
    Service<Registry>().classes[std::string(url)] = factory;
}

Packages::Factory Packages::FindClass(std::string_view url) {
    const auto& classes = Service<Registry>().classes;
    const auto found = classes.find(url);
    return found == classes.end() ? nullptr : found->second;
}

}  // namespace platform::ui

/*
 * Loads the shipped UI packages one by one and creates each component in them, so that a layout
 * and its bound class cannot drift apart unnoticed.
 */
#include <gmock/gmock.h>

#include "game/ui_bindings/all_binders.h"
#include "platform/assets/resources.h"
#include "platform/ui/packages.h"

namespace {

using platform::ui::Packages;

// Building a class binds every field of it, or throws.
TEST(Bindings, EveryItemOfTheRealLayoutsIsBuiltAsItsClass) {
    UI::BindAllPackages();
    const std::vector<std::string> paths = platform::Resources::Catalog().Paths("UI/", "package");
    ASSERT_FALSE(paths.empty());
    int classCount = 0;
    for (const std::string& path : paths) {
        const std::string package = path.substr(path.find('/') + 1);
        Packages::Add(path);
        for (const std::string& name : Packages::ComponentNames(package)) {
            const std::string url = Packages::ItemUrl(package, name);
            // A url that ends with the plain component name carries no item id. Components with an
            // id must have a registered class, and the others must have none.
            const bool hasItemId = !url.ends_with("/" + name);
            classCount += hasItemId;
            EXPECT_EQ(Packages::FindClass(url) != nullptr, hasItemId) << package << "/" << name;
            EXPECT_NO_THROW(Packages::CreateFromUrl(url)) << package << "/" << name;
        }
    }
    // The total catches a class that disappears together with its layout item, which the loop
    // alone would not notice.
    EXPECT_EQ(classCount, 177);
}

}  // namespace

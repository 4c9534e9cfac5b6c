// A second layout of bundles, in the shipped "Pak" folder, in which each file begins with a text that must be skipped.
// What is missing or damaged throws.
#pragma once

#include "platform/assets/bundle.h"
#include "platform/base/json_fields.h"
#include "platform/base/prelude.h"
#include "platform/scene/routine.h"

namespace banyox {

struct ABDecryptMap {
    OrderedMap<std::string, std::string> abDict;
    OrderedMap<std::string, std::string> pathMapDict;  // From an asset's path to its name in the texture bundle.
};
BOOST_DESCRIBE_STRUCT(ABDecryptMap, (), (abDict, pathMapDict))

namespace ABDecryptUtil {

ABDecryptMap GetABDecryptMap();
// Reads the same file as plain JSON.
platform::Routine m_GetABDecryptMap(Callback<const ABDecryptMap&> callback);
platform::BundleManifest LoadAssetBundleManifest();
std::shared_ptr<platform::Bundle> LoadOffsetAssetBundle(const std::string& abName, std::string_view hashcode);

}  // namespace ABDecryptUtil
}  // namespace banyox

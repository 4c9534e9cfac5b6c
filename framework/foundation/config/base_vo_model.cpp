/*
 * Drives the loading of one table from start to finish inside Init: the parser calls back into
 * OnDataLoaded, which builds the rows, runs the two hooks and reports to ConfigMgr.
 */
#include "framework/foundation/config/base_vo_model.h"

#include "framework/core/app/app_const.h"
#include "framework/core/log/log_util.h"

namespace banyox {

void VOModelSteps::Init() {
    LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
    assetPath_ = "Data/Config/" + AppConst::ConfigInternalVersion;
    // The constructor does all the work, so the unowned `this` is not needed after it returns.
    const JsonConfigParser reader(assetPath_, std::string(VOName()),
                                  BindUnowned([this](JsonConfigParser& parser) { OnDataLoaded(parser); }));
}

void VOModelSteps::ReleaseAsset() {}

void VOModelSteps::OnDataLoaded(JsonConfigParser& parser) {
    BuildTable(parser);
    parser.ReportingFailure([this] { InitVOStatic(); });
    ParseComplete();
}

void VOModelSteps::ParseComplete() {
    // Comes before the report, because the last table's report announces the end at once.
    CustomFormatData();
    ConfigMgr::Instance().OnOnceConfigComplete();
}

void VOModelSteps::ThrowMissingRow(platform::FormatArg wanted) const {
    throw Error(Format("The table {0} has no row {1}", VOName(), wanted));
}

}  // namespace banyox

#include "framework/core/launch/engine_event_system.h"

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/keep_alive_util.h"
#include "framework/core/log/log_util.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/input/event_system.h"

namespace banyox {
namespace {

constexpr std::string_view kTemplatePath = "Preset/EngineEventSystem/EngineEventSystem";

}  // namespace

void EngineEventSystem::OnCreate() {
    SingletonComponentSimple::OnCreate();
    KeepAliveUtil::SetKeepAlive(*this);
    eventObj = platform::Resources::Require<platform::Template>(kTemplatePath)->Instantiate(&Owner());
    eventSystem = eventObj->GetComponent<platform::EventSystem>();
    inputModule = eventObj->GetComponent<platform::InputModule>();
    LogUtil::Log("[EngineEventSystem]Init");
}

void PreApp::InitEngineEventSystem() {
    SceneObject::Create(AppObjConst::EngineEventSystemGoName).AddComponent<EngineEventSystem>();
    LogUtil::Log("[PreApp]InitEngineEventSystem");
}

}  // namespace banyox

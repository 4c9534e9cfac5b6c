// Registers the game's tables with ConfigMgr.
#pragma once

namespace tarvok::ConfigMgrRegister {

// Once a start, before the tables are parsed. They are parsed in the order of registration.
void AutoRegisterConfig();

}  // namespace tarvok::ConfigMgrRegister

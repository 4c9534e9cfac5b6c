// Creates the game's modules and registers them. Models go first, so that every controller finds its model.
#pragma once

namespace tarvok::ModuleMgrRegister {

void AutoRegisterModel();
void AutoRegisterCtrl();
void AutoRegisterUICtrl();

}  // namespace tarvok::ModuleMgrRegister

// What the last successful login brought.
#pragma once

#include "framework/core/module/base_model.h"
#include "game/protocol/records/login_answer.h"

namespace tarvok {

class LoginModel final : public BaseModel {
public:
    Nullable<S2C_reg_login_data> loginData;  // Absent before the first login.
    bool isNewUser = false;                  // It was the first login of the first day.
};

}  // namespace tarvok

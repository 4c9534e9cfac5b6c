#pragma once

namespace tarvok {

// The pages of the redeem window, and the optional argument of its open message.
enum class RedeemType { gift = 0, paypal = 1, cash = 2 };

}  // namespace tarvok

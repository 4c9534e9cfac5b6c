// Every preference, once. The record, its JSON form, the keys and the manager's properties all come from this table, so
// a new preference is one new line. The key is the name on the wire, and is case-sensitive.
//
//   VALUE(type, key, Property, default)
//   BIG_NUMBER(key, Property)                  decimal text or none in the record, a BigInteger as a property
//   COLLECTION(type, key, Property, default)   std::in_place starts empty, std::nullopt absent
#pragma once

// clang-format off
#define TARVOK_PREFERENCES(VALUE, BIG_NUMBER, COLLECTION)                                                        \
    /* Play. Whatever is "daily" or "today" starts again on a new server day. */                                 \
    VALUE(int, score, Score, 0)                                                                                  \
    VALUE(int, keyCount, KeyCount, 0)                                                                            \
    VALUE(int, dailyGetKeyCount, DailyGetKeyCount, 0)                                                            \
    VALUE(int, dailyGetDiamond, DailyGetDiamond, 0)                                                              \
    VALUE(float, dailyGetCash, DailyGetCash, 0)                                                                  \
    VALUE(float, totalGetCashFromCashLevel, TotalGetCashFromCashLevel, 0)                                        \
    VALUE(bool, isNewCashRangeRule, IsNewCashRangeRule, false)                                                   \
    VALUE(int, lastLevelType, LastLevelType, 0)                                                                  \
    COLLECTION(CountsById, levelAddedKeyCountDic, LevelAddedKeyCountDic, std::in_place)                          \
    VALUE(int, hasShowedRateUs, HasShowedRateUs, 0)                                                              \
    /* Test values. */                                                                                           \
    VALUE(int, forTest_RegTime3Day, ForTest_RegTime3Day, 0)                                                      \
    VALUE(int, forTest_RegTime4Day, ForTest_RegTime4Day, 0)                                                      \
    VALUE(int, forTest_RegTime16Day, ForTest_RegTime16Day, 0)                                                    \
    VALUE(int, forTest_DaySinceRegTime, ForTest_DaySinceRegTime, 0)                                              \
    /* The gift-card task. */                                                                                    \
    VALUE(int, gpcardTaskTimeStamp, GpcardTaskTimeStamp, 0)                                                      \
    VALUE(int, gpcardTaskID, GpcardTaskID, 0)                                                                    \
    VALUE(int, gpcardTaskIndex, GpcardTaskIndex, 0)                                                              \
    VALUE(int, gpcardBaseLevel, GpcardBaseLevel, 0)                                                              \
    /* The seasonal activity and its missions. */                                                                \
    VALUE(int, paypalActivity_LastLoginDay, PaypalActivity_LastLoginDay, 0)                                      \
    VALUE(float, paypalActivity_todayGetPayPal, PaypalActivity_todayGetPayPal, 0)                                \
    VALUE(float, paypalActivity_totalGetPayPal, PaypalActivity_totalGetPayPal, 0)                                \
    VALUE(int, paypalActivity_todayGetCandy, PaypalActivity_todayGetCandy, 0)                                    \
    VALUE(int, paypalActivity_totalGetCandy, PaypalActivity_totalGetCandy, 0)                                    \
    COLLECTION(IdList, exchangedPayPalActivityID, ExchangedPayPalActivityID, std::nullopt)                       \
    VALUE(int, paypalActivity_ContinuingLoginDays, PaypalActivity_ContinuingLoginDays, 0)                        \
    VALUE(int, paypalActivity_CandyNumber, PaypalActivity_CandyNumber, 0)                                        \
    VALUE(int, paypalActivity_LevelScores, PaypalActivity_LevelScores, 0)                                        \
    VALUE(int, paypalActivity_OpenTreasureChestTimes, PaypalActivity_OpenTreasureChestTimes, 0)                  \
    VALUE(int, paypalActivity_ThrowKnifeTimes, PaypalActivity_ThrowKnifeTimes, 0)                                \
    VALUE(int, paypalActivity_RebirthTimes, PaypalActivity_RebirthTimes, 0)                                      \
    VALUE(int, paypalActivity_AccumulatedLoginDays, PaypalActivity_AccumulatedLoginDays, 0)                      \
    VALUE(int, paypalActivity_RedeemPayPalCards, PaypalActivity_RedeemPayPalCards, 0)                            \
    VALUE(int, paypalActivity_SelectKnifeUIGetDiamond, PaypalActivity_SelectKnifeUIGetDiamond, 0)                \
    COLLECTION(TextList, paypalActivity_ContinuingLoginDates, PaypalActivity_ContinuingLoginDates, std::nullopt) \
    VALUE(bool, paypalActivity_HasPatchContinuingLoginDay, PaypalActivity_HasPatchContinuingLoginDay, false)     \
    VALUE(bool, hasGetChristmasKnife, HasGetChristmasKnife, false)                                               \
    VALUE(int, backgroundOffset, BackgroundOffset, 0)                                                            \
    VALUE(int, spinBoardOffset, SpinBoardOffset, 0)                                                              \
    /* The knife shop and the win screen. */                                                                     \
    VALUE(int, selectKnifeUITodayWatchAdCount, SelectKnifeUITodayWatchAdCount, 0)                                \
    VALUE(int, selectKnifeUIWatchAdTimeStamp, SelectKnifeUIWatchAdTimeStamp, 0)                                  \
    VALUE(int, noClaimWinRewardNumber, NoClaimWinRewardNumber, 0)                                                \
    VALUE(int, selectKnifeID, SelectKnifeID, 0)                                                                  \
    COLLECTION(IdList, unlockKnifeRecord, UnlockKnifeRecord, std::nullopt)                                       \
    /* Daily output. */                                                                                          \
    VALUE(int, turntableTodayDiamondOutPut, TurntableTodayDiamondOutPut, 0)                                      \
    VALUE(float, turntableTodayMoneyOutPut, TurntableTodayMoneyOutPut, 0)                                        \
    VALUE(int, levelTodayDiamondOutPut, LevelTodayDiamondOutPut, 0)                                              \
    VALUE(int, adButtonWatchCounts, AdButtonWatchCounts, 0)                                                      \
    VALUE(int, adButtonTodayDiamondOutPut, AdButtonTodayDiamondOutPut, 0)                                        \
    VALUE(int, keysChestTodayDiamondOutPut, KeysChestTodayDiamondOutPut, 0)                                      \
    VALUE(float, keysChestTodayMoneyOutPut, KeysChestTodayMoneyOutPut, 0)                                        \
    VALUE(std::int64_t, nextCanAdWatchTime, NextCanAdWatchTime, 0)                                               \
    /* Unlocks and progress. */                                                                                  \
    VALUE(int, unLockKnifeTimes, UnLockKnifeTimes, 0)                                                            \
    VALUE(int, extraLifeNoThanksTimes, ExtraLifeNoThanksTimes, 0)                                                \
    COLLECTION(CountsById, unLockKnifeDic, UnLockKnifeDic, std::in_place)                                        \
    VALUE(double, max_score, Max_score, 0)                                                                       \
    VALUE(int, exp, Exp, 0)                                                                                      \
    VALUE(int, level, Level, 1)                                                                                  \
    VALUE(int, level_progress, Level_progress, 0)                                                                \
    VALUE(double, coin, Coin, 500)                                                                               \
    VALUE(double, acc_coin, Acc_coin, 0)                                                                         \
    BIG_NUMBER(_coin, Coin_)                                                                                     \
    BIG_NUMBER(_acc_coin, Acc_coin_)                                                                             \
    /* The last login: its local date as yyyyMMdd, and the server's day count. */                                \
    VALUE(std::optional<std::string>, date, Date, "")                                                            \
    VALUE(int, lastLoginDays, LastLoginDays, 0)                                                                  \
    VALUE(int, offline_timestamp, Offline_timestamp, 0)                                                          \
    /* Tasks. */                                                                                                 \
    COLLECTION(CountsByKey, life, Life, std::in_place)                                                           \
    COLLECTION(CountsByKey, daily, Daily, std::in_place)                                                         \
    COLLECTION(TaskClaims, claim_achievements, Claim_achievements, std::in_place)                                \
    COLLECTION(TaskClaims, claim_dailytasks, Claim_dailytasks, std::in_place)                                    \
    /* Starts and popups. */                                                                                     \
    VALUE(int, gameStartCount, GameStartCount, 0)                                                                \
    VALUE(std::int64_t, lastRedeemTitleTime, LastRedeemTitleTime, 0)                                             \
    VALUE(int, loginGameTodayTimes, LoginGameTodayTimes, 0)                                                      \
    VALUE(bool, raffleGuide_Game, RaffleGuide_Game, false)                                                       \
    /* Store cards. */                                                                                           \
    VALUE(int, googlePlayCardID, GooglePlayCardID, 0)                                                            \
    VALUE(float, totalGooglePlayCardReward, TotalGooglePlayCardReward, 0)                                        \
    VALUE(int, todayGooglePlayCardRewardCount, TodayGooglePlayCardRewardCount, 0)
// clang-format on

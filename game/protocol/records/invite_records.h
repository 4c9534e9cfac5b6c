// Invitations, and the wake-up commissions that invited friends earn the player.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/protocol/nullable.h"

namespace tarvok {

struct History {
    double time = 0;  // Unix seconds.
    std::string uid;
};
BOOST_DESCRIBE_STRUCT(History, (), (time, uid))

struct InviteTask {
    int id = 0;
    int count = 1;
    int credit = 0;
    int extra_credit = 0;
    std::string status = "invite";
};
BOOST_DESCRIBE_STRUCT(InviteTask, (), (id, count, credit, extra_credit, status))

struct Tasks {
    int reset_time = 0;
    int count = 0;
    std::vector<InviteTask> tasks;  // Not on the wire.
};
BOOST_DESCRIBE_STRUCT(Tasks, (), (reset_time, count))

struct Invite {
    std::string code;
    int count = 0;  // Friends invited.
    int credit = 0;
    std::vector<std::string> friends;  // Their ids.
    std::vector<History> history;
    Nullable<Tasks> tasks;
};
BOOST_DESCRIBE_STRUCT(Invite, (), (code, count, credit, friends, history, tasks))

struct InviteWakeup_summary {
    int count = 0;
    int credit = 0;
    int total = 0;
    int pending = 0;  // Diamonds waiting to be collected.
    int active = 0;
};
BOOST_DESCRIBE_STRUCT(InviteWakeup_summary, (), (count, credit, total, pending, active))

struct InviteWakeup {
    bool can_wakeup = false;
    Nullable<InviteWakeup_summary> summary;
};
BOOST_DESCRIBE_STRUCT(InviteWakeup, (), (can_wakeup, summary))

struct WakeUpCommission {
    std::string uid;
    std::string nick;
    std::string icon;
    int commission = 0;  // Earned in total.
    OrderedMap<std::string, int> pending_commission;
};
BOOST_DESCRIBE_STRUCT(WakeUpCommission, (), (uid, nick, icon, commission, pending_commission))

}  // namespace tarvok

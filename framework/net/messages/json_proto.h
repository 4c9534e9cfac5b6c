// The bases of the messages exchanged with the game server. A message class is named after its message and passes
// that name up:
//
//   struct C2S_info final : C2SJsonProto<C2S_info_data> {
//       C2S_info() : C2SJsonProto("C2S_info") {}
//   };
//
// Only its payload needs a field list; json_proto_codec.h writes and reads the whole message.
#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <string>

#include "platform/base/prelude.h"

namespace banyox {

class BaseJsonProto {
public:
    BaseJsonProto() = default;
    explicit BaseJsonProto(std::string name) : type(std::move(name)) {}
    BaseJsonProto(const BaseJsonProto&) = default;
    BaseJsonProto& operator=(const BaseJsonProto&) = default;
    virtual ~BaseJsonProto() = default;

    std::string type;

    BOOST_DESCRIBE_CLASS(BaseJsonProto, (), (type), (), ())
};

class BaseC2SJsonProto : public BaseJsonProto {
public:
    using BaseJsonProto::BaseJsonProto;

    // Through `WSNetMgr::Send`. True when the message was written to the socket.
    bool Send() const;

    BOOST_DESCRIBE_CLASS(BaseC2SJsonProto, (BaseJsonProto), (), (), ())
};

template <class T>
class C2SJsonProto : public BaseC2SJsonProto {
public:
    using BaseC2SJsonProto::BaseC2SJsonProto;

    // The payload, created on first use.
    T& Data() { return *(data ? data : data = std::make_shared<T>()); }

    std::shared_ptr<T> data;  // Travels as null while unset.

    BOOST_DESCRIBE_CLASS(C2SJsonProto, (BaseC2SJsonProto), (data), (), ())
};

class BaseS2CJsonProto : public BaseJsonProto {
public:
    using BaseJsonProto::BaseJsonProto;

    // The `err` of a request that the server could not save because its disk is full.
    static constexpr std::string_view StoreFullError = "DISK FULL";

    bool HasError() const { return !err.empty(); }
    bool IsStoreFull() const { return err == StoreFullError; }

    // The text as it was received; empty for a message that was built locally.
    const std::string& GetJson() const { return mJson; }
    void SetJson(std::string rawJson) { mJson = std::move(rawJson); }

    std::string err;  // Absent, null and empty all mean success.

    BOOST_DESCRIBE_CLASS(BaseS2CJsonProto, (BaseJsonProto), (err), (), ())

private:
    std::string mJson;
};

template <class T>
class S2CJsonProto : public BaseS2CJsonProto {
public:
    using BaseS2CJsonProto::BaseS2CJsonProto;

    // Throws an error that names the message when it came without a payload.
    T& Data() const {
        if (!data) throw Error(Format("The message {0} carries no data", type));
        return *data;
    }

    std::shared_ptr<T> data;  // A listener may keep it.

    BOOST_DESCRIBE_CLASS(S2CJsonProto, (BaseS2CJsonProto), (data), (), ())
};

using OnProtoMsgEvent = Callback<const BaseS2CJsonProto&>;

}  // namespace banyox

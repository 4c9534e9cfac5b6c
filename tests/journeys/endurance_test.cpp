// Short forms of the endurance runs. TARVOK_FUZZ_FRAMES lengthens the fuzzing; `tarvok-drive --monkey` the touching.
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "sandbox/server/wire/frame.h"
#include "tests/support/journey.h"
#include "tools/drive/monkey.h"
#include "tools/drive/play.h"

namespace {

using platform::Json;

// Makes broken messages out of real ones, so that most still get past the outer checks and reach
// the code that reads single fields.
class Mutator {
public:
    // A message with one value exchanged or, now and then, with damage to its text or its frame.
    sandbox::Frame MakeFrame(const std::vector<Json>& messages, bool isSecure) {
        Json message = messages.at(Below(messages.size()));
        // Read before the exchange, which may replace the type itself; the frame is still packed
        // under the original one.
        const std::string type = message["type"].AsText();
        Exchange(message);
        std::string text = message.Dump();
        if (Below(5) == 0) Damage(text);
        sandbox::Frame frame = sandbox::PackFrame(type, text, isSecure);
        if (Below(10) == 0) Damage(frame.bytes);
        return frame;
    }

private:
    // The count must not be zero, because it is the divisor.
    size_t Below(size_t count) { return random_.Next() % count; }

    // Walks down at random and replaces the value where it stops. An object is entered 5 times in
    // 6 and an array 3 times in 4; empty ones and plain values are replaced at once. In
    // {"type":"x","data":{"usd":1}}, usd is hit with a chance of 5/6 * 1/2 * 5/6, about 35
    // percent.
    void Exchange(Json& value) {
        if (value.IsObject() && !value.AsObject().empty() && Below(6) > 0) {
            return Exchange(std::next(value.AsObject().begin(), Below(value.AsObject().size()))->second);
        }
        if (value.IsArray() && !value.AsArray().empty() && Below(4) > 0) {
            return Exchange(value.AsArray()[Below(value.AsArray().size())]);
        }
        constexpr const char* kValues[] = {"null", "true", "0",  "-1", "2147483647", "-9223372036854775807", "1e300",
                                           "0.5",  "\"\"", "[]", "{}", "[null]",     "\"{0} ../x\""};
        value = Json::Parse(kValues[Below(std::size(kValues))]);
    }

    // Cuts the text off, overwrites one byte, or inserts 300 opening brackets, which tests deep
    // nesting. The place lies within the text, so a cut removes at least one byte.
    void Damage(std::string& bytes) {
        if (bytes.empty()) return;
        const size_t place = Below(bytes.size());
        switch (Below(3)) {
            case 0: return bytes.resize(place);
            case 1: bytes[place] = static_cast<char>(random_.Next()); return;
            default: bytes.insert(place, 300, '[');
        }
    }

    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    platform::RandomStream random_{7};
};

class Endurance : public test::Journey {
protected:
    static int FrameCount() {
        const char* count = std::getenv("TARVOK_FUZZ_FRAMES");
        return count ? platform::ParseNumber<int>(count).value() : 1000;
    }

    // Plays for a while, and gives what was said in one direction.
    std::vector<Json> Overhear(std::string_view typePrefix) {
        // Keeps the latest message of each type, so a frequent type does not crowd out the rare
        // ones.
        std::map<std::string, Json> latestByType;
        Launch().ExpectError("");
        Game().Server().SetWiretap([&](Json message) { latestByType[message["type"].AsText()] = message; });
        drive::RunMonkey(Game(), 300, 2);
        // The wiretap refers to the local map and must be gone before this method returns.
        Game().Server().SetWiretap(nullptr);
        std::vector<Json> messages;
        for (const auto& [type, message] : latestByType) {
            if (type.starts_with(typePrefix)) messages.push_back(message);
        }
        EXPECT_GE(messages.size(), 4u);
        return messages;
    }

    Mutator mutator;
};

TEST_F(Endurance, RandomTouchesRaiseNoExceptionAndFindAWayOut) {
    options.rules.newPlayer.diamonds = 5000;
    Launch().ExpectError("");
    const auto visits = drive::RunMonkey(Game(), 1000, 1);
    // Proves that the touches got as far as the play screen and did not just hit a dead corner.
    EXPECT_THAT(visits, testing::Contains(testing::Key("GamePlayUI")));
}

TEST_F(Endurance, TheGameOutlivesMutatedFrames) {
    const std::vector<Json> answers = Overhear("S2C_");
    // Damaged frames are expected to cause complaints, which would flood the log.
    platform::Log::SetEnabled(false);
    for (int frame = 0; frame < FrameCount(); ++frame) {
        Game().Server().SendRaw(mutator.MakeFrame(answers, false));
        Game().Step();
    }
}

TEST_F(Endurance, TheServerOutlivesMutatedFrames) {
    const std::vector<Json> requests = Overhear("C2S_");
    platform::Log::SetEnabled(false);
    sandbox::GameServer& server = Game().Server();
    int answers = 0;
    // A second client connects directly to the server, without the game, and its send callback
    // just counts the answers.
    const auto id = server.Connect({.isSecure = true, .send = [&](sandbox::Frame) { ++answers; }, .drop = [] {}});
    for (int frame = 0; frame < FrameCount(); ++frame) server.Receive(id, mutator.MakeFrame(requests, true));
    server.Disconnect(id);
    // With 1000 frames, more than 250 answers are needed. A server that survived but stopped
    // answering would fail here.
    EXPECT_GT(answers, FrameCount() / 4);
}

}  // namespace

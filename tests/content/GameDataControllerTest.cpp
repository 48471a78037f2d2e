#include "content/GameDataController.h"

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "board/CreateWordObjects.h"
#include "platform/services/HttpFetch.h"
#include "platform/services/RecordingRemoteConfig.h"
#include "platform/services/Services.h"
#include "support/EngineHarness.h"

namespace {

// Lists levels 3 and 10 singly and adds a repeating rule with step 7 between 20 and 100.
const char* kExampleRecord =
    R"({"staticLevelIndexes":[3,10],"levelLimits":[{"minLevel":20,"maxLevel":100,"mod":7}]})";

class GameDataControllerTest : public testing::Test {
protected:
    void SetUp() override {
        harness_.Runtime().RegisterScene(
            "S", [](engine::Scene& s) { s.Create("Data").Add<GameDataController>(); });
    }
    // The address and the installed service are static state, so they are cleared for the next
    // test.
    void TearDown() override {
        GameDataController::ConfigureRemoteConfigUrl("");
        engine::Services::Reset();
    }
    // Frames until the routine has read the delivered value (the fetch runs in real time).
    void WaitForRemoteData() {
        // A steady clock is not affected by changes to the system time. The limit of 10 s turns a
        // fetch that never ends into a failure instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!GameDataController::instance->remoteConfigReady->load() &&
               std::chrono::steady_clock::now() < deadline) {
            harness_.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(GameDataController::instance->remoteConfigReady->load());
        harness_.Frames(2);
    }
    std::vector<int> HiddenLevelIndexes() const {
        std::vector<int> hidden;
        // The range runs past the record's upper limit of 100, so a level hidden beyond it would
        // show up.
        for (int level = 0; level < 110; ++level)
            if (CreateWordObjects::IsHiddenCategory(level)) hidden.push_back(level);
        return hidden;
    }

    test::EngineHarness harness_;
};

TEST_F(GameDataControllerTest, HiddenLevelsOfTheExampleRecord) {
    harness_.Load("S");
    // Fills the controller's record directly, so this test covers the level rule without any
    // fetch.
    ASSERT_TRUE(engine::FromJson(kExampleRecord, GameDataController::instance->hiddenCategories));
    // The listed numbers count from one and the argument from zero: 3 and 10 hide 2 and 9, and 3
    // itself stays visible. The repeating rule hides 20, 27 and so on up to 97; 19 lies below its
    // range and 99 falls between two steps.
    const std::pair<int, bool> cases[] = {{2, true},  {9, true},   {20, true}, {19, false},
                                          {97, true}, {99, false}, {0, false}, {3, false}};
    for (const auto& [level, hidden] : cases)
        EXPECT_EQ(CreateWordObjects::IsHiddenCategory(level), hidden) << level;
}

TEST_F(GameDataControllerTest, NothingIsHiddenBeforeTheRecordIsDelivered) {
    engine::RecordingRemoteConfig remote;
    engine::Services::Install(&remote);
    GameDataController::ConfigureRemoteConfigUrl("https://config.example/tessaroon");
    harness_.Load("S");
    // Ten frames without an answer must leave the levels visible, whatever the record will say
    // later.
    harness_.Frames(10);
    EXPECT_EQ(remote.fetchedUrls, std::vector<std::string>{"https://config.example/tessaroon"});
    EXPECT_TRUE(HiddenLevelIndexes().empty());
    remote.Deliver({{"HiddenCategories", kExampleRecord}});
    harness_.Frames(2);
    EXPECT_EQ(HiddenLevelIndexes(), (std::vector<int>{2, 9, 20, 27, 34, 41, 48, 55, 62, 69, 76, 83, 90, 97}));
}

TEST_F(GameDataControllerTest, WithoutAnAddressTheDefaultsApplyAndNothingIsFetched) {
    // Installed although no address is set, so that an unwanted fetch would be recorded and seen.
    engine::RecordingRemoteConfig remote;
    engine::Services::Install(&remote);
    harness_.Load("S");
    harness_.Frames(2);
    EXPECT_TRUE(remote.fetchedUrls.empty());
    // Readiness must be reported even without a fetch, or code waiting for it would never go on.
    EXPECT_TRUE(GameDataController::instance->remoteConfigReady->load());
    EXPECT_TRUE(HiddenLevelIndexes().empty());
}

TEST_F(GameDataControllerTest, LimitWithModZeroIsDroppedAndTheRestKept) {
    // A step of 0 cannot be used, as an integer remainder by zero is undefined in C++. Just that
    // limit is dropped: level 5 and the limit with step 4 survive.
    const auto parsed = GameDataController::ParseHiddenCategories(
        R"({"staticLevelIndexes":[5],"levelLimits":[{"minLevel":1,"maxLevel":50,"mod":0},{"minLevel":1,"maxLevel":9,"mod":4}]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->staticLevelIndexes, std::vector<int>{5});
    ASSERT_EQ(parsed->levelLimits.size(), 1u);
    EXPECT_EQ(parsed->levelLimits[0].mod, 4);
}

TEST_F(GameDataControllerTest, ValuesThatAreNotTheRecordAreRefused) {
    // A wrong type refuses the whole record, unlike a step of 0, which costs a single limit.
    for (const char* text :
         {"", "oops", "[]", R"({"staticLevelIndexes":"3"})", R"({"levelLimits":[{"mod":"x"}]})"})
        EXPECT_FALSE(GameDataController::ParseHiddenCategories(text)) << text;
}

// Numbers beyond an int were cast unchecked (the sanitizer build stopped two seconds after start),
// and a value nested thousands deep cost the fetch thread its stack.
TEST_F(GameDataControllerTest, OutOfRangeOrDeeplyNestedValuesAreRefused) {
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, quietly hiding the wrong
    // level; the other numbers are far outside an int as well.
    for (const std::string& text :
         {std::string(R"({"staticLevelIndexes":[1e20]})"),
          std::string(R"({"staticLevelIndexes":[4294967297]})"),
          std::string(R"({"levelLimits":[{"minLevel":0,"maxLevel":1e10,"mod":7}]})"),
          std::string(R"({"levelLimits":[{"minLevel":0,"maxLevel":10,"mod":-1e30}]})"),
          R"({"staticLevelIndexes":)" + deep + "}"})
        EXPECT_FALSE(GameDataController::ParseHiddenCategories(text)) << text.substr(0, 80);

    // The map starts with one entry to show that a refused text adds nothing to the values already
    // there.
    std::map<std::string, std::string> values{{"kept", "1"}};
    EXPECT_FALSE(engine::HttpFetcher::ParseValues(R"({"HiddenCategories":)" + deep + "}", values));
    EXPECT_EQ(values.size(), 1u);
}

// A loopback server playing the remote configuration service.
class ConfigServer {
public:
    // The handler keeps its own copy of answer, since it runs on the server thread after the
    // constructor has returned. The port is bound before that thread starts, so Url() is valid at
    // once.
    explicit ConfigServer(std::function<void(httplib::Response&)> answer) {
        server_.Get("/config", [answer](const httplib::Request&, httplib::Response& res) { answer(res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop() has to come first: it ends the listening loop, without which join() would wait
    // forever.
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Sets the body and its type but not the status, so a handler can choose an error status
// beforehand.
void Json(httplib::Response& res, const std::string& body) {
    res.set_content(body, "application/json");
}

TEST_F(GameDataControllerTest, FetchedRecordHidesItsLevels) {
    // Here the record travels as a string inside the JSON object, with its quotes escaped by
    // dump().
    const std::string body = engine::Json{{"HiddenCategories", kExampleRecord}}.dump();
    ConfigServer server([body](httplib::Response& res) { Json(res, body); });
    engine::HttpFetcher fetcher;
    engine::Services::Install(&fetcher);
    GameDataController::ConfigureRemoteConfigUrl(server.Url());
    harness_.Load("S");
    WaitForRemoteData();
    // Two single levels and twelve from the repeating rule, 20 to 97 in steps of 7, make 14.
    EXPECT_EQ(HiddenLevelIndexes().size(), 14u);
    EXPECT_TRUE(CreateWordObjects::IsHiddenCategory(9));
}

TEST_F(GameDataControllerTest, FetchedRecordMayAlsoComeAsAnObject) {
    // The same record as a nested object instead of a string; both forms must have the same
    // effect.
    const std::string body = std::string(R"({"HiddenCategories":)") + kExampleRecord + "}";
    ConfigServer server([body](httplib::Response& res) { Json(res, body); });
    engine::HttpFetcher fetcher;
    engine::Services::Install(&fetcher);
    GameDataController::ConfigureRemoteConfigUrl(server.Url());
    harness_.Load("S");
    WaitForRemoteData();
    EXPECT_TRUE(CreateWordObjects::IsHiddenCategory(2));
}

TEST_F(GameDataControllerTest, FailedFetchesLeaveNothingHidden) {
    struct Case {
        const char* what;
        std::function<void(httplib::Response&)> answer;
    };
    const Case cases[] = {
        {"unparsable value",
         [](httplib::Response& res) { Json(res, R"({"HiddenCategories":"{not a record"})"); }},
        {"not an object", [](httplib::Response& res) { Json(res, "<html>hello</html>"); }},
        {"server error",
         [](httplib::Response& res) {
             // The body is a valid record, so the status alone must cause the refusal.
             res.status = 500;
             Json(res, engine::Json{{"HiddenCategories", kExampleRecord}}.dump());
         }},
        {"too big", [](httplib::Response& res) { Json(res, std::string(200 * 1024, ' ') + "{}"); }},
        {"timeout",
         [](httplib::Response& res) {
             // 800 ms is well past the 300 ms the fetcher below allows, so the good record comes
             // too late.
             std::this_thread::sleep_for(std::chrono::milliseconds(800));
             Json(res, engine::Json{{"HiddenCategories", kExampleRecord}}.dump());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own harness and controller, so no record or ready flag carries over
        // from the case before.
        test::EngineHarness harness;
        harness.Runtime().RegisterScene("S",
                                        [](engine::Scene& s) { s.Create("Data").Add<GameDataController>(); });
        ConfigServer server(c.answer);
        // The 64 KiB limit is what the 200 KiB body of the "too big" case exceeds; that body is
        // otherwise valid JSON.
        engine::HttpFetcher fetcher({.timeoutMs = 300, .connectTimeoutMs = 300, .maxBytes = 64 * 1024});
        engine::Services::Install(&fetcher);
        GameDataController::ConfigureRemoteConfigUrl(server.Url());
        harness.Load("S");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // No frames run during this wait, unlike in WaitForRemoteData, so a failed fetch has to
        // raise the flag without help from the frame loop.
        while (!GameDataController::instance->remoteConfigReady->load() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(GameDataController::instance->remoteConfigReady->load());
        harness.Frames(2);
        EXPECT_TRUE(HiddenLevelIndexes().empty());
        // The fetcher lives for one pass of the loop, so it must be uninstalled before it goes out
        // of scope.
        engine::Services::Reset();
    }
}

// An address with a scheme other than the web's must fail without returning a body, so a
// configured address cannot read local files.
TEST(HttpFetcher, RefusesAddressesOutsideTheWeb) {
    const auto result = engine::HttpFetcher::Get("file:///etc/passwd", {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
}

}  // namespace

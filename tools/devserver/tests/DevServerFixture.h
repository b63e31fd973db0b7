#pragma once
// A devserver started in-process on an ephemeral port, with a client that speaks its wire format.
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/DeviceJson.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::devserver::test {

struct Reply {
    int http = 0;
    std::string body;
    Json json; // the parsed body, discarded when it is no JSON
    int Status() const { return json.is_object() ? json.value("status", -100) : -100; }
    const Json& Data() const { return json["data"]; }
};

// The lines a server logs, kept for the test; the server writing them must stop before it goes.
class ServerLog {
public:
    // What the server's options take as their log.
    std::function<void(const std::string&)> Sink()
    {
        return [this](const std::string& line) {
            {
                std::lock_guard lock(_mutex);
                _lines.push_back(line);
            }
            _logged.notify_all();
        };
    }

    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }

    // Waits, `limit` at the most, for `count` lines holding `text`.
    bool WaitForLines(const std::string& text, size_t count, std::chrono::milliseconds limit)
    {
        std::unique_lock lock(_mutex);
        return _logged.wait_for(lock, limit, [&] {
            return size_t(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            })) >= count;
        });
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _logged;
    std::vector<std::string> _lines;
};

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override { StartServer(); }

    void StartServer(DevServerOptions options = {})
    {
        // The hash format stays; tests only sign in often. A test that times hashes sets its own.
        if (options.api.passwordIterations == ApiSettings{}.passwordIterations) options.api.passwordIterations = 1000;
        if (!options.log) options.log = [](const std::string&) {};
        server = std::make_unique<DevServer>(options);
        server->Start();
    }

    Reply Send(const std::string& method, const std::string& path, const std::string& body = {},
        const httplib::Headers& headers = {})
    {
        httplib::Client client("127.0.0.1", server->Port());
        const char* type = "application/json;charset=UTF-8";
        httplib::Result result = method == "GET"      ? client.Get(path, headers)
                                 : method == "DELETE" ? client.Delete(path, headers)
                                 : method == "PUT"    ? client.Put(path, headers, body, type)
                                                      : client.Post(path, headers, body, type);
        Reply reply;
        if (!result) return reply;
        reply.http = result->status;
        reply.body = result->body;
        reply.json = Json::parse(reply.body, nullptr, false);
        return reply;
    }

    // An API call: the path is below "/v1.2/"; a token of nullptr sends no Authorization header.
    Reply Api(const std::string& method, const std::string& path, const Json& body = nullptr, const char* token = nullptr)
    {
        httplib::Headers headers = {{"Accept", "application/json;charset=UTF-8"}};
        if (token) headers.emplace("Authorization", std::string("Bearer ") + token);
        return Send(method, "/v1.2/" + path, body.is_null() ? std::string() : body.dump(), headers);
    }
    Reply Api(const std::string& method, const std::string& path, const Json& body, const std::string& token)
    {
        return Api(method, path, body, token.c_str());
    }

    // Registers an account and returns its token.
    std::string Register(const std::string& email, const std::string& password = "secret1", const std::string& device = "d1")
    {
        Reply r = Api("POST", "users/create", {{"email", email}, {"password", password}, {"device", DeviceJson(device)}, {"concentText", ""}});
        EXPECT_EQ(r.Status(), 0) << r.body;
        return r.json["data"].value("token", "");
    }

    Reply SignIn(const std::string& email, const std::string& password, const std::string& device,
        const std::vector<std::string>& disconnect = {})
    {
        Json body = {{"email", email}, {"password", password}, {"device", DeviceJson(device)}};
        if (!disconnect.empty()) body["deviceIdsToDisconnect"] = disconnect;
        return Api("POST", "users/login", body);
    }

    std::string CreateProfile(const std::string& token, const std::string& name = "Mia")
    {
        Reply r = Api("POST", "profiles", {{"name", name}, {"birthdate", "05/14/2019"}, {"avatar", "fox"}}, token);
        EXPECT_EQ(r.Status(), 0) << r.body;
        return r.json["data"].value("uuid", "");
    }

    std::unique_ptr<DevServer> server;
};

} // namespace velmora::devserver::test

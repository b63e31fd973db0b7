#pragma once
// Fails the running test when a log line shows a password, token or code that the test handed
// to the code under test. A line is checked as it is written against the secrets known by
// then, and every line again when the check ends, for secrets learnt later (a token that came
// back in an answer that was logged first).
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Velmora::TestSupport {

class SecretLogCheck {
public:
    SecretLogCheck()
    {
        _sinkId = engine::Log::AddSink([this](const engine::LogEntry& entry) { OnLine(entry.message); });
    }
    ~SecretLogCheck() { engine::Log::RemoveSink(_sinkId); }
    SecretLogCheck(const SecretLogCheck&) = delete;
    SecretLogCheck& operator=(const SecretLogCheck&) = delete;

    // A value that must never be logged; blank values are ignored.
    void Add(const std::string& secret)
    {
        if (secret.find_first_not_of(" \t\r\n") == std::string::npos) return;
        std::lock_guard lock(_mutex);
        _secrets.insert(secret);
    }
    template <class Range>
    void AddAll(const Range& secrets)
    {
        for (const auto& secret : secrets) Add(secret);
    }

    // Checks every line written so far against every secret known now.
    void CheckAll()
    {
        std::lock_guard lock(_mutex);
        for (const auto& line : _lines)
            for (const auto& secret : _secrets)
                EXPECT_EQ(line.find(secret), std::string::npos) << "a secret in the log: " << line;
    }

private:
    void OnLine(const std::string& line)
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
        for (const auto& secret : _secrets)
            if (line.find(secret) != std::string::npos) ADD_FAILURE() << "a secret in the log: " << line;
    }

    std::mutex _mutex;
    std::set<std::string> _secrets;
    std::vector<std::string> _lines;
    int _sinkId = 0;
};

} // namespace Velmora::TestSupport

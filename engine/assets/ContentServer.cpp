/*
 * Keeps one mutex-guarded default content URL, computed on the first request when none is set.
 * Setting an empty one makes the next request compute it again.
 */
#include "engine/assets/ContentServer.h"

#include <filesystem>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::string g_url;
} // namespace

std::string ContentServer::DefaultUrl()
{
    std::lock_guard lock(g_mutex);
    if (g_url.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // Two parents up: /opt/app/bin/game gives /opt/app/content-server. If the link cannot be
        // read, the folder is taken from the working directory.
        auto folder = ec ? std::filesystem::absolute("content-server") : exe.parent_path().parent_path() / "content-server";
        g_url = "file://" + folder.lexically_normal().string();
    }
    return g_url;
}

void ContentServer::SetDefaultUrl(std::string url)
{
    std::lock_guard lock(g_mutex);
    while (!url.empty() && url.back() == '/') url.pop_back();
    g_url = std::move(url);
}

} // namespace engine
